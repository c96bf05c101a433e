#pragma once

#include <cstddef>
#include <string_view>

#include "platform/word/content.h"

namespace word {

/// The insertion point in a document, and the font in which text is typed there. Everything is inserted
/// before the point, so that successive insertions follow one another.
class Selection {
public:
    /// A table and its place in the story that holds it.
    struct TablePlace {
        Story* story;
        Story::iterator block;

        Table& operator*() const { return std::get<Table>(*block); }
        Table* operator->() const { return &**this; }
    };

    /// Stands at the start of `story`, which must outlive it.
    explicit Selection(Story& story);

    const Font& GetFont() const { return m_font; }
    void SetFont(const Font& font);

    /// The format of the whole paragraph that holds the point.
    const ParagraphFormat& GetParagraphFormat() const { return CurrentParagraph().format; }
    void SetParagraphFormat(const ParagraphFormat& format);

    /// A line break in `text` starts a new paragraph, a form feed one on a new page.
    void TypeText(std::string_view text);
    void TypeParagraph();
    void AddPicture(Picture picture);
    void AddField(Field field);

    /// Inserts an empty table whose cells take the present formats. The point stays behind it.
    TablePlace AddTable(int rows, int columns, const TableFormat& format);

    /// Moves to the end of a cell; rows and columns count from 1.
    void MoveToCell(const TablePlace& table, int row, int column);
    /// Moves behind the table, and behind `paragraphs` paragraphs that follow it.
    void MoveBehind(const TablePlace& table, int paragraphs);
    void MoveToEnd(Story& story);
    /// Moves behind a field of `story`, counted from 1, and returns it.
    const Field& MoveBehindField(Story& story, int number);

    /// Gives all the text of the story that holds the point, such as a cell, one font.
    void SetStoryFont(const Font& font);

    /// Fields in `story` and in its tables.
    static int CountFields(Story& story);

private:
    struct Place {
        Story* story;
        Story::iterator paragraph;
        std::size_t run;  ///< number of runs before the point
        bool inCell;
    };

    static void CollectFields(Story& story, bool inCell, std::vector<Place>& behindFields);

    Paragraph& CurrentParagraph() const { return std::get<Paragraph>(*m_place.paragraph); }
    void MoveTo(const Place& place);
    void Insert(Run run);
    void StartPage();

    Place m_place{};
    Font m_font;
};

}  // namespace word

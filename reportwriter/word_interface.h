#pragma once

#include <memory>
#include <string_view>

#include "platform/foundation/text.h"
#include "reportwriter/control_field.h"
#include "reportwriter/styles.h"

/// Writes a report that word processors open as a Word document.
///
/// Every writing member works at the insertion point and leaves it behind what it wrote. A `field` other
/// than 0 first moves the point behind that field, counted from 1. A null record means the default one.
///
/// A fault in a file name or a style record is shown in a message box. What cannot be done (no document, a
/// cell outside the table, a missing picture or field, a file that cannot be read or written) is thrown as
/// a `std::runtime_error` whose text gives the reason to the user.
///
/// A visible document goes to the desktop's word processor once, as it was last saved: on `SetWdVisible(true)`,
/// or else when the writer is destroyed other than by an exception.
///
/// Copies of a writer work on the same document. Use them on one thread at a time.
class WordInterface {
public:
    WordInterface();
    /// Starts with `OpenDoc`.
    WordInterface(bool visible, const CString& path);
    /// Starts with `OpenCreatDoc`.
    WordInterface(const CString& templatePath, const CString& saveAs);
    /// Keeps a literal path from being taken for `visible`.
    WordInterface(const char* templatePath, const CString& saveAs) : WordInterface(CString(templatePath), saveAs) {}
    WordInterface(const WordInterface&) = default;
    WordInterface& operator=(const WordInterface&) = default;
    virtual ~WordInterface();

    /// Starts an empty document and saves it as `name`.
    void CreatDoc(const CString& name, bool visible);
    /// Opens a document that this library wrote, with the insertion point at its start.
    void OpenDoc(const CString& name, bool visible);
    /// Opens a template, hidden, and saves it as `saveAs`, or as "计算书.doc" if that is empty.
    void OpenCreatDoc(const CString& templatePath, const CString& saveAs);
    void SaveDoc();
    /// Saves under a new name, which the document keeps.
    void SaveDoc(const CString& name);
    /// True shows the document; false saves and closes it.
    void SetWdVisible(bool visible);
    /// Closes the document without saving or showing it.
    void CloseWd();

    static void SetParaFormat(ParagraphFormat& format, float leftIndent, float rightIndent, float firstLineIndent,
                              float spaceBefore, float spaceAfter, float lineSpacing, TextAlignment alignment,
                              bool keepWithNext, bool keepTogether, bool widowControl);
    static void SetFontStyle(FontStyle& font, const char* nameFarEast, const char* nameAscii, float size, bool bold,
                             bool italic, FontUnderline underline, FontColor color, bool superscript, bool subscript,
                             float spacing);
    static void SetPicFormat(PicFormat& format, float cropLeft, float cropRight, float cropTop, float cropBottom,
                             int reserved);
    /// Also resets the paragraph and the font of the cells.
    static void SetTableFormat(TableFormat& format, RowHeightRule heightRule, float rowHeight,
                               ColumnWidthType widthType, float colWidth, TextAlignment rowAlignment,
                               CellVAlign cellVAlign, bool wrapAroundText, bool cellWordWrap, bool allowAutoFit,
                               int reserved1, int reserved2);
    static void SetHeaderFooterStyle(HeaderFooterStyle& style, const CString& headerPicture,
                                     const CString& footerPicture, const CString& headerText, const FontStyle& font,
                                     const ParagraphFormat& headerPara, const ParagraphFormat& footerPara);
    static void SetWaterMarkStyle(WaterMarkStyle& style, const CString& text, const FontStyle& font, float rotation,
                                  float transparency, float left, float top);

    /// Types `text` in `font`, and gives its whole paragraph the format `para`. A line break in the text
    /// starts a new paragraph, a form feed a new page.
    void ExportTxt(std::string_view text, int field, bool endParagraph, const ParagraphFormat* para,
                   const FontStyle* font);

    /// Ends the paragraph, even an empty one, and inserts a captioned table that becomes the current one.
    /// The records are left with the spacing and keeping that were used.
    void CreatTable(int rows, int cols, std::string_view caption, int field, TableFormat* format,
                    TblCaptionStyle* captionStyle);

    /// Appends `text` to a cell of the current table, counted from 1, and gives the whole cell `font`. The
    /// insertion point stays in the cell; only the bottom right one moves it behind the table.
    void FillTable(int row, int col, std::string_view text, const FontStyle* font);

    /// Embeds a picture with its caption. The caption's record is left as it was used for the lower of the two.
    void ExportPic(const CString& file, std::string_view caption, int field, const PicFormat* crop,
                   PicCaptionStyle* captionStyle);

    /// Sets the header, the page numbers in the footer and the watermark, in place of any earlier ones.
    void ExportHeaderFooterWarterMark(const HeaderFooterStyle* header, const WaterMarkStyle* watermark);

    /// Inserts a field that describes a control, unless `FormatControlField` refuses the records.
    void InsertField(const ControlInfo& control, const OutputInfo& output);
    /// The number of fields in the text. Moves the insertion point to the end of the document.
    int GetFieldCounts();
    /// Reads a field, counted from 1. Moves the insertion point to the end of the document.
    void GetCtrInfo(int index, ControlInfo& control, OutputInfo& output);

private:
    class Session;

    std::shared_ptr<Session> m_session;
};

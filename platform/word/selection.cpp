/*
 * Edits a story, a sequence of paragraph and table blocks, at one insertion point made of a story,
 * a paragraph in it and a number of runs. Formats are checked before anything changes, content
 * goes in through Insert, and jumps go through MoveTo, which also reloads the typing font. The
 * point must stand in a paragraph, because CurrentParagraph throws for a table. Iterators are kept
 * while blocks are inserted, so Story has to be a container whose insertions leave them valid.
 */
#include "platform/word/selection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/foundation/text.h"

namespace word {
namespace {

// The limits of word processors.
constexpr int kMaxRows = 32767;
constexpr int kMaxColumns = 63;
constexpr float kMaxFontSize = 1638;
constexpr float kMaxMeasure = 1584;

void Require(bool condition, const char* reason) {
    if (!condition) throw Error(reason);
}

// One limit serves points, characters and lines alike. NaN fails the comparison and is refused as
// well.
bool AreMeasures(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::abs(value) <= kMaxMeasure; });
}

template <class Enum>
bool IsUpTo(Enum value, Enum last) {
    return value >= Enum{} && value <= last;
}

void Check(const Font& font) {
    Require(font.size >= 1 && font.size <= kMaxFontSize, "字号超出范围。");
    Require(AreMeasures({font.spacing}), "字符间距超出范围。");
}

void Check(const ParagraphFormat& format) {
    Require(IsUpTo(format.alignment, Alignment::kDistribute), "段落的对齐方式无效。");
    Require(AreMeasures({format.leftChars, format.rightChars, format.firstLineChars, format.linesBefore,
                         format.linesAfter, format.lineSpacing}) &&
                format.linesBefore >= 0 && format.linesAfter >= 0 && format.lineSpacing > 0,
            "段落的缩进或间距超出范围。");
}

void Check(const TableFormat& format) {
    Require(IsUpTo(format.alignment, Alignment::kRight), "表格的对齐方式无效。");
    Require(IsUpTo(format.heightRule, HeightRule::kExactly), "表格的行高规则无效。");
    Require(AreMeasures({format.rowHeight, format.columnWidth}) && format.rowHeight >= 0 && format.columnWidth >= 0,
            "表格的行高或列宽超出范围。");
}

Story::iterator FirstParagraph(Story& story) {
    return std::ranges::find_if(story, [](Block& block) { return std::holds_alternative<Paragraph>(block); });
}

}  // namespace

Selection::Selection(Story& story) { MoveTo({&story, FirstParagraph(story), 0, false}); }

void Selection::SetFont(const Font& font) {
    Check(font);
    m_font = font;
    // An empty paragraph has no run to carry the font, so its mark does, and MoveTo reads it back
    // from there.
    if (CurrentParagraph().runs.empty()) CurrentParagraph().markFont = font;
}

void Selection::SetParagraphFormat(const ParagraphFormat& format) {
    Check(format);
    CurrentParagraph().format = format;
}

void Selection::TypeText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of("\r\n\f"), text.size());
        if (length > 0) Insert({m_font, std::string(text.substr(0, length))});
        text.remove_prefix(length);
        if (text.empty()) return;

        if (text.front() == '\f') {
            StartPage();
        } else {
            TypeParagraph();
        }
        // CR LF is one break, so both characters go at once; otherwise the LF would start a second
        // paragraph.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
}

// Splits the paragraph at the point: with runs A, B, C and one run before the point, A stays, and
// B and C move to the new paragraph, where the point then stands at 0.
void Selection::TypeParagraph() {
    Paragraph& first = CurrentParagraph();
    const auto rest = first.runs.begin() + static_cast<std::ptrdiff_t>(m_place.run);
    // The tail takes the old mark font along; without a tail the new paragraph gets the typing
    // font. This has to be built before the moved runs are erased and the old mark is overwritten
    // below.
    Paragraph second{.format = first.format,
                     .runs = {std::make_move_iterator(rest), std::make_move_iterator(first.runs.end())},
                     .markFont = rest == first.runs.end() ? m_font : first.markFont};
    first.runs.erase(rest, first.runs.end());
    first.markFont = m_font;

    m_place.paragraph = m_place.story->insert(std::next(m_place.paragraph), std::move(second));
    m_place.run = 0;
}

void Selection::AddPicture(Picture picture) { Insert({m_font, std::move(picture)}); }

void Selection::AddField(Field field) { Insert({m_font, std::move(field)}); }

Selection::TablePlace Selection::AddTable(int rows, int columns, const TableFormat& format) {
    Require(!m_place.inCell, "不能在单元格中插入表格，请先填写上一个表格的最后一个单元格。");
    Require(rows >= 1 && rows <= kMaxRows && columns >= 1 && columns <= kMaxColumns, "表格的行数或列数超出范围。");
    Check(format);
    // The table goes in front of the current paragraph, so a point behind some runs splits it
    // first. The point then stays at the start of what follows the table.
    if (m_place.run > 0) TypeParagraph();

    const Story cell{Paragraph{.format = GetParagraphFormat(), .runs = {}, .markFont = m_font}};
    Table table{format, columns, std::vector<Story>(static_cast<std::size_t>(rows * columns), cell)};
    return {m_place.story, m_place.story->insert(m_place.paragraph, std::move(table))};
}

void Selection::MoveToCell(const TablePlace& table, int row, int column) {
    if (row < 1 || row > table->RowCount() || column < 1 || column > table->columnCount) {
        throw Error(Format("表格中没有第 %d 行第 %d 列的单元格。", row, column));
    }
    // Cells lie row by row: with 4 columns, row 2, column 3 is index 1 * 4 + 3 - 1 = 6.
    MoveToEnd(table->cells[static_cast<std::size_t>((row - 1) * table->columnCount + column - 1)]);
    // Set last, since MoveToEnd clears it.
    m_place.inCell = true;
}

void Selection::MoveBehind(const TablePlace& table, int paragraphs) {
    const auto isParagraph = [&](Story::iterator block) {
        return block != table.story->end() && std::holds_alternative<Paragraph>(*block);
    };
    auto paragraph = std::next(table.block);
    // Stops early before another table or the end of the story, however large the count is.
    for (; paragraphs > 0 && isParagraph(std::next(paragraph)); --paragraphs) ++paragraph;
    MoveTo({table.story, paragraph, 0, false});
}

void Selection::MoveToEnd(Story& story) {
    MoveTo({&story, std::prev(story.end()), std::get<Paragraph>(story.back()).runs.size(), false});
}

const Field& Selection::MoveBehindField(Story& story, int number) {
    std::vector<Place> places;
    CollectFields(story, false, places);
    if (number < 1 || number > std::ssize(places)) throw Error(Format("文档中没有第 %d 个域。", number));
    MoveTo(places[static_cast<std::size_t>(number - 1)]);
    // CollectFields puts the point one run behind the field, hence the - 1. The reference leads
    // into the paragraph's runs and may dangle once runs are inserted there.
    return std::get<Field>(CurrentParagraph().runs[m_place.run - 1].content);
}

void Selection::SetStoryFont(const Font& font) {
    SetFont(font);
    for (Block& block : *m_place.story) {
        if (auto* paragraph = std::get_if<Paragraph>(&block)) {
            paragraph->markFont = font;
            for (Run& run : paragraph->runs) run.font = font;
        }
    }
}

int Selection::CountFields(Story& story) {
    std::vector<Place> places;
    CollectFields(story, false, places);
    return static_cast<int>(places.size());
}

// Goes through the blocks in order and into each cell on the way, so a field in a table counts
// before those in paragraphs below it.
void Selection::CollectFields(Story& story, bool inCell, std::vector<Place>& behindFields) {
    for (auto block = story.begin(); block != story.end(); ++block) {
        if (auto* table = std::get_if<Table>(&*block)) {
            for (Story& cell : table->cells) CollectFields(cell, true, behindFields);
            continue;
        }
        const std::vector<Run>& runs = std::get<Paragraph>(*block).runs;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (std::holds_alternative<Field>(runs[i].content)) behindFields.push_back({&story, block, i + 1, inCell});
        }
    }
}

void Selection::MoveTo(const Place& place) {
    m_place = place;
    const Paragraph& paragraph = CurrentParagraph();
    // Takes the font of the run before the point, or of the first run at the start: place 3 reads
    // index 2, places 0 and 1 both read index 0.
    m_font = paragraph.runs.empty() ? paragraph.markFont : paragraph.runs[std::max<std::size_t>(place.run, 1) - 1].font;
}

void Selection::Insert(Run run) {
    std::vector<Run>& runs = CurrentParagraph().runs;
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(m_place.run++), std::move(run));
}

void Selection::StartPage() {
    // At the start of a paragraph that paragraph itself is marked. If it already starts a page it
    // is left behind, so two form feeds in a row leave an empty page.
    if (m_place.run > 0 || CurrentParagraph().startsPage) TypeParagraph();
    CurrentParagraph().startsPage = true;
}

}  // namespace word

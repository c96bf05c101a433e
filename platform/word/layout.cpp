/*
 * Chooses column widths and cell padding for a table from estimated character widths, without
 * asking for real font metrics. LayOut measures each column twice, with its paragraphs unbroken
 * and broken wherever possible, and picks widths between the two according to the room on the
 * page. Sizes are in twips, padding included in the final widths.
 */
#include "platform/word/layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include <QString>

#include "platform/word/page.h"

namespace word {
namespace {

// In twips.
constexpr int kFullPadding = 108;
constexpr int kLeastPadding = 28;
constexpr int kSpare = 30;                       ///< for the borders and the reader's rounding
constexpr int kWidestTable = kPageWidth - 1134;  ///< 1 cm from each edge of the paper

constexpr char16_t kFirstIdeographic = 0x2E80;

/// Readers put this many ems between Chinese and Western letters.
constexpr double kScriptGap = 0.25;

// The width in ems. The order of the tests matters: the degree sign and the Roman numerals lie
// above 0x80 and must come before the test that gives such characters a full em. In regular type
// "A1." makes 0.78 + 0.5 + 0.25 = 1.53.
double CharacterWidth(char16_t c, bool bold) {
    const auto isOneOf = [c](std::u16string_view set) { return set.find(c) != set.npos; };
    if (c >= u'0' && c <= u'9') return 0.5;
    if (isOneOf(u" .,")) return 0.25;
    if (isOneOf(u"-()[]'/:;!fijlt")) return 0.34;
    if (c == u'°') return 0.4;
    if (c >= u'Ⅰ' && c <= u'Ⅻ') return 1.2;
    if (c >= 0x80 || isOneOf(u"%@&MW\t")) return 1.0;
    if ((c >= u'A' && c <= u'Z') || isOneOf(u"mw")) return bold ? 0.84 : 0.78;
    return bold ? 0.57 : 0.52;
}

/// How wide a text is unbroken, and how narrow it gets when broken wherever a line may break; in twips.
struct Extent {
    double line = 0;
    double word = 0;
};

Extent Measure(const Paragraph& paragraph) {
    Extent extent;
    double word = 0;
    std::optional<bool> afterIdeograph;
    const auto add = [&](double width, bool standsAlone) {
        extent.line += width;
        // A piece that stands alone ends the word before it, yet its own width still counts as a
        // minimum. The word runs on across runs, so a change of font does not split it.
        word = standsAlone ? 0 : word + width;
        extent.word = std::max({extent.word, word, width});
    };
    for (const Run& run : paragraph.runs) {
        if (const auto* picture = std::get_if<Picture>(&run.content)) add(Twips(picture->width), true);
        if (const auto* text = std::get_if<std::string>(&run.content)) {
            for (const QChar c : QString::fromStdString(*text)) {
                const bool ideographic = c.unicode() >= kFirstIdeographic;
                // Empty before the first character, so no gap is added there; later each change
                // between the two kinds of character adds one.
                if (std::exchange(afterIdeograph, ideographic) == !ideographic) {
                    add(Twips(kScriptGap * run.font.size), true);
                }
                const double width = CharacterWidth(c.unicode(), run.font.bold) * run.font.size + run.font.spacing;
                add(width * kTwipsPerPoint, c.isSpace() || ideographic);
            }
        }
    }
    const ParagraphFormat& format = paragraph.format;
    // Indents are counted in characters of the mark's font. A hanging first line is negative and
    // adds no width.
    const double indent =
        Twips(paragraph.markFont.size * (format.leftChars + format.rightChars + std::max(format.firstLineChars, 0.0F)));
    return {extent.line + indent + kSpare, extent.word + indent + kSpare};
}

// Cells are stored row by row, so the remainder of the index gives the column: with three columns,
// cell 7 belongs to column 1. Each paragraph claims room for at least one character, which keeps
// empty columns from vanishing.
std::vector<Extent> MeasureColumns(const Table& table) {
    std::vector<Extent> columns(static_cast<std::size_t>(table.columnCount));
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        Extent& column = columns[i % columns.size()];
        for (const Block& block : table.cells[i]) {
            const auto& paragraph = std::get<Paragraph>(block);
            const Extent extent = Measure(paragraph);
            const double oneCharacter = Twips(paragraph.markFont.size) + kSpare;
            column.line = std::max({column.line, extent.line, oneCharacter});
            // Without word wrap the unbroken line is also the minimum, so such a column is not
            // planned with line breaks.
            column.word = std::max({column.word, table.format.wordWrap ? extent.word : extent.line, oneCharacter});
        }
    }
    return columns;
}

// Zero means that the table states no preference.
int PreferredWidth(const TableFormat& format) {
    switch (format.widthType) {
    case WidthType::kPercent: return static_cast<int>(kTextWidth * format.columnWidth / 100);
    case WidthType::kPoints: return Twips(format.columnWidth);
    case WidthType::kAutomatic: break;
    }
    return 0;
}

double Sum(const std::vector<Extent>& columns, double Extent::*member) {
    return std::accumulate(columns.begin(), columns.end(), 0.0,
                           [member](double sum, const Extent& column) { return sum + column.*member; });
}

}  // namespace

double WidthInEms(std::string_view text, bool bold) {
    double width = 0;
    for (const QChar c : QString::fromUtf8(text.data(), std::ssize(text))) width += CharacterWidth(c.unicode(), bold);
    return width;
}

TableLayout LayOut(const Table& table) {
    const int preferred = PreferredWidth(table.format);
    // Fixed widths are taken as they are, without measuring the texts.
    if (preferred > 0 && !table.format.autoFit) {
        return {std::vector<int>(static_cast<std::size_t>(table.columnCount), preferred), kFullPadding};
    }

    std::vector<Extent> columns = MeasureColumns(table);
    if (preferred > 0) {
        // The preferred width includes the padding: 2000 leaves 2000 - 216 = 1784 for the text, or
        // more if the longest word needs it.
        for (Extent& column : columns) column.line = std::max<double>(preferred - 2 * kFullPadding, column.word);
    }

    const double lines = Sum(columns, &Extent::line);
    const double words = Sum(columns, &Extent::word);
    const int sides = 2 * table.columnCount;
    // The room left over is shared among the left and right sides of all columns: 300 twips over
    // three columns give 50 a side, within the limits of 28 and 108.
    const int padding = static_cast<int>(std::clamp<double>((kTextWidth - lines) / sides, kLeastPadding, kFullPadding));
    const double room = kTextWidth - sides * padding;
    // The share of the way from broken to unbroken widths that fits. With words of 6000, lines of
    // 10000 and room for 8000 it is 0.5, so a column between 1000 and 3000 gets 2000. The
    // comparison avoids dividing by zero when nothing can be broken.
    const double unbroken = lines > words ? std::clamp((room - words) / (lines - words), 0.0, 1.0) : 0.0;
    // Takes effect only when even the broken texts are wider than the widest table: 12000 twips of
    // words in 9000 are scaled by 0.75, and words may then break inside.
    const double squeeze = std::min(1.0, (kWidestTable - sides * padding) / words);

    TableLayout layout{{}, padding};
    for (const Extent& column : columns) {
        layout.columnWidths.push_back(static_cast<int>(std::lerp(column.word, column.line, unbroken) * squeeze) +
                                      2 * padding);
    }
    return layout;
}

}  // namespace word

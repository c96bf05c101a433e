/*
 * Translates the style records into the formats of the document and, for fonts and paragraphs,
 * back. Sizes, underlines and colours go through lookup tables, centimetres are scaled to points,
 * and the remaining enums are cast by number. An underline or colour without a meaning brings up a
 * warning, and the rest is still applied. Paragraph and table alignments and height rules are cast
 * untested; Selection refuses bad ones when it is given the format.
 */
#include "reportwriter/formatting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/foundation/message.h"

namespace {

using word::Color;
using word::Underline;

/// Chinese size numbers and their points.
constexpr auto kSizes = std::to_array<std::pair<float, float>>({
    {0, 42},
    {0.5F, 36},
    {1, 26},
    {1.5F, 24},
    {2, 22},
    {2.5F, 18},
    {3, 16},
    {3.5F, 15},
    {4, 14},
    {4.5F, 12},
    {5, 10.5F},
    {5.5F, 9},
    {6, 7.5F},
    {6.5F, 6.5F},
    {7, 5.5F},
    {8, 5},
});

// Numbers in the table win over points: 5 gives 10.5 points, while 12 is not listed and stays 12.
// Exact comparison works because whole and half numbers have exact binary forms.
float SizeInPoints(float size) {
    const auto entry = std::ranges::find(kSizes, size, &std::pair<float, float>::first);
    return entry == kSizes.end() ? size : entry->second;
}

/// The codes of a font record: the first few are its own, the rest are the document's numbers.
template <class Code, class Value>
struct CodeMap {
    std::span<const Value> own;
    std::span<const int> passed;

    // For underlines, 2 is one of the own codes and gives kDouble, 4 is found among the passed
    // numbers and is cast, and 5 is in neither and gives nothing.
    std::optional<Value> ToValue(Code code) const {
        const int number = static_cast<int>(code);
        if (number >= 0 && number < std::ssize(own)) return own[static_cast<std::size_t>(number)];
        if (std::ranges::count(passed, number) > 0) return static_cast<Value>(number);
        return std::nullopt;
    }

    // A value among the own ones becomes its index, so kThick gives 3. Others keep their document
    // number, without a look at the passed ones.
    Code ToCode(Value value) const {
        const auto entry = std::ranges::find(own, value);
        return static_cast<Code>(entry == own.end() ? static_cast<int>(value) : entry - own.begin());
    }
};

constexpr std::array kOwnUnderlines = {Underline::kNone, Underline::kSingle, Underline::kDouble, Underline::kThick};
constexpr std::array kPassedUnderlines = {4, 7, 9, 10, 11, 20, 23, 25, 26, 27, 39, 43, 55};
constexpr CodeMap<FontUnderline, Underline> kUnderlines{kOwnUnderlines, kPassedUnderlines};

// The index is the FontColor code, so the order must follow that enum: kDarkYellow is third in
// both, code 2.
constexpr std::array kOwnColors = {Color::kAutomatic,   Color::kRed,  Color::kDarkYellow, Color::kYellow,
                                   Color::kBrightGreen, Color::kBlue, Color::kDarkBlue,   Color::kViolet,
                                   Color::kWhite,       Color::kBlack};
// The own codes end at 9. One more own colour would take 10 and hide the number passed here.
constexpr std::array kPassedColors = {-1, 10, 11, 12, 13, 14, 15, 16};
constexpr CodeMap<FontColor, Color> kColors{kOwnColors, kPassedColors};

}  // namespace

void ApplyFontStyle(word::Font& font, const FontStyle& style) {
    font.bold = style.bold;
    font.italic = style.italic;
    // Superscript wins when both flags are set.
    font.script = style.superscript ? word::Script::kSuperscript
                  : style.subscript ? word::Script::kSubscript
                                    : word::Script::kBaseline;
    if (style.nameAscii) font.nameAscii = style.nameAscii;
    if (style.nameFarEast) font.nameFarEast = style.nameFarEast;
    font.spacing = style.spacing;
    font.size = SizeInPoints(style.size);

    if (const auto underline = kUnderlines.ToValue(style.underline)) {
        font.underline = *underline;
    } else {
        AfxMessageBox("字体的下划线设置有误，请检查！！", Severity::kWarning);
    }

    if (const auto color = kColors.ToValue(style.color)) {
        font.color = *color;
    } else {
        AfxMessageBox("字体颜色设置有误,请检查!", Severity::kWarning);
    }
}

void ReadFontStyle(const word::Font& font, FontStyle& style) {
    style.bold = font.bold;
    style.italic = font.italic;
    style.superscript = font.script == word::Script::kSuperscript;
    style.subscript = font.script == word::Script::kSubscript;
    style.spacing = font.spacing;
    style.size = font.size;
    style.underline = kUnderlines.ToCode(font.underline);
    style.color = kColors.ToCode(font.color);
}

// Replaces the whole format, so a member not named here falls back to its default. The cast relies
// on both alignment enums numbering their values alike.
void ApplyParagraphFormat(word::ParagraphFormat& para, const ParagraphFormat& format) {
    para = {.leftChars = format.leftIndent,
            .rightChars = format.rightIndent,
            .firstLineChars = format.firstLineIndent,
            .linesBefore = format.spaceBefore,
            .linesAfter = format.spaceAfter,
            .lineSpacing = format.lineSpacing * word::kLineHeight,
            .alignment = static_cast<word::Alignment>(format.alignment),
            .keepWithNext = format.keepWithNext,
            .keepTogether = format.keepTogether,
            .widowControl = format.widowControl};
}

// An alignment that TextAlignment does not name, such as kDistribute, comes through as a bare
// number, which ApplyParagraphFormat turns back.
void ReadParagraphFormat(const word::ParagraphFormat& para, ParagraphFormat& format) {
    format = {.leftIndent = para.leftChars,
              .rightIndent = para.rightChars,
              .firstLineIndent = para.firstLineChars,
              .spaceBefore = para.linesBefore,
              .spaceAfter = para.linesAfter,
              .lineSpacing = para.lineSpacing / word::kLineHeight,
              .alignment = static_cast<TextAlignment>(para.alignment),
              .keepWithNext = para.keepWithNext,
              .keepTogether = para.keepTogether,
              .widowControl = para.widowControl};
}

word::TableFormat ToDocumentFormat(const TableFormat& format) {
    word::TableFormat table{.heightRule = static_cast<word::HeightRule>(format.heightRule),
                            .alignment = static_cast<word::Alignment>(format.rowAlignment),
                            .floating = format.wrapAroundText,
                            .wordWrap = format.cellWordWrap,
                            .autoFit = format.allowAutoFit};
    // A height of 2 cm becomes 56.6935 points. For an automatic height the record's value is
    // ignored.
    if (format.heightRule != RowHeightRule::kAutomatic) table.rowHeight = format.rowHeight * kPointsPerCm;

    if (format.widthType == ColumnWidthType::kPercent) {
        table.widthType = word::WidthType::kPercent;
        // A percentage is not a length and stays unscaled: 50 remains 50.
        table.columnWidth = format.colWidth;
    } else if (format.widthType != ColumnWidthType::kAutomatic) {
        table.widthType = word::WidthType::kPoints;
        table.columnWidth = format.colWidth * kPointsPerCm;
    }

    // Tested before the cast, so that a number outside the enum leaves the default alignment in
    // place.
    if (format.cellVAlign >= CellVAlign::kTop && format.cellVAlign <= CellVAlign::kBottom) {
        table.cellAlignment = static_cast<word::VerticalAlignment>(format.cellVAlign);
    } else {
        AfxMessageBox("单元格中文字的垂直对齐方式有误!!请检查!!", Severity::kWarning);
    }
    return table;
}

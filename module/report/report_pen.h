#pragma once

#include <string_view>
#include <vector>

#include "module/report/report_styles.h"
#include "platform/foundation/text.h"

class WordInterface;

/// How a piece of text stands out. Combine them with `|`.
enum class Emphasis { kPlain = 0, kBold = 1, kRed = 2, kSuperscript = 4, kSubscript = 8, kSmall = 16 };

constexpr Emphasis operator|(Emphasis a, Emphasis b) {
    return static_cast<Emphasis>(static_cast<int>(a) | static_cast<int>(b));
}

struct ReportCell {
    CString text;
    Emphasis emphasis = Emphasis::kPlain;
};

using ReportRow = std::vector<ReportCell>;

/// Writes the paragraphs of the calculation report. The pen keeps its style until it is given another, so
/// one object can finish a paragraph that its caller began:
///
///     pen.Heading(style::kHeading3, "1.3.5 地层弹簧参数");
///     pen.Item("作用模式：", "局部弹簧作用模式。");
///     pen.Label("弹性抗力系数：");
///     pen.Value("法向：", Format("%.3g", normal), " kN/m3");
///     pen.Use(style::kBody).Text("共定义了").Text(" 3种 ", Emphasis::kBold | Emphasis::kRed).End("工况。");
///
/// Errors of the writer pass through as exceptions.
class ReportPen {
public:
    /// Writes at the insertion point of `word`, which must outlive the pen. Starts in `style::kBody`.
    explicit ReportPen(WordInterface& word) : m_word(word) {}

    /// The style of what follows. A paragraph that is open stays open, and takes the new format as a whole.
    ReportPen& Use(const ReportStyle& style);

    /// Adds to the open paragraph in the style's font.
    ReportPen& Text(std::string_view text);
    /// Adds to the open paragraph with exactly this emphasis, whether or not the style is bold.
    ReportPen& Text(std::string_view text, Emphasis emphasis);

    /// Like `Text`, and ends the paragraph.
    void End(std::string_view text = {});
    void End(std::string_view text, Emphasis emphasis);

    /// `Use` and `End` in one.
    void Line(const ReportStyle& style, std::string_view text);
    /// A paragraph of its own. A table may follow it without a blank line between them.
    void Heading(const ReportStyle& style, std::string_view text);
    /// A line in `style::kBody`.
    void Body(std::string_view text);
    /// A line in `style::kLabel`, which introduces the values under it.
    void Label(std::string_view text);
    /// A line in `style::kBody` of a bold label and a plain value.
    void Item(std::string_view label, std::string_view value);
    /// A line in `style::kValue`. The three are joined as they are: the unit brings its own blank.
    void Value(std::string_view label, std::string_view value, std::string_view unit = {});
    /// The same for a number, with three decimals.
    void Value(std::string_view label, double value, std::string_view unit = {}) {
        Value(label, Format("%.3f", value), unit);
    }

    /// Empty paragraphs.
    void Blank(const ReportStyle& style, int count);
    /// The next paragraph starts a page. Use it in place of empty paragraphs that would fill the rest of a page: their
    /// height depends on the reader, and one too many leaves a whole page empty.
    void NewPage();

    /// A table under its caption. A "\n" in a heading starts another line of its cell; a row that is
    /// shorter than the headings ends in empty cells.
    void Table(std::string_view caption, const std::vector<CString>& headings, const std::vector<ReportRow>& rows,
               Emphasis headingEmphasis = Emphasis::kBold);
    /// Embeds a picture under its caption, with `cropCm` cut off each side.
    void Picture(const CString& file, std::string_view caption, float cropCm);

    /// Saves what has been written so far.
    void Save();

private:
    enum class Paragraph { kEmpty, kOpen, kHeading };

    void Write(std::string_view text, const FontStyle& font, bool end);
    void CloseParagraph();

    WordInterface& m_word;
    ReportStyle m_style = style::kBody;
    Paragraph m_paragraph = Paragraph::kEmpty;
    ReportStyle m_paragraphStyle = style::kBody;  ///< in which the open paragraph was last written
};

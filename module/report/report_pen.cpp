/*
 * Turns calls for headings, lines, tables and pictures into writes to a Word document while
 * tracking the paragraph at the insertion point. Headings and lines run through `Write`, which
 * records whether that paragraph is empty, open or a heading, and the style it was last written
 * in. `CloseParagraph` ends it from that record and does nothing when it is empty, so a method
 * that needs a fresh paragraph can call it in any state.
 */
#include "module/report/report_pen.h"

#include "reportwriter/word_interface.h"

namespace {

FontStyle Emphasised(FontStyle font, Emphasis emphasis) {
    // A flag is set when adding it changes nothing: bold with red is 3, and 3 | 1 stays 3, while 3
    // | 4 gives 7.
    const auto has = [emphasis](Emphasis flag) { return (emphasis | flag) == emphasis; };
    font.bold = has(Emphasis::kBold);
    font.color = has(Emphasis::kRed) ? FontColor::kRed : FontColor::kAutomatic;
    font.superscript = has(Emphasis::kSuperscript);
    font.subscript = has(Emphasis::kSubscript);
    // Without `kSmall` the style keeps its own size, unlike the properties above, which are
    // overwritten either way.
    if (has(Emphasis::kSmall)) font.size = style::kSmallSize;
    return font;
}

}  // namespace

ReportPen& ReportPen::Use(const ReportStyle& style) {
    m_style = style;
    return *this;
}

ReportPen& ReportPen::Text(std::string_view text) {
    Write(text, m_style.font, false);
    return *this;
}

ReportPen& ReportPen::Text(std::string_view text, Emphasis emphasis) {
    Write(text, Emphasised(m_style.font, emphasis), false);
    return *this;
}

void ReportPen::End(std::string_view text) { Write(text, m_style.font, true); }

void ReportPen::End(std::string_view text, Emphasis emphasis) { Write(text, Emphasised(m_style.font, emphasis), true); }

void ReportPen::Line(const ReportStyle& style, std::string_view text) { Use(style).End(text); }

void ReportPen::Heading(const ReportStyle& style, std::string_view text) {
    CloseParagraph();
    // Left open for whatever comes next to end, because a table ends the paragraph before it in any case.
    Use(style).Text(text);
    // Set after `Text`, which would leave `kOpen`: the next `Write` must find `kHeading` in order
    // to end the heading first.
    m_paragraph = Paragraph::kHeading;
}

void ReportPen::Body(std::string_view text) { Line(style::kBody, text); }

void ReportPen::Label(std::string_view text) { Line(style::kLabel, text); }

void ReportPen::Item(std::string_view label, std::string_view value) {
    Use(style::kBody).Text(label, Emphasis::kBold).End(value);
}

void ReportPen::Value(std::string_view label, std::string_view value, std::string_view unit) {
    Line(style::kValue, CString(label).append(value).append(unit));
}

void ReportPen::Blank(const ReportStyle& style, int count) {
    CloseParagraph();
    for (int i = 0; i < count; ++i) Line(style, {});
}

void ReportPen::NewPage() {
    CloseParagraph();
    // The paragraph with the break is not ended and the state stays `kEmpty`, so the next text
    // joins it and a close in between adds no blank line.
    m_word.ExportTxt("\f", 0, false, &m_style.paragraph, &m_style.font);
}

void ReportPen::Table(std::string_view caption, const std::vector<CString>& headings,
                      const std::vector<ReportRow>& rows, Emphasis headingEmphasis) {
    TblCaptionStyle captionStyle{.font = style::BoldFont()};
    m_word.CreatTable(static_cast<int>(rows.size()) + 1, static_cast<int>(headings.size()), caption, 0, nullptr,
                      &captionStyle);
    // The table has already ended the paragraph before it; closing that again would add a blank
    // line.
    m_paragraph = Paragraph::kEmpty;

    int rowNumber = 0;
    const auto fill = [&](ReportRow row) {
        // Only its last cell leads out of a table.
        if (row.size() < headings.size()) row.resize(headings.size());
        // Rows and columns count from 1, and the headings take row 1.
        ++rowNumber;
        for (int column = 0; const ReportCell& cell : row) {
            const FontStyle font = Emphasised(style::kTextFont, cell.emphasis);
            m_word.FillTable(rowNumber, ++column, cell.text, &font);
        }
    };
    ReportRow headingRow;
    for (const CString& heading : headings) headingRow.push_back({heading, headingEmphasis});
    fill(headingRow);
    for (const ReportRow& row : rows) fill(row);
}

void ReportPen::Picture(const CString& file, std::string_view caption, float cropCm) {
    CloseParagraph();
    const PicFormat crop{cropCm, cropCm, cropCm, cropCm};
    PicCaptionStyle captionStyle{style::kHeading4.font, kCenteredParagraph, true};
    m_word.ExportPic(file, caption, 0, &crop, &captionStyle);
}

void ReportPen::Save() { m_word.SaveDoc(); }

void ReportPen::Write(std::string_view text, const FontStyle& font, bool end) {
    if (m_paragraph == Paragraph::kHeading) CloseParagraph();
    m_word.ExportTxt(text, 0, end, &m_style.paragraph, &font);
    if (end) {
        m_paragraph = Paragraph::kEmpty;
    } else if (!text.empty()) {
        m_paragraph = Paragraph::kOpen;
    }
    m_paragraphStyle = m_style;
}

void ReportPen::CloseParagraph() {
    if (m_paragraph == Paragraph::kEmpty) return;
    // Uses the recorded style because `Use` may already have switched: body text after a heading
    // must not reformat the heading as it ends.
    m_word.ExportTxt({}, 0, true, &m_paragraphStyle.paragraph, &m_paragraphStyle.font);
    m_paragraph = Paragraph::kEmpty;
}

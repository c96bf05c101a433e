/*
 * Builds a report as an in-memory Word document, saves it, and hands the saved file to the
 * desktop's viewer. Public calls share one session, whose report bundles the document, the
 * selection that writes into its body, the path and the current table; opening or creating
 * replaces that report. Text, tables and pictures are written alike: go to the insertion point,
 * remember the formatting there, apply their own, type, and restore it for the paragraph that
 * follows. CreatTable has to come before FillTable.
 */
#include "reportwriter/word_interface.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/foundation/message.h"
#include "platform/foundation/viewer.h"
#include "platform/word/document.h"
#include "platform/word/picture.h"
#include "platform/word/selection.h"
#include "reportwriter/formatting.h"

namespace {

constexpr int kWatermarkOrange = 0x0099FF;
constexpr float kWatermarkTracking = 0.8F;
constexpr FontStyle kFooterFont{.size = 5.5F};

/// A document that is being written.
struct Report {
    Report(word::Document content, const CString& name) : document(std::move(content)) { Rename(name); }

    /// The name outlasts a change of the working directory.
    void Rename(const CString& name) { path = std::filesystem::absolute(name).string(); }

    /// The insertion point, moved behind `field` unless that is 0.
    word::Selection& At(int field) {
        if (field != 0) selection.MoveBehindField(document.body, field);
        return selection;
    }

    // Has to stand before `selection`, whose initialiser takes `document.body`. The selection goes
    // on writing into that body, so a Report is built in place and stays there.
    word::Document document;
    word::Selection selection{document.body};
    CString path;
    std::optional<word::Selection::TablePlace> table;
    bool tableCaptionAbove = true;
    bool shown = false;
};

void Apply(word::Selection& selection, const ParagraphFormat& para) {
    // Starts from a default record, so nothing of the paragraph's former format carries over; the
    // font below starts instead from the one at the insertion point.
    word::ParagraphFormat format;
    ApplyParagraphFormat(format, para);
    selection.SetParagraphFormat(format);
}

void Apply(word::Selection& selection, const ParagraphFormat& para, const FontStyle& style) {
    Apply(selection, para);
    word::Font font = selection.GetFont();
    ApplyFontStyle(font, style);
    selection.SetFont(font);
}

/// The formatting at the insertion point, to be given to the paragraph that follows an insertion.
class SavedFormatting {
public:
    explicit SavedFormatting(const word::Selection& selection) {
        ReadParagraphFormat(selection.GetParagraphFormat(), m_para);
        ReadFontStyle(selection.GetFont(), m_font);
    }

    void Restore(word::Selection& selection) const { Apply(selection, m_para, m_font); }

private:
    ParagraphFormat m_para;
    FontStyle m_font;
};

bool HasSpacing(const ParagraphFormat& para, float before, float after) {
    constexpr float kTolerance = 1e-8F;
    return std::abs(para.spaceBefore - before) < kTolerance && std::abs(para.spaceAfter - after) < kTolerance;
}

void TypeCaption(word::Selection& selection, std::string_view caption, const TblCaptionStyle& style) {
    Apply(selection, style.para, style.font);
    selection.TypeText(caption);
    selection.TypeParagraph();
}

/// Puts the caption's space on the side away from the table, and keeps the two together.
void FaceTable(TblCaptionStyle& caption) {
    ParagraphFormat& para = caption.para;
    if (caption.captionAbove) {
        para.spaceAfter = 0;
    } else {
        // Spacing arranged for a caption above is turned round: kCaptionSpace before and 0 after
        // become 0 before and kCaptionSpace after. Other values keep their space after. The test
        // must run before spaceBefore is cleared.
        if (HasSpacing(para, kCaptionSpace, 0)) para.spaceAfter = kCaptionSpace;
        para.spaceBefore = 0;
    }
    para.keepWithNext = caption.captionAbove;
}

word::Story MakeHeader(const HeaderFooterStyle& style) {
    word::Story story{word::Paragraph{}};
    word::Selection selection(story);
    ParagraphFormat para = kCenteredParagraph;
    if (!style.headerPicture.empty()) para.alignment = TextAlignment::kJustified;
    Apply(selection, para, style.font);
    if (!style.headerPicture.empty()) {
        selection.AddPicture(word::LoadPicture(style.headerPicture));
        selection.TypeText("\t\t");
    }
    selection.TypeText(style.headerText);
    return story;
}

word::Story MakeFooter(const HeaderFooterStyle& style) {
    word::Story story{word::Paragraph{}};
    word::Selection selection(story);
    ParagraphFormat para = kCenteredParagraph;
    Apply(selection, para, kFooterFont);
    selection.TypeText("第 ");
    // PAGE and NUMPAGES are Word's own field codes, which the word processor works out, so the
    // footer holds for any number of pages.
    selection.AddField({"PAGE", "1"});
    selection.TypeText(" 页 共 ");
    selection.AddField({"NUMPAGES", "1"});
    selection.TypeText(" 页");
    if (!style.footerPicture.empty()) {
        selection.TypeParagraph();
        para.alignment = TextAlignment::kRight;
        Apply(selection, para);
        selection.AddPicture(word::LoadPicture(style.footerPicture));
    }
    return story;
}

word::Watermark MakeWatermark(const WaterMarkStyle& style) {
    return {.text = style.text,
            .fontName = style.font.nameFarEast ? style.font.nameFarEast : FontStyle{}.nameFarEast,
            .size = style.font.size,
            .bold = style.font.bold,
            .italic = style.font.italic,
            .tracking = kWatermarkTracking,
            .rgb = kWatermarkOrange,
            .transparency = style.transparency,
            .rotation = style.rotation,
            .left = style.left,
            .top = style.top};
}

}  // namespace

/// The open document, if there is one, and whether the user is to see it.
class WordInterface::Session {
public:
    // Runs when the last copy of the writer lets go of the session. More exceptions in flight than
    // at construction mean that a throw is unwinding it, and the report stays unshown. A writer
    // made while one exception was in flight starts at 1 and still shows its report if it ends at
    // 1.
    ~Session() {
        if (visible && std::uncaught_exceptions() == m_exceptionsAtStart) Show();
    }

    Report& Current() {
        if (!report) throw word::Error("没有打开的文档。");
        return *report;
    }

    void Show() {
        // `shown` is set before the viewer is called, so a second call does nothing for this
        // report; a newly opened one starts with it false.
        if (report && !std::exchange(report->shown, true)) OpenInViewer(report->path);
    }

    std::optional<Report> report;
    bool visible = false;

private:
    const int m_exceptionsAtStart = std::uncaught_exceptions();
};

WordInterface::WordInterface() : m_session(std::make_shared<Session>()) {}

WordInterface::WordInterface(bool visible, const CString& path) : WordInterface() { OpenDoc(path, visible); }

WordInterface::WordInterface(const CString& templatePath, const CString& saveAs) : WordInterface() {
    OpenCreatDoc(templatePath, saveAs);
}

WordInterface::~WordInterface() = default;

void WordInterface::CreatDoc(const CString& name, bool visible) {
    // Hidden until everything below has succeeded, so a refused name or a failed save shows
    // nothing later. A refused name also leaves the former report open.
    m_session->visible = false;
    if (name.empty()) {
        AfxMessageBox("请指定文件名!!!", Severity::kError);
        return;
    }
    m_session->report.emplace(word::Document{}, name);
    SaveDoc();
    m_session->visible = visible;
}

void WordInterface::OpenDoc(const CString& name, bool visible) {
    m_session->visible = false;
    if (name.empty()) {
        AfxMessageBox("指定的文件有误, 请检查!!!", Severity::kError);
        return;
    }
    // `Open` is evaluated before `emplace` starts, so a file that cannot be opened leaves the
    // former report in place. On success the former one is dropped without being saved.
    m_session->report.emplace(word::Open(name), name);
    m_session->visible = visible;
}

void WordInterface::OpenCreatDoc(const CString& templatePath, const CString& saveAs) {
    m_session->visible = false;
    if (templatePath.empty()) {
        AfxMessageBox("模板指定有误!!", Severity::kError);
        return;
    }
    // The report is named after the target from the start, so the save below goes to that name and
    // not to the template's.
    m_session->report.emplace(word::Open(templatePath), saveAs.empty() ? "计算书.doc" : saveAs);
    SaveDoc();
}

void WordInterface::SaveDoc() { SaveDoc(m_session->Current().path); }

void WordInterface::SaveDoc(const CString& name) {
    Report& report = m_session->Current();
    word::Save(report.document, name);
    // Only after a successful save, so a failed one keeps the former path. `name` may be `path`
    // itself, passed by SaveDoc(); the absolute path is complete before it is assigned.
    report.Rename(name);
}

void WordInterface::SetWdVisible(bool visible) {
    m_session->visible = visible;
    if (visible) {
        m_session->Show();
    } else {
        // If the save throws, CloseWd is not reached and the document stays open.
        SaveDoc();
        CloseWd();
    }
}

void WordInterface::CloseWd() { m_session->report.reset(); }

void WordInterface::SetParaFormat(ParagraphFormat& format, float leftIndent, float rightIndent, float firstLineIndent,
                                  float spaceBefore, float spaceAfter, float lineSpacing, TextAlignment alignment,
                                  bool keepWithNext, bool keepTogether, bool widowControl) {
    // The values go in by position, so this list has to follow the order of the record's fields;
    // the same holds for the setters below.
    format = {leftIndent,  rightIndent, firstLineIndent, spaceBefore,  spaceAfter,
              lineSpacing, alignment,   keepWithNext,    keepTogether, widowControl};
}

void WordInterface::SetFontStyle(FontStyle& font, const char* nameFarEast, const char* nameAscii, float size, bool bold,
                                 bool italic, FontUnderline underline, FontColor color, bool superscript,
                                 bool subscript, float spacing) {
    font = {nameFarEast, nameAscii, size, bold, italic, underline, color, superscript, subscript, spacing};
}

void WordInterface::SetPicFormat(PicFormat& format, float cropLeft, float cropRight, float cropTop, float cropBottom,
                                 int reserved) {
    format = {cropLeft, cropRight, cropTop, cropBottom, reserved};
}

void WordInterface::SetTableFormat(TableFormat& format, RowHeightRule heightRule, float rowHeight,
                                   ColumnWidthType widthType, float colWidth, TextAlignment rowAlignment,
                                   CellVAlign cellVAlign, bool wrapAroundText, bool cellWordWrap, bool allowAutoFit,
                                   int reserved1, int reserved2) {
    // `cellPara` and `cellFont` are not listed and fall back to their defaults, so set them after
    // this call.
    format = {heightRule,     rowHeight,    widthType,    colWidth,  rowAlignment, cellVAlign,
              wrapAroundText, cellWordWrap, allowAutoFit, reserved1, reserved2};
}

void WordInterface::SetHeaderFooterStyle(HeaderFooterStyle& style, const CString& headerPicture,
                                         const CString& footerPicture, const CString& headerText, const FontStyle& font,
                                         const ParagraphFormat& headerPara, const ParagraphFormat& footerPara) {
    style = {headerPicture, footerPicture, headerText, &font, &headerPara, &footerPara};
}

void WordInterface::SetWaterMarkStyle(WaterMarkStyle& style, const CString& text, const FontStyle& font, float rotation,
                                      float transparency, float left, float top) {
    style = {text, &font, rotation, transparency, left, top};
}

void WordInterface::ExportTxt(std::string_view text, int field, bool endParagraph, const ParagraphFormat* para,
                              const FontStyle* font) {
    word::Selection& selection = m_session->Current().At(field);
    const SavedFormatting saved(selection);
    Apply(selection, para ? *para : ParagraphFormat{}, font ? *font : FontStyle{});
    selection.TypeText(text);
    // Without an end of paragraph the text's format stays at the insertion point, and the next
    // ExportTxt at field 0 continues the same paragraph. Its `para` then governs the whole: "A" in
    // one format and "B" in another end up as one paragraph "AB" in the second.
    if (endParagraph) {
        selection.TypeParagraph();
        saved.Restore(selection);
    }
}

void WordInterface::CreatTable(int rows, int cols, std::string_view caption, int field, TableFormat* format,
                               TblCaptionStyle* captionStyle) {
    TableFormat defaultFormat;
    TblCaptionStyle defaultStyle;
    TableFormat& table = format ? *format : defaultFormat;
    TblCaptionStyle& style = captionStyle ? *captionStyle : defaultStyle;
    // Written into the caller's record, if there is one. Cells that kept with the next paragraph
    // would tie row to row and hinder a page break inside the table.
    table.cellPara.keepWithNext = false;
    FaceTable(style);

    Report& report = m_session->Current();
    word::Selection& selection = report.At(field);
    const SavedFormatting saved(selection);
    selection.TypeParagraph();
    if (style.captionAbove) TypeCaption(selection, caption, style);
    Apply(selection, table.cellPara, table.cellFont);
    report.table = selection.AddTable(rows, cols, ToDocumentFormat(table));
    report.tableCaptionAbove = style.captionAbove;
    if (!style.captionAbove) TypeCaption(selection, caption, style);
    saved.Restore(selection);
}

void WordInterface::FillTable(int row, int col, std::string_view text, const FontStyle* font) {
    Report& report = m_session->Current();
    if (!report.table) throw word::Error("尚未创建表格。");
    const word::Selection::TablePlace& table = *report.table;

    word::Selection& selection = report.selection;
    selection.MoveToCell(table, row, col);
    selection.TypeText(text);
    word::Font cellFont = selection.GetFont();
    ApplyFontStyle(cellFont, font ? *font : FontStyle{});
    selection.SetStoryFont(cellFont);
    // Fill the bottom right cell last: in a 3 by 4 table only row 3, column 4 leaves the table,
    // and text exported at field 0 after another cell lands inside that cell. A caption below is
    // one paragraph to pass, hence the 1.
    if (row == table->RowCount() && col == table->columnCount) {
        selection.MoveBehind(table, report.tableCaptionAbove ? 0 : 1);
    }
}

void WordInterface::ExportPic(const CString& file, std::string_view caption, int field, const PicFormat* crop,
                              PicCaptionStyle* captionStyle) {
    PicCaptionStyle defaultStyle;
    PicCaptionStyle& style = captionStyle ? *captionStyle : defaultStyle;
    const PicFormat cut = crop ? *crop : PicFormat{};
    word::Selection& selection = m_session->Current().At(field);
    // Loaded before anything is typed, so a picture that cannot be read leaves the text unchanged.
    word::Picture picture = word::LoadPicture(file, {cut.cropLeft * kPointsPerCm, cut.cropRight * kPointsPerCm,
                                                     cut.cropTop * kPointsPerCm, cut.cropBottom * kPointsPerCm});

    // Picture and caption form one block, with the spacing outside it.
    ParagraphFormat upper = style.para;
    if (HasSpacing(upper, 0, kCaptionSpace)) upper.spaceBefore = kCaptionSpace;
    upper.spaceAfter = 0;
    upper.keepWithNext = true;
    style.para.spaceBefore = 0;
    style.para.keepWithNext = false;

    // Called once with each value, so the picture is moved from exactly once. With captionAbove
    // true, type(true) writes the caption and type(false) then the picture; with false the order
    // is reversed.
    const auto type = [&](bool isCaption) {
        if (isCaption) {
            selection.TypeText(caption);
        } else {
            selection.AddPicture(std::move(picture));
        }
        selection.TypeParagraph();
    };
    const SavedFormatting saved(selection);
    Apply(selection, upper, style.font);
    type(style.captionAbove);
    Apply(selection, style.para);
    type(!style.captionAbove);
    saved.Restore(selection);
}

void WordInterface::ExportHeaderFooterWarterMark(const HeaderFooterStyle* header, const WaterMarkStyle* watermark) {
    const HeaderFooterStyle style = header ? *header : HeaderFooterStyle{};
    word::Document& document = m_session->Current().document;
    document.header = MakeHeader(style);
    document.footer = MakeFooter(style);
    // A null record still gives a watermark, built from the default style.
    document.watermark = MakeWatermark(watermark ? *watermark : WaterMarkStyle{});
}

void WordInterface::InsertField(const ControlInfo& control, const OutputInfo& output) {
    word::Selection& selection = m_session->Current().selection;
    if (auto code = FormatControlField(control, output)) selection.AddField({std::move(*code)});
}

int WordInterface::GetFieldCounts() {
    Report& report = m_session->Current();
    report.selection.MoveToEnd(report.document.body);
    // Counts the body only, so PAGE and NUMPAGES in the footer are left out and the result is the
    // last index that GetCtrInfo can read.
    return word::Selection::CountFields(report.document.body);
}

void WordInterface::GetCtrInfo(int index, ControlInfo& control, OutputInfo& output) {
    Report& report = m_session->Current();
    const word::Field& field = report.selection.MoveBehindField(report.document.body, index);
    // Done before the parsing, so the insertion point is at the end even if that fails.
    report.selection.MoveToEnd(report.document.body);
    ParseControlField(field.code, control, output);
}

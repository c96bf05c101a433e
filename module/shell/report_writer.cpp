/*
 * Composes the calculation report as a Word document: a title page, a contents page, chapter 1
 * with the method and the parameters, and chapter 2 with the results. One pen fills one Word
 * document from front to back, so the order of the calls is the order of the pages. The model and
 * the post model write their own parts through that same pen. What has been built is saved beside
 * the document and shown only in the last two steps.
 */
#include "module/shell/report_writer.h"

#include <QDate>

#include "module/analysis/file_names.h"
#include "module/design/design_code.h"
#include "module/report/report_pen.h"
#include "module/shell/document.h"
#include "module/shell/scratch_files.h"
#include "reportwriter/word_interface.h"

namespace {

void WriteTitlePage(ReportPen& pen) {
    pen.Line(style::kImprint, "该计算书由OstrelKorvane－Pellun工程水工隧洞设计系统生成");
    pen.Blank(style::kBlank, 4);
    pen.Line(style::kTitleFirstLine, "Pellun工程TBM施工水工隧洞");
    pen.Line(style::kTitleSecondLine, "衬砌内力和配筋计算书");
    pen.Blank(style::kBlank, 17);
    const QDate today = QDate::currentDate();
    // Month and day are padded to two digits: 5 March 2024 becomes 2024-03-05.
    pen.Line(style::kDate, Format("%d-%.2d-%.2d", today.year(), today.month(), today.day()));
    pen.NewPage();
}

// The entries are fixed text, not gathered from the headings: a heading renamed in Write or
// WriteMethod must be renamed here by hand.
void WriteContents(ReportPen& pen) {
    pen.Line(style::kContentsHeading, "目    录");
    pen.Line(style::kContentsChapter, "1 计算说明");
    for (const char* section : {"1.1 计算程序", "1.2 计算方法", "1.3 计算参数", "1.4 工况和荷载组合"}) {
        pen.Line(style::kContentsSection, section);
    }
    pen.Line(style::kContentsChapter, "2 计算成果");
    for (const char* section :
         {"2.1 内力计算成果", "2.2 配筋及正常使用极限状态验算的相关参数", "2.3 配筋及正常极限状态验算结果"}) {
        pen.Line(style::kContentsSection, section);
    }
    pen.NewPage();
}

void WriteMethod(ReportPen& pen) {
    pen.Heading(style::kHeading2, "1.1 计算程序");
    pen.Use(style::kBody)
        .Text("计算所采用的软件是：“OstrelKorvane－Pellun工程水工隧洞设计系统（TBM施工水工隧洞设计模块）”。");
    // Every code but kCodeSL2002 gets the second sentence, so a further design code needs a case
    // of its own here.
    pen.End(CDesignCode::GetCurrent().GetCodeName() == kCodeSL2002
                ? "该软件依据《水工隧洞设计规范》SL279-2002和《水工钢筋混凝土结构设计规范》SDJ20-78编制。"
                : "该软件依据《水工隧洞设计规范》DL/T 5195-2004和《水工混凝土结构设计规范》DL/T 5057-1996编制。");
    pen.Heading(style::kHeading2, "1.2 计算方法");
    pen.Body("杆系有限元法。");
}

}  // namespace

void CReportWriter::Write(const CQZInterPellunSTDoc& doc, const ReportSetting& setting) {
    // The report grows in the host's working directory, and takes its place only when it is whole.
    ScratchFiles scratch;
    // Declared after `scratch` and so destroyed before it: the draft is removed only once this
    // object is gone.
    WordInterface word;
    word.CreatDoc(scratch.Add(std::filesystem::absolute("draft.doc")), false);
    ReportPen pen(word);

    WriteTitlePage(pen);
    WriteContents(pen);

    pen.Heading(style::kHeading1, "1 计算说明");
    WriteMethod(pen);
    pen.Heading(style::kHeading2, "1.3 计算参数");
    doc.GetModel().WriteReport(pen);
    pen.Save();

    pen.Heading(style::kHeading1, "2 计算成果");
    if (doc.GetResults()) {
        doc.GetPostModel().WriteReport(pen, setting);
    } else {
        pen.Body("当前尚没有计算结果。");
    }

    // Reached only when nothing above has thrown, which is why a failed run leaves an earlier
    // report alone.
    word.SaveDoc(BesideDocument(doc.GetPathName(), "_计算书.doc"));
    word.SetWdVisible(true);
}

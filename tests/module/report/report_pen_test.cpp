/*
 * A pen writes headings, labelled values and tables into a captured Word document, which is then
 * read back twice: as lines of plain text, and as paragraphs and runs with their formatting. The
 * pen keeps the paragraph that is being written, so several calls can add runs to one line until
 * something closes it.
 */
#include "module/report/report_pen.h"

#include <gmock/gmock.h>

#include "tests/support/report_capture.h"

namespace {

using testing::ElementsAre;

TEST(ReportPen, WritesEachKindOfLineInItsStyle) {
    ReportCapture report;
    ReportPen& pen = report.Pen();
    pen.Heading(style::kHeading3, "1.3.5 地层弹簧参数");
    pen.Item("作用模式：", "局部");
    pen.Label("系数：");
    pen.Value("法向：", "1e+06", " kN/m3");
    // Three runs in one paragraph, closed by End. In the plain text the superscript is just a 2
    // after the name.
    pen.Use(style::kCondition).Text("工况 1：").Text("运行期", Emphasis::kRed).End("2", Emphasis::kSuperscript);

    EXPECT_THAT(report.Lines(),
                ElementsAre("1.3.5 地层弹簧参数", "作用模式：局部", "系数：", "法向：1e+06 kN/m3", "工况 1：运行期2"));
    const word::Story& body = report.Document().body;
    EXPECT_EQ(RunOf(body, "1.3.5 地层弹簧参数").font.size, 14);
    EXPECT_TRUE(ParagraphOf(body, "1.3.5 地层弹簧参数").format.keepWithNext);
    EXPECT_TRUE(RunOf(body, "作用模式：").font.bold);
    EXPECT_FALSE(RunOf(body, "局部").font.bold);
    EXPECT_EQ(ParagraphOf(body, "法向：1e+06 kN/m3").format.firstLineChars, 6);
    EXPECT_TRUE(RunOf(body, "工况 1：").font.bold);
    // Equal to a default font except for its colour: the bold of the style before it does not
    // carry over into a run with an emphasis.
    EXPECT_EQ(RunOf(body, "运行期").font, word::Font{.color = word::Color::kRed});
    EXPECT_EQ(RunOf(body, "2").font.script, word::Script::kSuperscript);
}

TEST(ReportPen, AHeadingStandsAloneAndLeavesNoBlankLineBeforeATable) {
    ReportCapture report;
    ReportPen& pen = report.Pen();
    // No End follows, so the heading must close this paragraph, which still keeps the indent of
    // its own style.
    pen.Use(style::kValue).Text("left open");
    pen.Heading(style::kHeading3, "one");
    pen.Heading(style::kHeading4, "two");
    // The second row has one cell for two columns and is filled up with an empty one, which reads
    // "short|".
    pen.Table("caption", {"单元\n编号", "N"}, {{{"1"}, {"N", Emphasis::kRed}}, {{"short"}}});
    pen.Body("after");

    EXPECT_THAT(report.Lines(),
                ElementsAre("left open", "one", "two", "caption", "单元\n编号|N", "1|N", "short|", "after"));
    const word::Story& body = report.Document().body;
    EXPECT_EQ(ParagraphOf(body, "left open").format.firstLineChars, 6);
    EXPECT_TRUE(RunOf(body, "单元").font.bold);
    EXPECT_FALSE(RunOf(body, "1").font.bold);
}

TEST(ReportPen, ANewPageStartsWithTheNextParagraph) {
    ReportCapture report;
    ReportPen& pen = report.Pen();
    pen.Heading(style::kDate, "title page");
    // This writes no empty paragraph. The break is held back and marks the next paragraph, and
    // only that one.
    pen.NewPage();
    pen.Heading(style::kContentsHeading, "contents");
    pen.Body("entry");

    EXPECT_THAT(report.Lines(), ElementsAre("title page", "contents", "entry"));
    const word::Story& body = report.Document().body;
    EXPECT_TRUE(ParagraphOf(body, "contents").startsPage);
    EXPECT_FALSE(ParagraphOf(body, "entry").startsPage);
}

}  // namespace

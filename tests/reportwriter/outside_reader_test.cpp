/*
 * Writes the sample report to a file, has an outside reader render it, and checks the text of its
 * three pages and its pictures. The document is saved before RenderedDocument gets the path,
 * because the path is all that the reader is given.
 */
#include "tests/support/outside_reader.h"

#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "tests/reportwriter/samples.h"
#include "tests/support/report_capture.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(OutsideReader, ShowsADocumentWithEveryFeature) {
    ReportCapture report;
    WriteEveryFeature(report.Word());
    report.Word().SaveDoc();
    const RenderedDocument rendered(report.Path());

    std::vector<CString> pages = rendered.Pages();
    ASSERT_EQ(pages.size(), 3U);
    const char* const row = "\n1500 -12345.67 -1234.56 12345.6 12345.6 10.25 10.25 -123456.78 12345.67 Y 0.22 N\n";
    // Compared before the spaces are erased below, because here they separate the cells.
    EXPECT_THAT(pages[1], AllOf(HasSubstr("\n1 2 3 4 5 6 7 8 9 10 11 12\n"), HasSubstr(row)));
    // LibreOffice 7.4 does not repeat the heading row of an RTF table, so only its mark can be checked.
    EXPECT_THAT(ReadFile(report.Path()), HasSubstr("\\trhdr"));

    for (CString& page : pages) std::erase(page, ' ');
    EXPECT_THAT(pages[0], AllOf(HasSubstr("页眉"), HasSubstr("衬砌Lining\na\\par{b}c;\\'41\n"),
                                HasSubstr("甲乙\n12\n下方表题\n弯矩图\n"), HasSubstr("第1页共3页")));
    EXPECT_THAT(pages[1], HasSubstr("结果\n结果表\n"));
    EXPECT_THAT(pages[2], AllOf(HasSubstr("结束"), HasSubstr("第3页共3页")));

    const auto picture = [](int width, int height, double cm) {
        return testing::Contains(testing::FieldsAre(1, width, height, testing::DoubleNear(cm, cm / 100)));
    };
    // The chart of 1240 by 440 pixels loses 20 on each side to the crop, which leaves 1200 by 400.
    EXPECT_THAT(rendered.Pictures(), AllOf(picture(1200, 400, 14.65), picture(80, 44, 2), picture(60, 44, 1.5)));
}

}  // namespace

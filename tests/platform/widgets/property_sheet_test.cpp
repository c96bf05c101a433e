/*
 * Walks through a sheet of three like pages to check when a page may be left and which pages are
 * applied. Leaving a page checks its fields, while confirming the sheet also calls OnApply, and
 * either can hold the page in front.
 */
#include "platform/widgets/property_sheet.h"

#include <gmock/gmock.h>

#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"

namespace {

constexpr int IDC_VALUE = 100;

struct SamplePage : CPropertyPage {
    SamplePage() : CPropertyPage("页") {}

    Fields DeclareFields() override { return {Number(IDC_VALUE, "值:", "", value).Range(0, 10)}; }

    bool OnApply() override {
        ++applied;
        // 7 lies within the field's range, so it passes when the page is left and fails only on
        // applying.
        return value != 7;
    }

    double value = 1;
    int applied = 0;
};

TEST(PropertySheet, APageThatRefusesStaysInFrontAndOnlyShownPagesApply) {
    MessageRecorder messages;
    SamplePage pages[3];
    CPropertySheet sheet("参数");
    // The sheet is given pointers, so the pages are declared before it and outlive it.
    for (SamplePage& page : pages) sheet.AddPage(&page);
    sheet.SetActivePage(&pages[1]);

    const DialogScript script([&](DialogDriver& dialog) {
        dialog.Type(IDC_VALUE, "11");
        dialog.SelectPage(0);
        EXPECT_EQ(dialog.CurrentPage(), 1);
        EXPECT_EQ(messages.Take().size(), 1);

        dialog.Type(IDC_VALUE, "7");
        dialog.SelectPage(0);
        dialog.Type(IDC_VALUE, "3");
        dialog.Ok();
        // Page 0 was in front when OK was pressed; the refusal by page 1 brings that one forward
        // and keeps the sheet open.
        EXPECT_EQ(dialog.CurrentPage(), 1);

        dialog.Type(IDC_VALUE, "8");
        dialog.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(pages[0].value, 3);
    EXPECT_EQ(pages[1].value, 8);
    // The third page was not shown, so it is not applied.
    EXPECT_EQ(pages[2].applied, 0);
}

}  // namespace

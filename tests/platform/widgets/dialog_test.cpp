/*
 * Drives a sample dialog as a user would and compares its members, messages and handler log
 * afterwards. Run installs a script of steps and then calls DoModal, which blocks while the script
 * types, clicks and closes. Fields are bound to members in DeclareFields; confirming moves the
 * text into the members, and a refusal leaves them unchanged. Modeless dialogs, unattended running
 * and the file dialog are tested without that helper.
 */
#include "platform/widgets/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <gmock/gmock.h>

#include "platform/foundation/angle.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/grid_ctrl.h"
#include "platform/widgets/unattended_mode.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

namespace {

using testing::ElementsAre;

enum : int {
    IDC_LENGTH = 100,
    IDC_ANGLE,
    IDC_RATIO,
    IDC_COUNT,
    IDC_NAME,
    IDC_FLAG,
    IDC_WET,
    IDC_DRY,
    IDC_GRADE,
    IDC_LIST,
    IDC_GRID
};

// The values start at 1 to agree with CountedFrom(1) on the radio buttons.
enum class Ground { kWet = 1, kDry = 2 };

struct SampleDialog : CDialog {
    explicit SampleDialog(QWidget* parent = nullptr) : CDialog("示例", parent) {}

    // Each field is bound to a member by reference and converts on the way: a length of 5.6 is
    // shown times 1000 as 5600, and an angle in radians is shown in degrees. The handlers append
    // to the log, so a test can see which of them ran and in what order.
    Fields DeclareFields() override {
        return {
            Row({
                Group("尺寸",
                      {
                          Number(IDC_LENGTH, "长度:", "mm", length).Scale(1000).OnKillFocus([this] { log += "left "; }),
                          Number(IDC_ANGLE, "角度:", "°", angle).InDegrees().AllowBlank(),
                          Number(IDC_RATIO, "泊松比μ<sub>r</sub>:", "", ratio).Range(0, 1).OnChange([this] {
                              OnRatio();
                          }),
                          Integer(IDC_COUNT, "个数:", "个", count),
                      }),
                Group(
                    "选择",
                    {
                        Text(IDC_NAME, "名称:", name),
                        Check(IDC_FLAG, "自动", flag).OnChange([this] { Enable(IDC_RATIO, false); }),
                        Radios(ground, {{IDC_WET, "湿"}, {IDC_DRY, "干"}}).CountedFrom(1).Columns(2).Labelled("围岩:"),
                        Combo(IDC_GRADE, "等级:", grade, {"Ⅰ", "Ⅱ"}).OnChange([this] { log += "grade "; }),
                    }),
            }),
            Row({List(IDC_LIST, row).Columns(2), Grid(IDC_GRID, grid)}),
        };
    }

    void OnInitDialog() override {
        CDialog::OnInitDialog();
        SetItems(IDC_LIST, {"甲", "乙", "丙"});
        grid.SetColumnCount(2);
        // The grid gets its size before the text, which addresses row 0, column 1.
        grid.SetRowCount(3);
        grid.SetItemText(0, 1, "θ");
        grid.OnEndEdit([this](int r, int c) { log += Format("(%d,%d)=%s ", r, c, grid.GetItemText(r, c)); });
    }

    void OnRatio() {
        // Reads the fields and, if that succeeds, writes the members back into them while the user
        // is still typing. The attempt has to be silent: the refusal test expects a single
        // message, the one from confirming.
        if (TryUpdateData()) UpdateData(false);
    }

    // Chosen to expose rounding and range errors: 1/3 cannot be shown exactly, grade 4 lies beyond
    // the two items of the combo box, and row -1 selects nothing.
    double length = 1.0 / 3;
    double angle = 1;
    double ratio = 0.25;
    int count = 5;
    std::string name = "运行期";
    bool flag = false;
    Ground ground = Ground::kDry;
    int grade = 4;
    int row = -1;
    CGridCtrl grid;
    std::string log;
};

class Dialog : public testing::Test {
protected:
    int Run(std::function<void(DialogDriver&)> steps) {
        // Has to exist before DoModal, which does not return until the dialog is closed.
        const DialogScript script(std::move(steps));
        return m_dialog.DoModal();
    }

    MessageRecorder m_messages;
    SampleDialog m_dialog;
};

TEST_F(Dialog, WhatIsTypedAtOnceReplacesTheFirstValue) {
    Run([this](DialogDriver& dialog) {
        QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
        // The key goes to whatever has the focus when the dialog opens. Getting "7" and not
        // "7333.3333" shows that this is the length field and that its text is selected.
        QApplication::sendEvent(m_dialog.GetWindow()->focusWidget(), &seven);
        EXPECT_EQ(dialog.Text(IDC_LENGTH), "7");
    });
}

TEST_F(Dialog, WhatIsNotEditedKeepsItsExactValue) {
    const int result = Run([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_LENGTH), "333.3333");
        EXPECT_EQ(dialog.Text(IDC_ANGLE), "57.29578");
        // Grade 4 matches no item, so the box is blank, and the member must survive confirming all
        // the same.
        EXPECT_EQ(dialog.Text(IDC_GRADE), "");
        EXPECT_TRUE(dialog.IsChecked(IDC_DRY));
        dialog.Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    // Reading back the shown 333.3333 would give 0.3333333, which differs from 1/3, so an
    // untouched field must not be stored.
    EXPECT_EQ(m_dialog.length, 1.0 / 3);
    EXPECT_EQ(m_dialog.angle, 1);
    EXPECT_EQ(m_dialog.grade, 4);
    EXPECT_EQ(m_dialog.log, "");
}

TEST_F(Dialog, StoresEveryKindOfFieldInTheUnitOfItsMember) {
    Run([](DialogDriver& dialog) {
        // The blanks around the number are ignored.
        dialog.Type(IDC_LENGTH, " 5600 ");
        dialog.Type(IDC_ANGLE, "90");
        dialog.Type(IDC_COUNT, "-3");
        dialog.Type(IDC_NAME, "检修期");
        dialog.Click(IDC_FLAG);
        dialog.Click(IDC_WET);
        dialog.Choose(IDC_GRADE, 1);
        dialog.Choose(IDC_LIST, 2);
        dialog.TypeInCell(IDC_GRID, 2, 1, "10");
        EXPECT_EQ(dialog.CellText(IDC_GRID, 0, 1), "θ");
        dialog.Ok();
    });
    EXPECT_EQ(m_dialog.length, 5.6);
    EXPECT_EQ(m_dialog.angle, kPi / 2);
    EXPECT_EQ(m_dialog.count, -3);
    EXPECT_EQ(m_dialog.name, "检修期");
    EXPECT_TRUE(m_dialog.flag);
    EXPECT_EQ(m_dialog.ground, Ground::kWet);
    EXPECT_EQ(m_dialog.grade, 1);
    EXPECT_EQ(m_dialog.row, 2);
    // The log proves the order too: the length field lost the focus first, then the grade was
    // chosen, then the cell edited.
    EXPECT_EQ(m_dialog.log, "left grade (2,1)=10 ");
}

TEST_F(Dialog, ARefusedFieldIsNamedAndFocusedAndNothingIsStored) {
    const struct {
        int id;
        const char* text;
        // The message names the field by its label without the colon and the markup, so
        // μ<sub>r</sub> appears as μr. A text that is no number gets the same message as one
        // outside the field's own range; a number too large for the type gets another.
        const char* message;
    } cases[] = {
        {IDC_RATIO, "1.5", "“泊松比μr”应为 0 至 1 之间的数。"},
        {IDC_RATIO, "0,3", "“泊松比μr”应为 0 至 1 之间的数。"},
        {IDC_LENGTH, "", "“长度”应为一个数。"},
        {IDC_LENGTH, "nan", "“长度”应为一个数。"},
        {IDC_COUNT, "2.5", "“个数”应为一个整数。"},
        {IDC_COUNT, "1e10", "“个数”超出范围：应为 -2147483647 至 2147483647 之间的整数。"},
        // Beyond a float, which the member may be
        {IDC_LENGTH, "1e150", "“长度”超出范围：应为 -3.402823e+38 至 3.402823e+38 之间的数。"},
        {IDC_RATIO, "-1e39", "“泊松比μr”超出范围：应为 0 至 1 之间的数。"},
    };
    for (const auto& refused : cases) {
        const int result = Run([&](DialogDriver& dialog) {
            // A valid entry in another field, which must not be stored when the field under test
            // is refused.
            dialog.Type(IDC_ANGLE, "45");
            dialog.Type(refused.id, refused.text);
            dialog.Ok();
            EXPECT_TRUE(dialog.HasFocus(refused.id));
            dialog.Cancel();
        });
        EXPECT_EQ(result, IDCANCEL);
        // Taking the texts also empties the recorder for the next round.
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(refused.message));
        EXPECT_EQ(m_dialog.angle, 1);
    }
}

TEST_F(Dialog, ABlankOrGreyedFieldLeavesItsMemberAlone) {
    const int result = Run([](DialogDriver& dialog) {
        dialog.Type(IDC_ANGLE, "");
        // 7 is outside 0 to 1 and would be refused, but the click below greys the field, and a
        // greyed field is neither checked nor stored. The blank angle passes because that field
        // allows it.
        dialog.Type(IDC_RATIO, "7");
        dialog.Click(IDC_FLAG);
        dialog.Ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_dialog.angle, 1);
    EXPECT_EQ(m_dialog.ratio, 0.25);
}

TEST_F(Dialog, AHandlerThatRefreshesTheFieldsDoesNotDisturbTyping) {
    Run([](DialogDriver& dialog) {
        // Each change calls OnRatio, which writes the fields again. If 0 were written over "0.0",
        // nobody could type 0.05.
        dialog.Type(IDC_RATIO, "0.0");
        EXPECT_EQ(dialog.Text(IDC_RATIO), "0.0");
    });
}

TEST_F(Dialog, AModelessDialogGoesWhenItIsClosedOrItsParentGoes) {
    auto parent = std::make_unique<QWidget>();
    CDialog::ShowModeless(std::make_unique<SampleDialog>(parent.get()));
    CDialog::ShowModeless(std::make_unique<SampleDialog>(parent.get()));
    DialogDriver(CDialog::GetModelessDialogs().at(0)->GetWindow()).Cancel();
    // The closed dialog is deleted by a deferred event. No event loop runs here, so such events
    // are sent by hand before the children are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(parent->children().size(), 1);
    // Destroying the parent takes the second dialog with it, and the list of modeless dialogs must
    // notice.
    parent.reset();
    EXPECT_TRUE(CDialog::GetModelessDialogs().empty());
}

TEST_F(Dialog, UnattendedItIsConfirmedOrElseCancelledAsAnError) {
    const UnattendedMode unattended("/data");
    EXPECT_EQ(m_dialog.DoModal(), IDOK);
    // The folder of the proposed name gives way to the one for unattended use, and the extension
    // comes from the pattern: /elsewhere/ring becomes /data/ring.dxf.
    CFileDialog file(false, "*.dxf", "/elsewhere/ring", "");
    EXPECT_EQ(file.DoModal(), IDOK);
    EXPECT_EQ(file.GetPathName(), "/data/ring.dxf");
    EXPECT_FALSE(unattended.HasShownError());

    // Outside the range 0 to 1, so confirming is refused; with nobody to correct it the dialog is
    // cancelled and the error noted.
    m_dialog.ratio = 2;
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(unattended.HasShownError());
}

TEST(FileDialog, ANameIsCompletedInTheDefaultFolder) {
    const TempDirectory folder;
    CFileDialog::SetDefaultFolder(folder.Path());
    // The typed name has neither folder nor extension and gets both: the default folder in front
    // and .dxf behind.
    const DialogScript script([](DialogDriver& dialog) { dialog.ChooseFile("隧洞"); });
    CFileDialog file(false, "*.dxf", "AcadOu.Dxf", "Dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||");
    EXPECT_EQ(file.DoModal(), IDOK);
    EXPECT_EQ(file.GetPathName(), folder / "隧洞.dxf");
}

}  // namespace

/*
 * Checks the dialog that edits work conditions: a list of named sets of loads, one of them
 * current, in which a load is switched on or off and has a factor. Scripts work the dialog while
 * it is open, and since it edits copies, the model changes on OK. The design code in force is
 * shared by the whole program; it decides whether factors can be edited, and the fixture sets it
 * before a test and again after it.
 */
#include "module/shell/dialogs/work_condition_dialog.h"

#include "module/design/design_code.h"
#include "module/resources/strings.h"
#include "module/shell/workspace_tree.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Dlg = CDlgLoadWorkCondition;
using enum LoadType;

// The prompt opens inside the click, which returns after it has closed, so the script that answers
// it has to exist beforehand and live until the click is done.
void Rename(DialogDriver& dialog, const std::string& name) {
    const DialogScript script([&](DialogDriver& prompt) {
        prompt.Type(CDlgRenameWorkCondition::IDC_NAME, name);
        prompt.Ok();
    });
    dialog.Click(Dlg::IDC_RENAME);
}

/// Under the design code that has partial factors.
class WorkConditionDialog : public LiningHost {
protected:
    // The current code outlives the test, so the destructor sets kCodeSL2002 for whatever runs
    // next, also after a test that switched codes itself.
    WorkConditionDialog() { CDesignCode::SetCurrent(kCodeDL2004); }
    ~WorkConditionDialog() override { CDesignCode::SetCurrent(kCodeSL2002); }

    CKWLoadWorkCondition& Current() { return *Model().GetCurrentWorkCondition(); }

    std::vector<CString> Names() {
        std::vector<CString> names;
        // The number of names so far is the next index; the loop ends when the model returns null
        // past the last condition.
        while (const auto* condition = Model().GetWorkCondition(static_cast<int>(names.size()))) {
            names.push_back(condition->GetName());
        }
        return names;
    }
};

TEST_F(WorkConditionDialog, AddsRenamesAndDeletesOnCopies) {
    // Starting from 运行期, 检修期 and 施工期, the first is renamed, and an empty name is then refused
    // without a message. A condition is added and deleted, which selects 施工期. Another is added,
    // gets a seismic factor of 0.9 and becomes current; then 检修期 goes, leaving three. The second
    // addition is named 工况 5 although it is fourth in the list, so its number is not the count.
    const auto edit = [](DialogDriver& dialog) {
        dialog.Type(Dlg::IDC_ROCK_PRESSURE_FACTOR, "1.2");
        Rename(dialog, "正常运行");
        Rename(dialog, "");
        EXPECT_EQ(dialog.Text(Dlg::IDC_CURRENT_NAME), "正常运行");
        dialog.Click(Dlg::IDC_ADD);
        EXPECT_EQ(dialog.Text(Dlg::IDC_ROCK_PRESSURE_FACTOR), "1");
        dialog.Click(Dlg::IDC_DELETE);
        EXPECT_EQ(dialog.Text(Dlg::IDC_CONDITIONS), "施工期");
        dialog.Click(Dlg::IDC_ADD);
        dialog.Click(Dlg::IDC_SEISMIC);
        dialog.Type(Dlg::IDC_SEISMIC_FACTOR, "0.9");
        dialog.Click(Dlg::IDC_SET_CURRENT);
        dialog.Choose(Dlg::IDC_CONDITIONS, 1);
        dialog.Click(Dlg::IDC_DELETE);
        EXPECT_EQ(dialog.Text(Dlg::IDC_COUNT), "3");
    };
    Run(ID_WORK_CONDITIONS, edit);
    EXPECT_THAT(Names(), ElementsAre("运行期", "检修期", "施工期"));
    EXPECT_EQ(Current().GetFactor(kRockPressure), 1);
    EXPECT_FALSE(Document().IsModified());

    Run(ID_WORK_CONDITIONS, [&](DialogDriver& dialog) {
        edit(dialog);
        dialog.Ok();
    });
    EXPECT_THAT(Names(), ElementsAre("正常运行", "施工期", "工况 5"));
    EXPECT_EQ(Model().GetWorkCondition(0)->GetFactor(kRockPressure), 1.2);
    EXPECT_EQ(&Current(), Model().GetWorkCondition(2));
    EXPECT_EQ(Current().GetEntry(kSeismic), (LoadCombEntry{true, 0.9}));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
}

TEST_F(WorkConditionDialog, AsksBeforeDeletingTheCurrentOneAndKeepsTheLast) {
    Run(ID_WORK_CONDITIONS, [&](DialogDriver& dialog) {
        m_messages.Decline();
        dialog.Click(Dlg::IDC_DELETE);
        m_messages.Decline(false);
        dialog.Click(Dlg::IDC_DELETE);
        EXPECT_EQ(dialog.Text(Dlg::IDC_CURRENT_NAME), "检修期");
        dialog.Choose(Dlg::IDC_CONDITIONS, 1);
        dialog.Click(Dlg::IDC_DELETE);
        dialog.Click(Dlg::IDC_DELETE);
        dialog.Ok();
    });
    const CString question = LoadString(IDS_CONFIRM_DELETE_CURRENT_CONDITION);
    // The two questions concern the current condition, once declined and once accepted. Deleting
    // 施工期, which is not current, asks nothing, and the third message refuses to delete the last
    // one left.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(question, question, LoadString(IDS_LAST_CONDITION)));
    EXPECT_THAT(Names(), ElementsAre("检修期"));
    EXPECT_EQ(&Current(), Model().GetWorkCondition(0));
}

TEST_F(WorkConditionDialog, OneWaterLevelRulesOutTheOtherAndTheLoadFollows) {
    MakeExample();
    Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(Dlg::IDC_EX_WATER_CHECK));
        // This click switches the normal level off, which locks its factor and frees the check
        // level. Switching that on then locks the normal level in turn.
        dialog.Click(Dlg::IDC_EX_WATER);
        EXPECT_TRUE(dialog.IsReadOnly(Dlg::IDC_EX_WATER_FACTOR));
        dialog.Click(Dlg::IDC_EX_WATER_CHECK);
        EXPECT_FALSE(dialog.IsEnabled(Dlg::IDC_EX_WATER));
        dialog.Type(Dlg::IDC_EX_WATER_CHECK_FACTOR, "1.3");
        dialog.Click(Dlg::IDC_IN_WATER);
        dialog.Ok();
    });
    EXPECT_EQ(Model().GetLoad(kExWater)->GetItemText(), "校核条件下外水压力");
    EXPECT_EQ(Model().GetLoad(kExWater)->GetFactor(), 1.3);
    EXPECT_FALSE(Model().GetLoad(kInWater)->HasModelObjects());
}

TEST_F(WorkConditionDialog, AFactorOutOfRangeStopsEveryActionAndABoundIsNotReplacedSilently) {
    Run(ID_WORK_CONDITIONS, [&](DialogDriver& dialog) {
        dialog.Type(Dlg::IDC_DEAD_LOAD_FACTOR, "2.5");
        dialog.Choose(Dlg::IDC_CONDITIONS, 2);
        // Choosing another condition and pressing these three buttons make four attempts, each
        // stopped with a message. The unary plus turns the ids into int, so the braced list has
        // one element type.
        for (const int button : {+Dlg::IDC_ADD, +Dlg::IDC_SET_CURRENT, +IDOK}) dialog.Click(button);
        EXPECT_EQ(m_messages.Take().size(), 4);
        EXPECT_TRUE(dialog.HasFocus(Dlg::IDC_DEAD_LOAD_FACTOR));
        EXPECT_EQ(dialog.Text(Dlg::IDC_CONDITIONS), "运行期");
        EXPECT_EQ(dialog.Text(Dlg::IDC_COUNT), "3");

        // 2 passes the range check but is replaced by 1.0 on OK, with a message that says so.
        dialog.Type(Dlg::IDC_DEAD_LOAD_FACTOR, "2");
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("已按1.0取用")));
    EXPECT_EQ(Current().GetFactor(kDeadLoad), 1);
}

TEST_F(WorkConditionDialog, ACodeWithoutPartialFactorsShowsOnesAndKeepsTheFactorsStored) {
    ChangeCondition(Document(), {{kRockPressure, {true, 1.2}}});
    Confirm(ID_WORK_CONDITIONS);
    EXPECT_EQ(Current().GetFactor(kRockPressure), 1.2);

    CDesignCode::SetCurrent(kCodeSL2002);
    ChangeCondition(Document(), {{kSeismic, {true, 2}}});  // as a file may hold it
    Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
        for (const int factor : {Dlg::IDC_ROCK_PRESSURE_FACTOR, Dlg::IDC_SEISMIC_FACTOR}) {
            EXPECT_TRUE(dialog.IsReadOnly(factor));
            EXPECT_EQ(dialog.Text(factor), "1");
        }
        // The 1 on display must not be written back: the click takes the load out, and the stored
        // 2 stays.
        dialog.Click(Dlg::IDC_SEISMIC);
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty()) << "a factor that does not act is not replaced";
    EXPECT_EQ(Current().GetEntry(kRockPressure), (LoadCombEntry{true, 1.2}));
    EXPECT_EQ(Current().GetEntry(kSeismic), (LoadCombEntry{false, 2}));
}

TEST_F(WorkConditionDialog, OpensOnTheConditionSelectedInTheTree) {
    const HTREEITEM item = Model().GetWorkCondition(2)->GetTreeItem();
    TreeShowing(item).setCurrentIndex(item->index());
    Run(ID_VIEW_WORK_CONDITION, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Dlg::IDC_CONDITIONS), "施工期");
        EXPECT_TRUE(dialog.IsChecked(Dlg::IDC_GROUTING));
        dialog.Ok();
    });
    EXPECT_EQ(Current().GetName(), "运行期");
}

TEST_F(WorkConditionDialog, RepairsConditionsThatItCouldNotHaveMade) {
    ChangeCondition(Document(), {{kGroundSpring, {false, 1}}, {kDeadLoad, {false, 1}}, {kInWaterCheck, {true, 1}}});
    Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(Dlg::IDC_GROUND_SPRING));
        dialog.Click(Dlg::IDC_IN_WATER_CHECK);
        dialog.Ok();
    });
    // The one message is about the springs; the dead load is put back with no notice of its own.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_CONDITION_NEEDS_SPRINGS)));
    EXPECT_TRUE(Current().IsIncluded(kGroundSpring) && Current().IsIncluded(kDeadLoad));

    Model().RemoveAllWorkConditions();
    // With the list empty, confirming reports the bad current condition and leaves the model with
    // a first condition that is current.
    Confirm(ID_WORK_CONDITIONS);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_BAD_CURRENT_CONDITION)));
    EXPECT_EQ(&Current(), Model().GetWorkCondition(0));
}

}  // namespace

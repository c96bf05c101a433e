/*
 * Drives the modeless reinforcement dialog through its window as a user would, and checks the
 * figures, verdicts, enabled state and highlighting that result. A test sets up the model and the
 * design code, opens the dialog by its command, types or chooses values, and reads the
 * recalculated fields straight back. The detail dialogs and parameter sheets are run by scripts
 * handed over together with the click or command that opens them. The expected steel areas come
 * from a hand formula, so they don't depend on the design code classes under test.
 */
#include "module/shell/dialogs/reinforcement_dialog.h"

#include "module/design/pages/code_select_dialog.h"
#include "module/design/pages/parameter_pages.h"
#include "module/shell/dialogs/material_sheet.h"
#include "module/shell/dialogs/mesh_control_dialog.h"
#include "module/shell/dialogs/reinforcement_detail_dialogs.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using D = CDlgPosSectionPeijin;

// The values are positions in the dialog's list of extremes, so their order must match that list.
// They start at 1; the list shows "－－－－" when an element was chosen by hand instead.
enum ExtremeItem { kLargestN = 1, kSmallestN, kLargestM, kSmallestM };

// Pure bending by 50 kN·m, b = 1000 mm and h0 = 265 mm: As = fc·b·x/fy with x = h0 − √(h0² − 2·Md/(fc·b)).
constexpr double kSteelSL = 884.9;  // Md = 75 kN·m, fc = 140/10.2, fy = 3400/10.2
// x = 265 − √(70225 − 9600) = 18.78 mm, and 12.5 · 1000 · 18.78 / 310 gives 757.2 mm².
constexpr double kSteelDL = 757.2;  // Md = 60 kN·m, fc = 12.5, fy = 310

class Reinforcement : public LiningHost {
protected:
    DialogDriver Open() {
        Run(ID_REINFORCEMENT);
        return DialogDriver(CDialog::GetModelessDialogs().at(0)->GetWindow());
    }

    // The script must exist before the click, because the detail dialog opens and is driven while
    // the click is still running. It stays installed until the click returns.
    static void Click(DialogDriver& dialog, int button, std::function<void(DialogDriver&)> script) {
        const DialogScript running(std::move(script));
        dialog.Click(button);
    }

    // Builds the names in the form that the element list shows, so that a result can be compared
    // with the text of the list directly.
    std::vector<CString> Highlighted() {
        std::vector<CString> names;
        for (const CKWElement* element : Document().GetObjects<CKWElement>()) {
            if (element->IsHighlighted()) names.push_back(Format("单元%d", element->GetEleNum()));
        }
        return names;
    }

    // SelectSL and SelectDL return the code they select, so that a test can go on to set its
    // parameters. Tests that select none expect the SL figures.
    DefaultCodes m_codes;
};

TEST_F(Reinforcement, WithThreeRingsTheExtremesAreThoseOfTheHighlightedRingB) {
    Model().m_controlParams = {.IRIN = RingAssembly::kStaggeredABA, .DALF = 1};
    SolveExample();
    DialogDriver dialog = Open();
    const struct {
        ExtremeItem item;
        int field;
        double force;
    } cases[] = {{kLargestN, D::IDC_AXIAL_FORCE, 156.6},
                 {kSmallestN, D::IDC_AXIAL_FORCE, 29.0},
                 {kLargestM, D::IDC_MOMENT, 35.5},
                 {kSmallestM, D::IDC_MOMENT, -32.0}};
    for (const auto& [item, field, force] : cases) {
        dialog.Choose(D::IDC_EXTREME, item);
        // The tolerance is one percent of the magnitude. Without the absolute value, the −32.0
        // case would have a negative tolerance and could not pass.
        EXPECT_NEAR(dialog.Number(field), force, 0.01 * std::abs(force));
        // Matching a single name also proves that the highlight of the previous choice was taken
        // away.
        EXPECT_THAT(Highlighted(), ElementsAre(dialog.Text(D::IDC_ELEMENTS)));
    }
    // The list counts from 0, so item 9 is element 10. Its forces are looked up through ring B,
    // since with three rings its place in the results need not be 9.
    dialog.Choose(D::IDC_ELEMENTS, 9);
    const CBeamFEMPost& results = *Document().GetResults();
    EXPECT_NEAR(dialog.Number(D::IDC_MOMENT), results.GetEndForces().at(results.FindElementOfRingB(10)).Mi, 1e-4);
    EXPECT_EQ(dialog.Text(D::IDC_EXTREME), "－－－－");

    dialog.Cancel();
    // The closed dialog's window is deleted by a posted event, and no event loop runs here to
    // deliver it. The highlight is checked after that deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST_F(Reinforcement, TheDetailsShowTheFiguresBehindTheVerdicts) {
    m_codes.SelectSL().SetAllowedCrackWidth(0.25);
    DialogDriver dialog = Open();
    EXPECT_EQ(dialog.Text(D::IDC_TENSION_VERDICT), "---");
    Click(dialog, D::IDC_PEIJIN_DETAIL, [](DialogDriver& detail) {
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_TENSION_RATIO), "0.00");
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_COMPRESSION_RATIO), "0.00");
        // With no forces typed the minimum is 0.4; the bending moment typed below brings it to
        // 0.2.
        EXPECT_EQ(detail.Number(CDlgPeijinDetail::IDC_MIN_COMPRESSION_RATIO), 0.4);
    });
    dialog.Type(D::IDC_MOMENT, "50");
    EXPECT_NEAR(dialog.Number(D::IDC_TENSION_STEEL), kSteelSL, 0.1);
    EXPECT_EQ(dialog.Text(D::IDC_TENSION_VERDICT), "满足");
    EXPECT_EQ(dialog.Text(D::IDC_RESISTANCE_VERDICT), "不满足");
    EXPECT_EQ(dialog.Text(D::IDC_WIDTH_VERDICT), "满足");

    Click(dialog, D::IDC_PEIJIN_DETAIL, [](DialogDriver& detail) {
        // In percent of b·h0: 884.9 / (1000 · 265) = 0.334 %.
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_TENSION_RATIO), "0.33");
        EXPECT_EQ(detail.Number(CDlgPeijinDetail::IDC_MIN_TENSION_RATIO), 0.1);
        EXPECT_EQ(detail.Number(CDlgPeijinDetail::IDC_MIN_COMPRESSION_RATIO), 0.2);
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_BENDING_COEFFICIENT), "1.000");
    });
    Click(dialog, D::IDC_CHECK_DETAIL, [](DialogDriver& detail) {
        // The load checked is 1.1 times the typed moment: 1.1 · 50 = 55.
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_LOAD), "55.00");
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_LOAD_UNIT), "kN.m");
        EXPECT_NEAR(detail.Number(CDlgCheckDetail::IDC_PLASTIC_COEFFICIENT), 1.55 * 1.07, 0.001);
        // 0.218 lies under the 0.25 set at the start, which is why the width verdict above is
        // positive.
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_WIDTH), "0.218");
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_ALLOWED_WIDTH), "0.25");
    });

    m_codes.SelectDL().SetEnvironmentClass(3);
    dialog.Type(D::IDC_AXIAL_FORCE, "100");
    Click(dialog, D::IDC_CHECK_DETAIL, [](DialogDriver& detail) {
        // With an axial force beside the moment the resistance is a force, so the unit is no
        // longer kN.m. The coefficient below is 1.55 · 1.1 = 1.705, where the other code gave 1.55
        // · 1.07.
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_RESISTANCE_UNIT), "kN");
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_PLASTIC_COEFFICIENT), "1.705");
        EXPECT_EQ(detail.Text(CDlgCheckDetail::IDC_ALLOWED_WIDTH), "0.10");
    });
}

TEST_F(Reinforcement, TheDetailsMarkSteelThatTheSectionsEquilibriumRaised) {
    m_codes.SelectDL();
    DialogDriver dialog = Open();
    dialog.Type(D::IDC_SECTION_HEIGHT, "150");
    dialog.Type(D::IDC_AXIAL_FORCE, "2000");
    Click(dialog, D::IDC_PEIJIN_DETAIL, [](DialogDriver& detail) {
        // Pure compression gets this area directly, hence no star: 1.2 · 2000 kN is 2.4e6 N, the
        // concrete carries 12.5 · 1000 · 150 = 1.875e6 N, and the remaining 525000 N over 2 · 310
        // is 846.77.
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_TENSION_STEEL), "846.77");
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_RAISED_NOTE), "");
    });

    // The formulas give 571 a face, which carries 92.9 %; the squash load needs (2.4e6 − 1.875e6)/(2·310).
    dialog.Type(D::IDC_MOMENT, "0.000001");
    // The tiny moment is enough to leave the case of pure compression. The areas come out the
    // same, but now by raising what the formulas gave, so both carry the star and the note
    // appears.
    Click(dialog, D::IDC_PEIJIN_DETAIL, [](DialogDriver& detail) {
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_TENSION_STEEL), "846.77*");
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_COMPRESSION_STEEL), "846.77*");
        EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_RAISED_NOTE), "* 按截面平衡校核增配钢筋。");
    });
}

TEST_F(Reinforcement, InputsThatGiveNoDesignLeaveTheLastOneGreyed) {
    DialogDriver dialog = Open();
    dialog.Type(D::IDC_MOMENT, "50");
    const struct {
        int field;
        const char* text;
        const char* message;
        bool takesFocus;
    } cases[] = {
        {D::IDC_SECTION_WIDTH, "0", "截面宽度为零", true},
        {D::IDC_SECTION_HEIGHT, "0", "截面高度为零", true},
        {D::IDC_SECTION_HEIGHT, "70", "保护层厚度太大", false},
        {D::IDC_MOMENT, "20000", "受压钢筋配筋率计算值大于或等于100%", false},
        {D::IDC_AXIAL_FORCE, "1e999", "应为一个数", true},
    };
    for (const auto& [field, text, message, takesFocus] : cases) {
        SCOPED_TRACE(message);
        // Kept so that the field can be put back afterwards; each case then starts from a valid
        // design.
        const std::string before = dialog.Text(field);
        dialog.Type(field, text);
        EXPECT_THAT(m_messages.TakeTexts(), testing::Contains(HasSubstr(message)));
        // Focus is asserted just for the cases that expect it; for the others nothing is claimed
        // about where it goes.
        EXPECT_TRUE(!takesFocus || dialog.HasFocus(field));
        EXPECT_NEAR(dialog.Number(D::IDC_TENSION_STEEL), kSteelSL, 0.1);
        // Fails if either control is still enabled: the old area stays readable but greyed, and
        // its details can't be opened.
        EXPECT_FALSE(dialog.IsEnabled(D::IDC_TENSION_STEEL) || dialog.IsEnabled(D::IDC_CHECK_DETAIL));
        dialog.Type(field, before);
        EXPECT_TRUE(dialog.IsEnabled(D::IDC_TENSION_STEEL));
    }
}

TEST_F(Reinforcement, ASectionThatBucklesShowsNoSteelAndNoCrackVerdict) {
    m_codes.SelectSL().SetComputedLength(80);
    DialogDriver dialog = Open();
    dialog.Type(D::IDC_AXIAL_FORCE, "1000");
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("纵向弯曲系数ψ小于零")));
    // The steel verdict is a definite failure, while the figures and the other verdicts, which
    // would need a steel area, show dashes.
    EXPECT_EQ(dialog.Text(D::IDC_TENSION_VERDICT), "不满足");
    for (const int id :
         {D::IDC_TENSION_STEEL, D::IDC_COMPRESSION_STEEL, D::IDC_RESISTANCE_VERDICT, D::IDC_WIDTH_VERDICT})
        EXPECT_EQ(dialog.Text(id), "---") << id;
    Click(dialog, D::IDC_PEIJIN_DETAIL,
          [](DialogDriver& detail) { EXPECT_EQ(detail.Text(CDlgPeijinDetail::IDC_TENSION_STEEL), "---"); });
}

TEST_F(Reinforcement, ItFollowsTheCodeAndItsParameters) {
    DialogDriver dialog = Open();
    dialog.Type(D::IDC_MOMENT, "50");
    Run(ID_CODE_SELECT, [](DialogDriver& selection) {
        selection.Choose(CDlgCodeSelect::IDC_DESIGN_CODE, 1);
        selection.Ok();
    });
    // The open dialog recalculates without any input of its own: 50 · 1.2 = 60 kN·m, the moment
    // behind kSteelDL.
    EXPECT_NEAR(dialog.Number(D::IDC_TENSION_STEEL), kSteelDL, 0.1);

    dialog.Type(D::IDC_MOMENT, "40");
    Click(dialog, D::IDC_EDIT_PARAMETERS, [](DialogDriver& sheet) {
        // The field typed into next belongs to this page, so the page is selected first. With the
        // factor at 1.5, 40 · 1.5 is again 60 kN·m and the same area results.
        sheet.SelectPage(1);
        sheet.Type(CDlgDL04ParameterSet::IDC_STRUCTURE_FACTOR, "1.5");
        sheet.Ok();
    });
    EXPECT_NEAR(dialog.Number(D::IDC_TENSION_STEEL), kSteelDL, 0.1);
}

TEST_F(Reinforcement, ItFollowsItsDocumentAndGoesWithIt) {
    MakeExample();
    DialogDriver dialog = Open();
    dialog.Choose(D::IDC_ELEMENTS, 111);
    // There are no results yet, so choosing an extreme must leave the selection at item 111, which
    // is element 112.
    dialog.Choose(D::IDC_EXTREME, kLargestM);
    EXPECT_THAT(Highlighted(), ElementsAre("单元112"));
    dialog.Type(D::IDC_MOMENT, "50");
    Run(ID_SHOW_NODES);
    // A command that merely changes the view must not overwrite a typed force.
    EXPECT_EQ(dialog.Number(D::IDC_MOMENT), 50);

    Run(ID_EDIT_MATERIALS, [](DialogDriver& sheet) {
        sheet.Type(CMatSegmentPP2::IDC_THICKNESS, "0.35");
        sheet.Ok();
    });
    // The sheet takes metres, the dialog shows millimetres.
    EXPECT_EQ(dialog.Number(D::IDC_SECTION_HEIGHT), 350);

    Run(ID_ANALYSE);
    EXPECT_NEAR(dialog.Number(D::IDC_AXIAL_FORCE), Document().GetResults()->GetEndForces().at(111).Ni, 1e-3);

    Run(ID_GENERATE_MESH, [](DialogDriver& mesh) {
        mesh.Type(CDlgMeshControl::IDC_DIVISION_COUNT, "3");
        mesh.Ok();
    });
    // The new mesh has 72 elements, so element 112 is gone and the selection falls back to the
    // first. The results went with the old mesh, hence the zero force and steel.
    EXPECT_EQ(dialog.Items(D::IDC_ELEMENTS).size(), 72);
    EXPECT_THAT(Highlighted(), ElementsAre("单元1"));
    EXPECT_EQ(dialog.Number(D::IDC_AXIAL_FORCE), 0);
    EXPECT_EQ(dialog.Number(D::IDC_TENSION_STEEL), 0);
    EXPECT_EQ(dialog.Text(D::IDC_TENSION_VERDICT), "---");

    // Saved first, so that closing has no unsaved changes to ask about.
    Run(ID_FILE_SAVE);
    Run(ID_FILE_CLOSE);
    EXPECT_THAT(CDialog::GetModelessDialogs(), IsEmpty());
}

}  // namespace

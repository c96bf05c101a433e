/*
 * Drives the parameter sheets of both design codes, and the dialog that chooses between them,
 * through scripts that act as the user. A script types, clicks and turns pages while the sheet is
 * open, and the tests then read the code object to see what was kept. Sheets show covers and
 * lengths in millimetres while the codes hold metres, so expected values differ by a factor of
 * 1000. A script that ends without Ok leaves the code as it was.
 */
#include "module/design/pages/code_sheets.h"

#include <gmock/gmock.h>

#include "module/design/pages/code_select_dialog.h"
#include "tests/support/default_codes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These values are handed to SelectPage and compared with CurrentPage, so their order has to stay
// that of the pages in the sheet.
enum Page { kMaterials, kParameters, kCracks };

// Compared as a whole, unlike the refusals below, which are matched by a part of their text.
const CString kWidthChanged = "注意：最大裂缝宽度的允许值已改动！";

// Keeps the order of the ids, so that ElementsAre can compare by position.
std::vector<double> Numbers(const DialogDriver& sheet, std::initializer_list<int> ids) {
    std::vector<double> numbers;
    for (const int id : ids) numbers.push_back(sheet.Number(id));
    return numbers;
}

class CodeSheets : public testing::Test {
protected:
    // Opens the sheet of the code and runs the script on the given page. The page is turned before
    // the script starts, so the script can use that page's controls at once.
    static void Edit(CDesignCode& code, Page page, const std::function<void(DialogDriver&)>& script) {
        // A named local, because the script has to be alive while EditParameters runs the sheet.
        const DialogScript running([&](DialogDriver& sheet) {
            sheet.SelectPage(page);
            script(sheet);
        });
        code.EditParameters();
    }

    // TakeTexts also empties the recorder, so a second call sees only the messages that came after
    // the first.
    MessageRecorder m_messages;
    // Googletest builds a new fixture for each test, so both codes start from their defaults and
    // no edit reaches the next test.
    CDesignCodeSL2002 m_sl;
    CDesignCodeDL2004 m_dl;
};

TEST_F(CodeSheets, ConfirmingEveryPageAsItOpensChangesNothing) {
    // None of these is what the tables would propose, and the cover does not survive a trip through millimetres.
    const double cover = 0.1 / 3;
    m_sl.SetStrengthFactors({1.9, 2.1});
    // The element type is spelled out because &m_sl and &m_dl are pointers of different types,
    // from which a plain braced list could not deduce one.
    for (CDesignCode* code : std::initializer_list<CDesignCode*>{&m_sl, &m_dl}) {
        code->SetCovers({cover, 0.05});
        code->SetAllowedCrackWidth(0.12);
        const CString materials = code->GetConcreteGrade() + code->GetSteelClass();
        Edit(*code, kParameters, [](DialogDriver& sheet) {
            sheet.SelectPage(kCracks);
            sheet.Ok();
            // A refused OK would leave the sheet open, so this proves that the untouched values
            // were accepted.
            EXPECT_FALSE(sheet.IsOpen());
        });
        EXPECT_EQ(code->GetConcreteGrade() + code->GetSteelClass(), materials);
        EXPECT_EQ(code->GetCovers().a, cover);
        EXPECT_EQ(code->GetStoredCrackWidth(), 0.12);
    }
    EXPECT_EQ(m_sl.GetStoredStrengthFactors().tension, 1.9);
    // The stored width of 0.12 is not the table's, yet merely opening the cracks page must not
    // count as a change and announce one.
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
}

TEST_F(CodeSheets, SLMaterialsShowTheirTableRows) {
    using P = CDialogMaterialSet;
    // Keys without a row make the sheet show grade 200 and class Ⅱ steel, whereas
    // GetCurrentConcrete and GetCurrentSteel fall back to grade 75 and class Ⅰ.
    m_sl.SetConcreteGrade("no grade");
    m_sl.SetSteelClass("no class");
    Edit(m_sl, kMaterials, [](DialogDriver& sheet) {
        EXPECT_EQ(sheet.Title(), "规范参数设置(SDJ20-78, SL279-2002)");
        EXPECT_EQ(sheet.Text(P::IDC_CONCRETE), "200");
        EXPECT_EQ(sheet.Text(P::IDC_STEEL), "Ⅱ级钢筋(直径＜28mm)");
        sheet.Type(P::IDC_BAR_DIAMETER, "22");
        sheet.Click(P::IDC_COLD_DRAWN_WIRE);
        // The index counts from zero in the order of EnumConcreteGrades: 75, 100, 150, 200, 250,
        // 300, so 5 is grade 300.
        sheet.Choose(P::IDC_CONCRETE, 5);
        sheet.Choose(P::IDC_STEEL, 5);
        EXPECT_THAT(Numbers(sheet, {P::IDC_RA, P::IDC_RW, P::IDC_RT, P::IDC_RF, P::IDC_EH}),
                    ElementsAre(175, 220, 17.5, 21, 300000));
        EXPECT_THAT(Numbers(sheet, {P::IDC_RG, P::IDC_RG2, P::IDC_EG}), ElementsAre(2800, 2400, 2100000));
        sheet.SelectPage(kCracks);
        // The bar type clicked on the materials page already shows here, before OK has stored
        // anything.
        EXPECT_EQ(sheet.Number(CDialogAntiCrackParameter::IDC_BAR_TYPE_FACTOR), 1.25);
        sheet.Ok();
    });
    EXPECT_EQ(m_sl.GetConcreteGrade(), "300");
    EXPECT_EQ(m_sl.GetSteelClass(), "HDfirst");
    EXPECT_EQ(m_sl.GetBarDiameter(), 22);
}

TEST_F(CodeSheets, DLMaterialsShowTheirTableRows) {
    using P = CDlgDL04MaterialSet;
    // The lower-case key still finds the row of C60.
    m_dl.SetConcreteGrade("c60");
    Edit(m_dl, kMaterials, [](DialogDriver& sheet) {
        EXPECT_THAT(Numbers(sheet, {P::IDC_FC, P::IDC_FT, P::IDC_FCK, P::IDC_FTK, P::IDC_EC}),
                    ElementsAre(26.5, 2.2, 36, 2.95, 36000));
        sheet.Choose(P::IDC_STEEL, 14);
        EXPECT_THAT(Numbers(sheet, {P::IDC_FY, P::IDC_FY2, P::IDC_ES}), ElementsAre(1000, 400, 200000));
        sheet.Click(P::IDC_PLAIN_BARS);
        sheet.Ok();
    });
    EXPECT_EQ(m_dl.GetSteelClass(), "HT45Cr");
    EXPECT_EQ(m_dl.GetBarTypeFactor(), 1.4);
}

TEST_F(CodeSheets, SLGradeAndCombinationProposeTheFactorsAndOnlyOKKeepsThem) {
    using P = CDialogParameterSet;
    // Run twice, first without OK and then with it, so that the same edits show both outcomes.
    const auto edit = [](DialogDriver& sheet) {
        sheet.Type(P::IDC_COMPUTED_LENGTH, "x");  // A fault elsewhere must not leave the old grade's factors.
        // Grade 0 proposes 1.65 and 1.7. The special combination clicked below lowers them to 1.45
        // and 1.55, the pair expected at the end.
        sheet.Choose(P::IDC_BUILDING_GRADE, 0);
        EXPECT_THAT(Numbers(sheet, {P::IDC_TENSION_FACTOR, P::IDC_COMPRESSION_FACTOR}), ElementsAre(1.65, 1.7));
        sheet.Click(P::IDC_SPECIAL);
        sheet.Type(P::IDC_COMPUTED_LENGTH, "2500");
        sheet.Type(P::IDC_TENSION_COVER, "50");
        sheet.Type(P::IDC_COMPRESSION_COVER, "40");
        sheet.Click(P::IDC_ASYMMETRIC);
        // Turning the page makes the sheet accept the parameters page, which still must not write
        // them to the code.
        sheet.SelectPage(kMaterials);
    };
    Edit(m_sl, kParameters, edit);
    // The first run ended without OK, so the default factors and grade are still there.
    EXPECT_EQ(m_sl.GetStoredStrengthFactors().tension, 1.5);
    EXPECT_EQ(m_sl.GetBuildingGrade(), 2);

    Edit(m_sl, kParameters, [&](DialogDriver& sheet) {
        edit(sheet);
        sheet.Ok();
    });
    const auto [tension, compression] = m_sl.GetStoredStrengthFactors();
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces. The typed 50, 40 and 2500 mm come back as 0.05, 0.04 and 2.5 m.
    EXPECT_THAT((std::array{tension, compression, m_sl.GetCovers().a, m_sl.GetCovers().a2, m_sl.GetComputedLength()}),
                ElementsAre(1.45, 1.55, 0.05, 0.04, 2.5));
    EXPECT_EQ(m_sl.GetLayout(), Layout::kAsymmetric);
}

TEST_F(CodeSheets, SLSafetyFactorsBelowOneKeepTheirPage) {
    const struct {
        Page page;
        int id;
        const char* message;
    } cases[] = {
        {kParameters, CDialogParameterSet::IDC_TENSION_FACTOR, "轴心受拉、受弯、偏心受拉构件的强度"},
        {kParameters, CDialogParameterSet::IDC_COMPRESSION_FACTOR, "轴心受压、偏心受压构件的强度"},
        {kCracks, CDialogAntiCrackParameter::IDC_TENSION_FACTOR, "轴心受拉、小偏心受拉构件的抗裂"},
        {kCracks, CDialogAntiCrackParameter::IDC_BENDING_FACTOR, "受弯、偏心受压、大偏心受拉构件的抗裂"},
    };
    for (const auto& refused : cases) {
        Edit(m_sl, refused.page, [&](DialogDriver& sheet) {
            sheet.Type(refused.id, "0.9");
            // Both ways off the page are tried, turning to another page and OK. Each is refused,
            // with the focus put back on the faulty field.
            sheet.SelectPage(kMaterials);
            sheet.Ok();
            EXPECT_EQ(sheet.CurrentPage(), refused.page);
            EXPECT_TRUE(sheet.HasFocus(refused.id));
            // Exactly 1 is the smallest factor accepted.
            sheet.Type(refused.id, "1");
            sheet.Ok();
        });
        // One message for the page turn and one for OK. Taking them here also leaves the recorder
        // empty for the next case.
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr(refused.message), HasSubstr(refused.message)));
    }
    EXPECT_EQ(m_sl.GetCrackResistFactors().bending, 1);
}

TEST_F(CodeSheets, SLExposureSetsTheAllowedWidthAndEachChangeIsToldOnce) {
    using P = CDialogAntiCrackParameter;
    Edit(m_sl, kCracks, [&](DialogDriver& sheet) {
        sheet.Click(P::IDC_CHANGING_LEVEL);
        EXPECT_EQ(sheet.Number(P::IDC_ALLOWED_WIDTH), 0.25);
        sheet.Click(P::IDC_AGGRESSIVE_WATER);
        EXPECT_EQ(sheet.Number(P::IDC_ALLOWED_WIDTH), 0.15);
        sheet.Click(P::IDC_MANY_FROSTS);
        // Three clicks give two messages, because the frost choice does not alter the width
        // already lowered to 0.15.
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(kWidthChanged, kWidthChanged));
        sheet.Type(P::IDC_ALLOWED_WIDTH, "0.1");
        sheet.Type(P::IDC_GAMMA, "1.4");
        sheet.Ok();
    });
    // The typed width is told once, and the new gamma adds no message of its own.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(kWidthChanged));
    EXPECT_EQ(m_sl.GetStoredCrackWidth(), 0.1);
    EXPECT_EQ(m_sl.GetGamma(), 1.4);
    EXPECT_EQ(m_sl.GetCrackLimitSelectors().freezeThaw, 1);
}

TEST_F(CodeSheets, DLParametersFollowTheirTables) {
    using P = CDlgDL04ParameterSet;
    using C = CDlgDL04AntiCrackParament;
    Edit(m_dl, kParameters, [](DialogDriver& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(P::IDC_SAFETY_CLASS));
        EXPECT_EQ(sheet.Text(P::IDC_SAFETY_CLASS), "Ⅱ级");
        // The safety class cannot be edited and follows the grade: MapSafetyClass turns grade 3
        // into 2, counted from zero, which is shown as Ⅲ.
        sheet.Choose(P::IDC_BUILDING_GRADE, 3);
        EXPECT_EQ(sheet.Text(P::IDC_SAFETY_CLASS), "Ⅲ级");
        sheet.Type(P::IDC_CRACK_COVER_2, "60");
        sheet.Type(P::IDC_STRUCTURE_FACTOR, "1.3");

        sheet.SelectPage(kCracks);
        sheet.Choose(C::IDC_ENVIRONMENT, 3);
        EXPECT_THAT(Numbers(sheet, {C::IDC_ALLOWED_WIDTH, C::IDC_ALPHA_CT}), ElementsAre(0.1, 0.7));
        // Environment and combination together pick the limit, so the short-term choice raises 0.1
        // to 0.15 in the same environment.
        sheet.Click(C::IDC_SHORT_TERM);
        EXPECT_THAT(Numbers(sheet, {C::IDC_ALLOWED_WIDTH, C::IDC_ALPHA_CT}), ElementsAre(0.15, 0.85));
        sheet.Type(C::IDC_GAMMA_M, "1.5");
        sheet.Ok();
    });
    // The first crack cover was not typed and keeps its default of 0.035 m. The stored width
    // follows the table's proposal.
    EXPECT_THAT((std::array{m_dl.GetCrackCovers().a1, m_dl.GetCrackCovers().a2, m_dl.GetStructureFactor(),
                            m_dl.GetGammaM(), m_dl.GetCrackWidthLimit(), m_dl.GetStoredCrackWidth()}),
                ElementsAre(0.035, 0.06, 1.3, 1.5, 0.15, 0.15));
    EXPECT_EQ(m_dl.GetBuildingGrade(), 3);
}

TEST(CodeSelection, CancelBringsBackTheCodeButKeepsConfirmedParameters) {
    using D = CDlgCodeSelect;
    const DefaultCodes codes;
    // Cancel has to restore the DL code whether the last choice in the dialog was SL (0) or DL
    // itself (1).
    for (const int lastChoice : {0, 1}) {
        const CDesignCode& sl = codes.SelectSL();
        codes.SelectDL();
        const DialogScript selection([&](DialogDriver& dialog) {
            EXPECT_THAT(dialog.Text(D::IDC_REINFORCEMENT_CODE), HasSubstr("DLT5057"));
            dialog.Choose(D::IDC_DESIGN_CODE, 0);
            EXPECT_THAT(dialog.Text(D::IDC_REINFORCEMENT_CODE), HasSubstr("SDJ20-78"));
            // Set up inside the outer script, since the sheet opens within the click below, while
            // the selection dialog is still open.
            const DialogScript parameters([](DialogDriver& sheet) {
                sheet.Type(CDialogMaterialSet::IDC_BAR_DIAMETER, "25");
                sheet.Ok();
            });
            dialog.Click(D::IDC_EDIT_PARAMETERS);
            dialog.Choose(D::IDC_DESIGN_CODE, lastChoice);
        });
        // The script never presses OK, so the dialog ends as cancelled.
        EXPECT_EQ(CDlgCodeSelect().DoModal(), IDCANCEL);
        EXPECT_EQ(CDesignCode::GetCurrent().GetCodeName(), kCodeDL2004);
        // The sheet had its own OK, which the cancelled selection does not undo.
        EXPECT_EQ(sl.GetBarDiameter(), 25);
    }
}

}  // namespace

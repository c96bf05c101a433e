// Partial factors act under a design code that uses them and under no other, while the document keeps those it holds.

#include "module/design/pages/code_select_dialog.h"
#include "module/model/loads/ex_water_pressure.h"
#include "module/shell/dialogs/material_sheet.h"
#include "module/shell/dialogs/water_pressure_dialogs.h"
#include "module/shell/dialogs/work_condition_dialog.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"
#include "tests/support/report_capture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum LoadType;
using Dlg = CDlgLoadWorkCondition;

constexpr double kFactor = 1.2;

ForceRange Scaled(ForceRange range, double factor) { return {range.min * factor, range.max * factor}; }

class PartialFactors : public LiningHost {
protected:
    void ChooseCode(int index) {
        Run(ID_CODE_SELECT, [index](DialogDriver& dialog) {
            dialog.Choose(CDlgCodeSelect::IDC_DESIGN_CODE, index);
            dialog.Ok();
        });
    }
    void ChooseDL() { ChooseCode(1); }
    void ChooseSL() { ChooseCode(0); }

    /// The example's loads and the lining's weight, each with `kFactor` typed in 设置工况 under DL.
    void FactorEveryLoad() {
        ChooseDL();
        Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
            for (const int factor :
                 {Dlg::IDC_DEAD_LOAD_FACTOR, Dlg::IDC_ROCK_PRESSURE_FACTOR, Dlg::IDC_GROUND_SPRING_FACTOR,
                  Dlg::IDC_IN_WATER_FACTOR, Dlg::IDC_EX_WATER_FACTOR}) {
                dialog.Type(factor, Format("%g", kFactor));
            }
            dialog.Ok();
        });
    }

    static void Solve(CQZInterPellunSTDoc& doc, MessageRecorder& messages) {
        doc.OnCommand(ID_ANALYSE);
        ASSERT_THAT(messages.TakeTexts(), ElementsAre("计算完成！"));
    }

    /// Whether the forces of `doc` are the example's times `factor`. The ground springs take every load times the
    /// same factor in the same contact, so every force scales with it.
    static testing::AssertionResult AreTheExamplesTimes(const CQZInterPellunSTDoc& doc, double factor) {
        testing::AssertionResult axial = Agrees(RangeOf(doc, ForceComponent::kAxial), Scaled(kExampleAxial, factor));
        if (!axial) return axial << " (N)";
        return Agrees(RangeOf(doc, ForceComponent::kMoment), Scaled(kExampleMoment, factor)) << " (M)";
    }

    /// The greatest external water pressure, at the invert: 0.25 · 9.8 kPa · 3.5 m of head, times the factor that
    /// acts.
    static double InvertWaterPressure(const CQZInterPellunSTDoc& doc) {
        const auto forces = doc.GetModel().GetLoad(kExWater)->GetEdgeForces();
        return std::ranges::max(forces, {}, &CKWBndFrc::GetIntensity)->GetIntensity();
    }

    CKWLoadWorkCondition& Current() { return *Model().GetCurrentWorkCondition(); }

    /// The model chapter's section 1.4.
    std::vector<CString> ConditionLines() {
        ReportCapture report;
        Model().WriteReport(report.Pen());
        std::vector<CString> lines = report.Lines();
        lines.erase(lines.begin(), std::ranges::find(lines, "1.4 工况和荷载组合"));
        return lines;
    }

    DefaultCodes m_codes;
};

TEST_F(PartialFactors, ActUnderTheDLCodeAndUnderTheSLCodeNot) {
    MakeExample();
    FactorEveryLoad();
    Solve(Document(), m_messages);
    EXPECT_TRUE(AreTheExamplesTimes(Document(), kFactor));
    EXPECT_NEAR(InvertWaterPressure(Document()), kFactor * 0.25 * 9.8 * 3.5, 1e-9);
    ASSERT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));

    CQZInterPellunSTDoc other;  // The code belongs to the program, and so to every document.
    BuildExampleRing(other);
    ChangeCondition(other, {{kExWater, {true, kFactor}}});
    EXPECT_NEAR(InvertWaterPressure(other), kFactor * 0.25 * 9.8 * 3.5, 1e-9);

    ChooseSL();
    EXPECT_TRUE(Document().HasOutdatedResults()) << "the drawn loads follow the code at once";
    EXPECT_NEAR(InvertWaterPressure(other), 0.25 * 9.8 * 3.5, 1e-9);
    EXPECT_NEAR(InvertWaterPressure(Document()), 0.25 * 9.8 * 3.5, 1e-9);
    Solve(Document(), m_messages);
    EXPECT_TRUE(AreTheExamplesTimes(Document(), 1));

    // The dialogs show the factors that act; the document still holds the others.
    Run(ID_EX_WATER_PRESSURE,
        [](DialogDriver& dialog) { EXPECT_EQ(dialog.Text(CDlgExWaterPressure::IDC_FACTOR), "1"); });
    Run(ID_EDIT_MATERIALS,
        [](DialogDriver& sheet) { EXPECT_EQ(sheet.Text(CMatSegmentPP2::IDC_DEAD_LOAD_FACTOR), "1"); });
    for (const LoadType type : {kRockPressure, kDeadLoad, kExWater})
        EXPECT_EQ(Current().GetEntry(type).factor, kFactor);

    ChooseDL();
    EXPECT_TRUE(Document().HasOutdatedResults());
    Solve(Document(), m_messages);
    EXPECT_TRUE(AreTheExamplesTimes(Document(), kFactor));
}

TEST_F(PartialFactors, AFileKeepsThemUnderEitherCode) {
    MakeExample();
    FactorEveryLoad();
    ASSERT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));

    // Saved under DL, opened and saved under SL, opened under DL.
    CDesignCode::SetCurrent(kCodeSL2002);
    {
        CQZInterPellunSTDoc underSL;
        ASSERT_TRUE(underSL.OnOpenDocument(m_folder / "ring.vqs"));
        EXPECT_NEAR(InvertWaterPressure(underSL), 0.25 * 9.8 * 3.5, 1e-9);
        Solve(underSL, m_messages);
        EXPECT_TRUE(AreTheExamplesTimes(underSL, 1));
        const BeamAnalysisInput input = [&] {
            BeamAnalysisInput prepared;
            underSL.GetModel().PrepareAnalysisInput(prepared);
            return prepared;
        }();
        EXPECT_EQ(input.segmentJoint.unitWeight, underSL.GetModel().m_segmentJoint.unitWeight);
        EXPECT_EQ(underSL.GetModel().GetCurrentWorkCondition()->GetEntry(kDeadLoad).factor, kFactor);
        ASSERT_TRUE(underSL.OnSaveDocument(m_folder / "again.vqs"));
    }
    CDesignCode::SetCurrent(kCodeDL2004);
    CQZInterPellunSTDoc underDL;
    ASSERT_TRUE(underDL.OnOpenDocument(m_folder / "again.vqs"));
    EXPECT_NEAR(InvertWaterPressure(underDL), kFactor * 0.25 * 9.8 * 3.5, 1e-9);
    Solve(underDL, m_messages);
    EXPECT_TRUE(AreTheExamplesTimes(underDL, kFactor));
}

TEST_F(PartialFactors, ConfirmingTheWorkConditionsUnderSLKeepsThemForDL) {
    MakeExample();
    ChooseDL();
    Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
        dialog.Type(Dlg::IDC_ROCK_PRESSURE_FACTOR, "1.2");
        dialog.Type(Dlg::IDC_DEAD_LOAD_FACTOR, "1.1");
        dialog.Choose(Dlg::IDC_CONDITIONS, 1);
        dialog.Type(Dlg::IDC_EX_WATER_FACTOR, "1.3");
        dialog.Ok();
    });

    // Under SL, whose fields show the 1.0 that acts, the internal water is left out and 检修期 looked at.
    ChooseSL();
    Run(ID_WORK_CONDITIONS, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Dlg::IDC_ROCK_PRESSURE_FACTOR), "1");
        EXPECT_TRUE(dialog.IsReadOnly(Dlg::IDC_ROCK_PRESSURE_FACTOR));
        dialog.Click(Dlg::IDC_IN_WATER);
        dialog.Choose(Dlg::IDC_CONDITIONS, 1);
        dialog.Choose(Dlg::IDC_CONDITIONS, 0);
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
    ASSERT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));

    ChooseDL();
    CQZInterPellunSTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(m_folder / "ring.vqs"));
    CKWProfOrnModel& model = reopened.GetModel();
    const CKWLoadWorkCondition& operation = *model.GetCurrentWorkCondition();
    EXPECT_EQ(operation.GetEntry(kRockPressure), (LoadCombEntry{true, 1.2}));
    EXPECT_EQ(operation.GetEntry(kDeadLoad), (LoadCombEntry{true, 1.1}));
    EXPECT_FALSE(operation.IsIncluded(kInWater));
    EXPECT_EQ(model.GetWorkCondition(1)->GetEntry(kExWater), (LoadCombEntry{true, 1.3}));
    EXPECT_EQ(model.GetLoad(kRockPressure)->GetFactor(), 1.2);

    // The example's rock pressure of 34.45 kPa from above and 10.335 kPa from the sides, and its 25 kN/m³.
    BeamAnalysisInput input;
    model.PrepareAnalysisInput(input);
    EXPECT_NEAR(input.load.Pew[0], 1.2 * 34.45, 1e-9);
    EXPECT_NEAR(input.load.Qew[0], 1.2 * 10.335, 1e-9);
    EXPECT_NEAR(input.segmentJoint.unitWeight, 1.1 * 25, 1e-9);
}

TEST_F(PartialFactors, TheReportStatesThoseThatAct) {
    MakeExample();
    FactorEveryLoad();
    // The solver builds the ground springs from their coefficients as typed.
    EXPECT_THAT(
        ConditionLines(),
        Contains("围岩压力（分项系数 1.20） ＋ 设计条件下内水压力（分项系数 1.20） ＋ 设计条件下外水压力（分项系数 "
                 "1.20） ＋ 衬砌自重（分项系数 1.20） ＋ 地层弹簧（分项系数 1.00）"));
    EXPECT_THAT(ConditionLines(), Contains("围岩压力（分项系数 1.00） ＋ 设计条件下外水压力（分项系数 1.00） ＋ "
                                           "衬砌自重（分项系数 1.00） ＋ 地层弹簧（分项系数 1.00）"));
    EXPECT_THAT(ConditionLines(), Not(Contains(HasSubstr("不采用分项系数"))));

    ChooseSL();
    const std::vector<CString> lines = ConditionLines();
    EXPECT_THAT(lines, Contains("围岩压力 ＋ 设计条件下内水压力 ＋ 设计条件下外水压力 ＋ 衬砌自重 ＋ 地层弹簧"));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("（分项系数"))));
    EXPECT_EQ(lines.back(), "所用设计规范不采用分项系数，各项荷载及衬砌自重均按标准值参与计算。");
}

}  // namespace

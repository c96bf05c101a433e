/*
 * Checks the two design codes without any dialog: how the current code is chosen, how materials
 * are looked up, what the coefficient tables give and what the report prints. Most tests build a
 * code of their own, but the first works on the shared current code and depends on its starting
 * state. Sections, covers and lengths go in as metres, while the reports print most of them in
 * millimetres.
 */
#include <gmock/gmock.h>

#include "tests/module/design/codes.h"
#include "tests/support/report_capture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using DL = CDesignCodeDL2004;
using SL = CDesignCodeSL2002;

// Expects the SL code to be current at the start, so a test that runs earlier in the same process
// must not leave another one chosen.
TEST(CurrentCode, IsChosenByNameAndKeepsItsParameters) {
    CDesignCode& first = CDesignCode::GetCurrent();
    EXPECT_EQ(first.GetCodeName(), "Code_SL_2002");
    EXPECT_FALSE(first.UsesPartialFactors());

    CDesignCode::SetCurrent("code_dl_2004");
    CDesignCode::SetCurrent("");
    EXPECT_EQ(CDesignCode::GetCurrent().GetCodeName(), "Code_DL_2004");
    EXPECT_TRUE(CDesignCode::GetCurrent().UsesPartialFactors());
    CDesignCode::GetCurrent().SetBarDiameter(25);

    // Going to the other code and back must find the diameter of 25 again, so choosing a code may
    // not create a fresh object.
    CDesignCode::SetCurrent("Code_SL_2002");
    CDesignCode::SetCurrent("Code_DL_2004");
    EXPECT_EQ(CDesignCode::GetCurrent().GetBarDiameter(), 25);

    // An unknown name selects the SL code instead of keeping DL, which also restores the state
    // this test began with.
    CDesignCode::SetCurrent("neither");
    EXPECT_EQ(&CDesignCode::GetCurrent(), &first);
}

TEST(DesignCode, BendingCoefficientFollowsItsTableAndRunsOnBeyondIt) {
    // Only the ratio of the two arguments counts: 4.5 over 0.5 is a slenderness of 9. Beyond 50
    // the coefficient goes on falling by 0.01 per unit, so 60 gives 0.19 − 10 × 0.01 = 0.09.
    for (const auto& [slenderness, phi] :
         {std::pair{1, 1.0}, {8, 1.0}, {9, 0.99}, {21, 0.725}, {49, 0.20}, {50, 0.19}, {60, 0.09}})
        EXPECT_NEAR(CDesignCode::ComputeBendingCoefficient(slenderness * 0.5, 0.5), phi, 1e-12) << slenderness;
}

TEST(DesignCode, FindsMaterialsWhateverTheLetterCase) {
    DL code;
    ConcreteProps concrete;
    EXPECT_TRUE(code.FindConcrete("c60", concrete));
    EXPECT_THAT(concrete, FieldsAre(ElementsAre(26.5, 2.2, 36.0, 2.95), 36000, "C60"));
    SteelProps steel;
    EXPECT_TRUE(code.FindSteel("ht45cr", steel));
    // A failed search leaves its output alone, so the next line still sees the row found before.
    EXPECT_FALSE(code.FindSteel("none", steel));
    EXPECT_THAT(steel, FieldsAre(1000, 400, 200000, "热处理钢筋(45Si2Cr)"));

    std::vector<CString> grades;
    // The order is by strength and not by text, which would put 100 before 75. The sheet's list is
    // picked by index in this order.
    SL().EnumConcreteGrades([&](const CString& key, const CString&) { grades.push_back(key); });
    EXPECT_THAT(grades, ElementsAre("75", "100", "150", "200", "250", "300", "400", "500", "600"));
}

TEST(DesignCode, AKeyWithoutARowFallsBack) {
    SL code;
    code.SetConcreteGrade("none");
    code.SetSteelClass("none");
    EXPECT_EQ(code.GetCurrentConcrete().name, "75");
    EXPECT_EQ(code.GetCurrentSteel().name, "Ⅰ级钢筋(3号钢)");

    // No minimum ratios are found for the unknown grade, so those passed in stay in force. They
    // are percentages, and the moment is so small that they decide: 0.5 % of 1000 × 265 is 1325
    // mm², where 0.3 % would give 795.
    PeijinResult result{.ratioMin2 = 0.5, .ratioMin = 0.3};
    code.Design({1, 0}, kSection, result);
    EXPECT_DOUBLE_EQ(result.As, 0.005 * 1000 * 265);
}

TEST(DesignCodeDL, CoefficientTables) {
    // A positive N is compression and a negative one tension; M = 0 makes the force axial.
    EXPECT_THAT(DL::GetMinRatios({0, 100}, "HRFirstClass"), FieldsAre(0.40, 0.20));
    EXPECT_THAT(DL::GetMinRatios({5, 100}, "HDFirstClass"), FieldsAre(0.25, 0.25));
    EXPECT_THAT(DL::GetMinRatios({5, -100}, "HRFirstClass"), FieldsAre(0.20, 0.20));
    EXPECT_THAT(DL::GetMinRatios({5, 0}, "HRSecondClass"), FieldsAre(0.15, 0.15));
    // The list holds the expected classes of grades 0 to 4, with grade counting along.
    for (int grade = 0; const int safetyClass : {0, 1, 1, 2, 2}) EXPECT_EQ(DL::MapSafetyClass(grade++), safetyClass);
    EXPECT_EQ(DL::GetCrackWidthLimit(1, DL::Combination::kLongTerm), 0.25);
    EXPECT_EQ(DL::GetCrackWidthLimit(4, DL::Combination::kLongTerm), 0);
    EXPECT_EQ(DL::GetAlphaCt(DL::Combination::kShortTerm), 0.85);
    // This overload takes the height in millimetres, while the SL method takes metres: 1.55 ×
    // min(0.7 + 300/300, 1.1) = 1.705.
    EXPECT_DOUBLE_EQ(DL().GetPlasticCoefficient(300), 1.705);
    // A height of 5 m counts as 3 m: 1.55 × (0.7 + 300/3000) = 1.24.
    EXPECT_DOUBLE_EQ(DL().GetSectionPlasticCoefficient({1, 5}), 1.24);
}

TEST(DesignCodeSL, CoefficientTables) {
    SL code;
    code.SetBuildingGrade(0);
    code.SetLoadCombination(SL::Combination::kSpecial);
    // Grade and combination change only the factors read from the table. The stored pair stays
    // until it is set, which is why the sheet has to propose new ones.
    EXPECT_THAT(code.GetStrengthFactors(), FieldsAre(1.45, 1.55));
    EXPECT_THAT(code.GetStoredStrengthFactors(), FieldsAre(1.5, 1.6));
    EXPECT_THAT(SL::GetMinRatios({0, 100}, "250"), testing::Optional(FieldsAre(0.4, 0.15)));
    EXPECT_DOUBLE_EQ(code.GetPlasticCoefficient(0.3), 1.6585);
    // The height is capped at 3 m: 1.55 × (1.1 − 0.3) = 1.24.
    EXPECT_DOUBLE_EQ(code.GetPlasticCoefficient(4), 1.24);

    const std::pair<SL::CrackLimitSelectors, double> widths[] = {
        {{0, 0, 1, 0}, 0.20}, {{0, 1, 1, 0}, 0.15}, {{1, 0, 1, 0}, 0.25}, {{1, 0, 0, 1}, 0.15}, {{2, 1, 1, 1}, 0.30}};
    for (const auto& [selectors, width] : widths) {
        // Unlike the grade, the selectors overwrite the stored width as well. Reusing one code
        // shows that no width lingers from the row before.
        code.SetCrackLimitSelectors(selectors);
        EXPECT_EQ(code.GetAllowedCrackWidth(), width);
        EXPECT_EQ(code.GetStoredCrackWidth(), width);
    }
}

TEST(DesignCodeDL, ReportsItsParameters) {
    DL code;
    code.SetCovers({0.04, 0.03});
    code.SetLayout(Layout::kAsymmetric);
    code.SetAllowedCrackWidth(0.35);  // The check takes the table's limit instead.
    ReportCapture report;
    code.WriteReport(report.Pen(), kSection);
    // The whole text is compared, so a changed space or line break in the report fails here too.
    EXPECT_EQ(report.Text(), R"(2.2.1 配筋的相关参数
2.2.1.1 建筑物安全参数
建筑物安全等级：3 级。
2.2.1.2 混凝土参数
混凝土等级：C25
受压区保护层厚度：30.0 mm。
受拉区保护层厚度：40.0 mm。
2.2.1.3 钢筋参数
钢筋种类：热轧Ⅱ级钢筋
钢筋类型：变形钢筋。
钢筋直径：18.0 mm。
2.2.1.4 计算方法：
按概率极限状态设计方法计算。
配筋方式：不对称配筋。
荷载时间效应组合：长期组合
结构系数γd：1.20
2.2.2 正常使用极限状态验算的相关参数
环境条件类别：三类
钢筋混凝土结构构件最大裂缝宽度允许值δfmax：0.20 mm（三类环境条件、长期组合的限值）。
截面抵抗矩的塑性系数γm：1.55
修正后的截面抵抗矩塑性系数：γm × min(0.7 + 300/h, 1.1) = 1.55 × 1.100 = 1.7050（h = 300 mm）
混凝土拉应力限制系数αct：0.70（长期组合）
)");
}

TEST(DesignCodeSL, ReportsBothFactorsOfEachPairWithTheirCases) {
    ReportCapture report;
    SL().WriteReport(report.Pen(), kSection);
    // Only the end of the report is compared, and the leading line break makes the match start at
    // a whole line. The limit of 115.0 mm is (265 − 35)/2.
    EXPECT_THAT(report.Text(), testing::EndsWith(R"(
钢筋种类：Ⅱ级钢筋(直径＜28mm)
钢筋类型：螺纹钢筋。
钢筋直径：18.0 mm。
2.2.1.4 计算方法：
按单一安全系数极限状态设计方法计算。
配筋方式：对称配筋。
钢筋混凝土结构构件的强度安全系数K：
轴心受拉、受弯、偏心受拉构件：1.50
轴心受压、偏心受压构件：1.60
2.2.2 正常使用极限状态验算的相关参数
按单一安全系数正常使用极限状态验算。
钢筋混凝土结构构件的抗裂安全系数Kf：
e0 ≤ (h0 − a')/2 = 115.0 mm：1.10（轴心受拉、小偏心受拉构件，及偏心距同样小的受压、受弯构件）
e0 > (h0 − a')/2：1.20（偏心受压、大偏心受拉构件）
其中e0 = |M/N|，M、N为未乘安全系数的内力。
钢筋混凝土结构构件最大裂缝宽度允许值δfmax：0.20 mm。
截面抵抗矩的塑性系数γ：1.55
修正后的截面抵抗矩塑性系数：γ × (1.1 − 0.1h) = 1.55 × 1.070 = 1.6585（h = 0.300 m）
)"));
}

// γ × (1.1 − 0.1·min(h, 3)) with h in m, and γm × min(0.7 + 300/min(h, 3000), 1.1) with h in mm.
TEST(DesignCode, ReportsThePlasticCoefficientAndTheFactorLimitsOfTheSectionsHeight) {
    // The printed h stays the real one even where the cap applies, and the line then names the
    // height used. For h = 0.5 m, h0 is 465 mm and the limit (465 − 35)/2 = 215 mm.
    const struct {
        Code code;
        double h;
        const char* line;
    } cases[] = {
        {Code::kSL, 0.5, "γ × (1.1 − 0.1h) = 1.55 × 1.050 = 1.6275（h = 0.500 m）"},
        {Code::kSL, 4.0, "γ × (1.1 − 0.1h) = 1.55 × 0.800 = 1.2400（h = 4.000 m，按3 m计）"},
        {Code::kSL, 0.5, "e0 ≤ (h0 − a')/2 = 215.0 mm：1.10"},
        {Code::kDL, 0.5, "γm × min(0.7 + 300/h, 1.1) = 1.55 × 1.100 = 1.7050（h = 500 mm）"},
        {Code::kDL, 1.0, "γm × min(0.7 + 300/h, 1.1) = 1.55 × 1.000 = 1.5500（h = 1000 mm）"},
        {Code::kDL, 4.0, "γm × min(0.7 + 300/h, 1.1) = 1.55 × 0.800 = 1.2400（h = 4000 mm，按3000 mm计）"},
    };
    for (const auto& each : cases) {
        ReportCapture report;
        NewCode(each.code)->WriteReport(report.Pen(), {1, each.h});
        EXPECT_THAT(report.Text(), testing::HasSubstr(each.line)) << each.h;
    }
}

}  // namespace

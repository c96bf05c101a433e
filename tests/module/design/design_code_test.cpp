#include <gmock/gmock.h>

#include "tests/module/design/codes.h"
#include "tests/support/report_capture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using DL = CDesignCodeDL2004;
using SL = CDesignCodeSL2002;

TEST(CurrentCode, IsChosenByNameAndKeepsItsParameters) {
    CDesignCode& first = CDesignCode::GetCurrent();
    EXPECT_EQ(first.GetCodeName(), "Code_SL_2002");
    EXPECT_FALSE(first.UsesPartialFactors());

    CDesignCode::SetCurrent("code_dl_2004");
    CDesignCode::SetCurrent("");
    EXPECT_EQ(CDesignCode::GetCurrent().GetCodeName(), "Code_DL_2004");
    EXPECT_TRUE(CDesignCode::GetCurrent().UsesPartialFactors());
    CDesignCode::GetCurrent().SetBarDiameter(25);

    CDesignCode::SetCurrent("Code_SL_2002");
    CDesignCode::SetCurrent("Code_DL_2004");
    EXPECT_EQ(CDesignCode::GetCurrent().GetBarDiameter(), 25);

    CDesignCode::SetCurrent("neither");
    EXPECT_EQ(&CDesignCode::GetCurrent(), &first);
}

TEST(DesignCode, BendingCoefficientFollowsItsTableAndRunsOnBeyondIt) {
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
    EXPECT_FALSE(code.FindSteel("none", steel));
    EXPECT_THAT(steel, FieldsAre(1000, 400, 200000, "热处理钢筋(45Si2Cr)"));

    std::vector<CString> grades;
    SL().EnumConcreteGrades([&](const CString& key, const CString&) { grades.push_back(key); });
    EXPECT_THAT(grades, ElementsAre("75", "100", "150", "200", "250", "300", "400", "500", "600"));
}

TEST(DesignCode, AKeyWithoutARowFallsBack) {
    SL code;
    code.SetConcreteGrade("none");
    code.SetSteelClass("none");
    EXPECT_EQ(code.GetCurrentConcrete().name, "75");
    EXPECT_EQ(code.GetCurrentSteel().name, "Ⅰ级钢筋(3号钢)");

    PeijinResult result{.ratioMin2 = 0.5, .ratioMin = 0.3};
    code.Design({1, 0}, kSection, result);
    EXPECT_DOUBLE_EQ(result.As, 0.005 * 1000 * 265);
}

TEST(DesignCodeDL, CoefficientTables) {
    EXPECT_THAT(DL::GetMinRatios({0, 100}, "HRFirstClass"), FieldsAre(0.40, 0.20));
    EXPECT_THAT(DL::GetMinRatios({5, 100}, "HDFirstClass"), FieldsAre(0.25, 0.25));
    EXPECT_THAT(DL::GetMinRatios({5, -100}, "HRFirstClass"), FieldsAre(0.20, 0.20));
    EXPECT_THAT(DL::GetMinRatios({5, 0}, "HRSecondClass"), FieldsAre(0.15, 0.15));
    for (int grade = 0; const int safetyClass : {0, 1, 1, 2, 2}) EXPECT_EQ(DL::MapSafetyClass(grade++), safetyClass);
    EXPECT_EQ(DL::GetCrackWidthLimit(1, DL::Combination::kLongTerm), 0.25);
    EXPECT_EQ(DL::GetCrackWidthLimit(4, DL::Combination::kLongTerm), 0);
    EXPECT_EQ(DL::GetAlphaCt(DL::Combination::kShortTerm), 0.85);
    EXPECT_DOUBLE_EQ(DL().GetPlasticCoefficient(300), 1.705);
    EXPECT_DOUBLE_EQ(DL().GetSectionPlasticCoefficient({1, 5}), 1.24);
}

TEST(DesignCodeSL, CoefficientTables) {
    SL code;
    code.SetBuildingGrade(0);
    code.SetLoadCombination(SL::Combination::kSpecial);
    EXPECT_THAT(code.GetStrengthFactors(), FieldsAre(1.45, 1.55));
    EXPECT_THAT(code.GetStoredStrengthFactors(), FieldsAre(1.5, 1.6));
    EXPECT_THAT(SL::GetMinRatios({0, 100}, "250"), testing::Optional(FieldsAre(0.4, 0.15)));
    EXPECT_DOUBLE_EQ(code.GetPlasticCoefficient(0.3), 1.6585);
    EXPECT_DOUBLE_EQ(code.GetPlasticCoefficient(4), 1.24);

    const std::pair<SL::CrackLimitSelectors, double> widths[] = {
        {{0, 0, 1, 0}, 0.20}, {{0, 1, 1, 0}, 0.15}, {{1, 0, 1, 0}, 0.25}, {{1, 0, 0, 1}, 0.15}, {{2, 1, 1, 1}, 0.30}};
    for (const auto& [selectors, width] : widths) {
        code.SetCrackLimitSelectors(selectors);
        EXPECT_EQ(code.GetAllowedCrackWidth(), width);
        EXPECT_EQ(code.GetStoredCrackWidth(), width);
    }
}

TEST(DesignCodeDL, ReportsItsParameters) {
    DL code;
    code.SetCovers({0.04, 0.03});
    code.SetLayout(Layout::kAsymmetric);
    ReportCapture report;
    code.WriteReport(report.Pen());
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
钢筋直经：18.0 mm。
2.2.1.4 计算方法：
按概率极限状态设计方法计算。
配筋方式：不对称配筋。
荷载时间效应组合：长期组合
结构系数γd：1.20
2.2.2 正常使用极限状态验算的相关参数
环境条件类别：三类
钢筋混凝土结构构件最大裂缝宽度允许值δfmax：0.20 mm。
截面抵抗矩的塑性系数γm：1.55
)");
}

TEST(DesignCodeSL, ReportsItsParameters) {
    ReportCapture report;
    SL().WriteReport(report.Pen());
    EXPECT_THAT(report.Text(), testing::EndsWith(R"(
钢筋种类：Ⅱ级钢筋(直径＜28mm)
钢筋类型：螺纹钢筋。
钢筋直经：18.0 mm。
2.2.1.4 计算方法：
按单一安全系数极限状态设计方法计算。
配筋方式：对称配筋。
钢筋混凝土结构构件的强度安全系数K：1.50
2.2.2 正常使用极限状态验算的相关参数
按单一安全系数正常使用极限状态验算。
钢筋混凝土结构构件的抗裂安全系数Kf：1.10
钢筋混凝土结构构件最大裂缝宽度允许值δfmax：0.20 mm。
截面抵抗矩的塑性系数γ：1.55
)"));
}

}  // namespace

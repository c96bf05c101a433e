/*
 * Edits the parameters of the strength design and exchanges them with the design code. The base
 * class handles what both codes share, and each derived page adds its own values around it. On
 * activation a derived page loads its members first, because the base class ends by sending all of
 * them to the controls. On leaving, the base class goes first, since its `UpdateData` reads and
 * checks the input for the whole page.
 */
#include "module/design/pages/parameter_pages.h"

#include "module/design/rectangle.h"
#include "module/resources/images.h"
#include "module/resources/strings.h"
#include "platform/foundation/string_table.h"

Field CodeParameterPage::Millimetres(int id, CString label, double& length) {
    // The member stays in metres and only the display is scaled: a cover of 0.035 m appears as 35
    // mm.
    return Number(id, std::move(label), "mm", length).Scale(kMmPerMetre);
}

Field CodeParameterPage::BuildingGrade(int id, CString label) {
    // The combo works with zero-based positions, and these go to the code unchanged: the first
    // grade is 0 and the fifth is 4.
    return Combo(id, std::move(label), m_buildingGrade, {"一级", "二级", "三级", "四级", "五级"});
}

Field CodeParameterPage::ComputedLength(int id) {
    return Millimetres(id, "构件支点间计算长度L<sub>o</sub>:", m_computedLength);
}

Field CodeParameterPage::LayoutChoice(int symmetricId, int asymmetricId) {
    // The choices stand in the order of the values of `Layout`, symmetric 0 and asymmetric 1. Keep
    // the two in step.
    return Group("配筋方式", {Radios(m_layout, {{symmetricId, "对称配筋"}, {asymmetricId, "非对称配筋"}}).Columns(2)});
}

void CodeParameterPage::OnSetActive() {
    m_covers = m_anyCode.GetCovers();
    m_buildingGrade = m_anyCode.GetBuildingGrade();
    m_computedLength = m_anyCode.GetComputedLength();
    m_layout = m_anyCode.GetLayout();
    UpdateData(false);
}

bool CodeParameterPage::OnKillActive() {
    // When this fails, no setter has run and the derived override stops as well.
    if (!UpdateData()) return false;
    m_anyCode.SetCovers(m_covers);
    m_anyCode.SetBuildingGrade(m_buildingGrade);
    m_anyCode.SetComputedLength(m_computedLength);
    m_anyCode.SetLayout(m_layout);
    return true;
}

Fields CDialogParameterSet::DeclareFields() {
    // One handler serves both the grade and the combination, since the proposed factors depend on
    // the two together.
    const auto proposeFactors = [this] { OnChangeGradeOrCombination(); };
    return {
        Group("钢筋合力点至截面边缘的距离",
              {
                  Millimetres(IDC_TENSION_COVER, "受拉侧a<sub>g</sub>:", m_covers.a),
                  Millimetres(IDC_COMPRESSION_COVER, "受压侧a<sub>g</sub>':", m_covers.a2),
              }),
        Group("强度安全系数K",
              {
                  BuildingGrade(IDC_BUILDING_GRADE, "建筑物安全等级").OnChange(proposeFactors),
                  Radios(m_combination, {{IDC_BASIC, "基本"}, {IDC_SPECIAL, "特殊"}})
                      .Labelled("荷载组合")
                      .Columns(2)
                      .OnChange(proposeFactors),
                  Number(IDC_COMPRESSION_FACTOR, "轴心受压、偏心受压构件:", "", m_factors.compression),
                  Number(IDC_TENSION_FACTOR, "轴心受拉、受弯、偏心受拉构件:", "", m_factors.tension),
              }),
        Group("计算长度", {ComputedLength(IDC_COMPUTED_LENGTH)}),
        LayoutChoice(IDC_SYMMETRIC, IDC_ASYMMETRIC),
    };
}

void CDialogParameterSet::OnSetActive() {
    m_combination = m_code.GetLoadCombination();
    // Activation shows the stored factors, not a fresh proposal, so values typed earlier come back
    // when the page is opened again.
    m_factors = m_code.GetStoredStrengthFactors();
    CodeParameterPage::OnSetActive();
}

bool CDialogParameterSet::OnKillActive() {
    if (!CodeParameterPage::OnKillActive()) return false;
    m_code.SetLoadCombination(m_combination);
    // A factor of exactly 1 passes and 0.95 is refused. Tension is tested first, so its message
    // appears when both factors are too low.
    if (m_factors.tension < 1) return Refuse(IDC_TENSION_FACTOR, LoadString(IDS_LOW_SAFETY_FACTOR_TENSION));
    if (m_factors.compression < 1) return Refuse(IDC_COMPRESSION_FACTOR, LoadString(IDS_LOW_SAFETY_FACTOR_COMPRESSION));
    m_code.SetStrengthFactors(m_factors);
    return true;
}

void CDialogParameterSet::OnChangeGradeOrCombination() {
    StoreAcceptable();
    // `GetStrengthFactors` takes no arguments and works from the code's own state, so the grade
    // and the combination are stored at once instead of on leaving the page. The proposal replaces
    // whatever factors had been typed.
    m_code.SetBuildingGrade(m_buildingGrade);
    m_code.SetLoadCombination(m_combination);
    m_factors = m_code.GetStrengthFactors();
    UpdateData(false);
}

Fields CDlgDL04ParameterSet::DeclareFields() {
    return {Row({
        Column({
            Group("钢筋位置",
                  {
                      Millimetres(IDC_TENSION_COVER, "受拉侧a:", m_covers.a),
                      Millimetres(IDC_COMPRESSION_COVER, "受压侧a':", m_covers.a2),
                      Millimetres(IDC_CRACK_COVER_1, "保护层厚度a<sub>1</sub>:", m_crackCovers.a1),
                      Millimetres(IDC_CRACK_COVER_2, "保护层厚度a<sub>2</sub>:", m_crackCovers.a2),
                  }),
            Group("结构",
                  {
                      BuildingGrade(IDC_BUILDING_GRADE, "水工建筑物级别:").OnChange([this] {
                          OnSelchangeBuildingGrade();
                      }),
                      Combo(IDC_SAFETY_CLASS, "结构安全级别:", m_safetyClass, {"Ⅰ级", "Ⅱ级", "Ⅲ级"}),
                      Number(IDC_STRUCTURE_FACTOR, "结构系数γ<sub>d</sub>:", "", m_structureFactor),
                      ComputedLength(IDC_COMPUTED_LENGTH),
                  }),
            LayoutChoice(IDC_SYMMETRIC, IDC_ASYMMETRIC),
        }),
        Sketch(IDB_REINFORCED_SECTION, "截面配筋示意图"),
    })};
}

// The safety class follows from the building grade, so the user cannot set it, and `OnKillActive`
// does not store it.
void CDlgDL04ParameterSet::OnInitDialog() { EnableInput(IDC_SAFETY_CLASS, false); }

void CDlgDL04ParameterSet::OnSetActive() {
    m_crackCovers = m_code.GetCrackCovers();
    m_structureFactor = m_code.GetStructureFactor();
    // This overload takes the grade held by the code, which is also the one that the base class is
    // about to show.
    m_safetyClass = m_code.MapSafetyClass();
    CodeParameterPage::OnSetActive();
}

bool CDlgDL04ParameterSet::OnKillActive() {
    // The base class has already moved this page's fields into the members too, so no second
    // `UpdateData` is needed.
    if (!CodeParameterPage::OnKillActive()) return false;
    m_code.SetCrackCovers(m_crackCovers);
    m_code.SetStructureFactor(m_structureFactor);
    return true;
}

void CDlgDL04ParameterSet::OnSelchangeBuildingGrade() {
    StoreAcceptable();
    // The static overload takes the grade selected on the page. The code itself learns of the
    // grade only when the page is left.
    m_safetyClass = CDesignCodeDL2004::MapSafetyClass(m_buildingGrade);
    UpdateData(false);
}

/*
 * Carries choices of concrete, steel and bars between a design code and its material page. The
 * constructor lists what the code offers, activation turns the stored keys into selections, and
 * leaving the page writes the selected keys back. A change in either combo runs the table lookups
 * again, so the read-only values follow it. The derived pages contribute ids, labels and the table
 * values they show, which LayOut joins into three groups.
 */
#include "module/design/pages/material_pages.h"

#include "module/design/design_code_dl2004.h"
#include "module/design/design_code_sl2002.h"

namespace {

// The items that stand in for a key that no table has.
constexpr int kFallbackConcrete = 3;
// Both constants are zero-based positions. A value of 2 selects the third class, so the code must
// list at least three, or `GetSelectedKey` throws from `at()`.
constexpr int kFallbackSteel = 2;

}  // namespace

CodeMaterialPage::CodeMaterialPage(CDesignCode& code, CString stressUnit)
    : CPropertyPage("材料"), m_code(code), m_stressUnit(std::move(stressUnit)) {
    // `std::ref` is needed because `bind_front` stores copies of its arguments. Without it the
    // items would go into a copy of the combo and the page's own lists would stay empty.
    code.EnumConcreteGrades(std::bind_front(AddKeyedComboItem, std::ref(m_concretes)));
    code.EnumSteelClasses(std::bind_front(AddKeyedComboItem, std::ref(m_steels)));
}

Fields CodeMaterialPage::LayOut(Content content) {
    const auto choice = [this](int id, const char* label, KeyedCombo& combo) -> Field {
        // The handler captures only `this`, because it runs long after `choice` and its reference
        // parameter are gone.
        return Combo(id, label, combo.selection, combo.items).OnChange([this] { OnSelchangeMaterial(); });
    };
    // One column per bar type puts the choices in a single row: three columns for the SL page, two
    // for the DL page.
    const int barTypeCount = static_cast<int>(content.barTypes.size());
    return {
        Group("混凝土", {choice(content.concreteId, "标　　号", m_concretes), Column(content.concreteValues)}),
        Group("钢筋", {choice(content.steelId, "种　　类", m_steels), Column(content.steelValues),
                       Number(content.barDiameterId, "钢筋直径Φ:", "mm", m_barDiameter)}),
        Group("钢筋类型", {Radios(m_barType, content.barTypes).Columns(barTypeCount)}),
    };
}

// The reference must stay valid as long as the field does, so callers pass members of `m_concrete`
// and `m_steel`, not locals.
Field CodeMaterialPage::TableValue(int id, CString label, double& value) const {
    return Number(id, std::move(label), m_stressUnit, value).ReadOnly();
}

void CodeMaterialPage::OnSetActive() {
    m_concretes.Select(m_code.GetConcreteGrade(), kFallbackConcrete);
    m_steels.Select(m_code.GetSteelClass(), kFallbackSteel);
    m_barDiameter = m_code.GetBarDiameter();
    m_barType = m_code.GetBarType();
    // This comes last because it looks up the tables by the selections made above and then sends
    // all members to the controls.
    ShowMaterials();
}

bool CodeMaterialPage::OnKillActive() {
    // Input that cannot be taken over ends the method before the first setter, so the code keeps
    // its earlier materials as a whole.
    if (!UpdateData()) return false;
    m_code.SetConcreteGrade(m_concretes.GetSelectedKey());
    m_code.SetSteelClass(m_steels.GetSelectedKey());
    m_code.SetBarDiameter(m_barDiameter);
    m_code.SetBarType(m_barType);
    return true;
}

void CodeMaterialPage::OnSelchangeMaterial() {
    // The new selection must reach the members first. `ShowMaterials` reads it from there and then
    // rewrites the controls from the members.
    StoreAcceptable();
    ShowMaterials();
}

void CodeMaterialPage::ShowMaterials() {
    m_code.FindConcrete(m_concretes.GetSelectedKey(), m_concrete);
    m_code.FindSteel(m_steels.GetSelectedKey(), m_steel);
    UpdateData(false);
}

Fields CDialogMaterialSet::DeclareFields() {
    using enum CDesignCodeSL2002::ConcreteStrength;
    // Designated initializers must follow the order in which `Content` declares its members.
    return LayOut({
        .concreteId = IDC_CONCRETE,
        .concreteValues{
            TableValue(IDC_EH, "弹性模量E<sub>h</sub>:", m_concrete.modulus),
            TableValue(IDC_RA, "轴心抗压强度R<sub>a</sub>:", m_concrete.strength[kRa]),
            TableValue(IDC_RW, "弯曲抗压强度R<sub>w</sub>:", m_concrete.strength[kRw]),
            TableValue(IDC_RT, "抗拉强度R<sub>t</sub>:", m_concrete.strength[kRt]),
            TableValue(IDC_RF, "抗裂强度R<sub>f</sub>:", m_concrete.strength[kRf]),
        },
        .steelId = IDC_STEEL,
        .steelValues{
            TableValue(IDC_RG, "受拉钢筋设计强度R<sub>g</sub>:", m_steel.fy),
            TableValue(IDC_RG2, "受压钢筋设计强度R<sub>g</sub>':", m_steel.fy2),
            TableValue(IDC_EG, "弹性模量E<sub>g</sub>:", m_steel.Es),
        },
        .barDiameterId = IDC_BAR_DIAMETER,
        .barTypes{{IDC_THREADED_BARS, "螺纹钢筋"}, {IDC_PLAIN_BARS, "光面钢筋"}, {IDC_COLD_DRAWN_WIRE, "冷拔低碳钢丝"}},
    });
}

Fields CDlgDL04MaterialSet::DeclareFields() {
    using enum CDesignCodeDL2004::ConcreteStrength;
    // The strengths come from the same array as on the SL page, but its indices belong to this
    // code's own enum. An index of one code must not be used with the other.
    return LayOut({
        .concreteId = IDC_CONCRETE,
        .concreteValues{
            TableValue(IDC_EC, "弹性模量E<sub>c</sub>:", m_concrete.modulus),
            TableValue(IDC_FC, "轴心抗压强度设计值f<sub>c</sub>:", m_concrete.strength[kFc]),
            TableValue(IDC_FCK, "轴心抗压强度标准值f<sub>ck</sub>:", m_concrete.strength[kFck]),
            TableValue(IDC_FT, "轴心抗拉强度设计值f<sub>t</sub>:", m_concrete.strength[kFt]),
            TableValue(IDC_FTK, "轴心抗拉强度标准值f<sub>tk</sub>:", m_concrete.strength[kFtk]),
        },
        .steelId = IDC_STEEL,
        .steelValues{
            TableValue(IDC_FY, "钢筋抗拉强度设计值f<sub>y</sub>:", m_steel.fy),
            TableValue(IDC_FY2, "钢筋抗压强度设计值f<sub>y</sub>':", m_steel.fy2),
            TableValue(IDC_ES, "弹性模量E<sub>s</sub>:", m_steel.Es),
        },
        .barDiameterId = IDC_BAR_DIAMETER,
        .barTypes{{IDC_DEFORMED_BARS, "变形钢筋"}, {IDC_PLAIN_BARS, "光面钢筋"}},
    });
}

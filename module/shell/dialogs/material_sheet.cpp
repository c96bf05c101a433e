/*
 * Edits the segments, the joints and the bolts between rings on three pages that share the sheet's
 * copy of the parameters. The segment page also derives the area and the inertia of the first
 * material from the size: it shows them while the size is typed and stores them when the page is
 * left. The joint page enables its fields according to the chosen law.
 */
#include "module/shell/dialogs/material_sheet.h"

// The area and the inertia are bound to no member; `ShowSectionProperties` writes their text.
Fields CMatSegmentPP2::DeclareFields() {
    const auto onSize = [this] { OnChangeSize(); };
    return {
        Number(IDC_MODULUS, "弹性模量:", "kPa", m_modulus),
        Number(IDC_UNIT_WEIGHT, "重度:", "kN/m<sup>3</sup>", m_params.unitWeight),
        Number(IDC_THICKNESS, "管片厚度:", "m", m_params.h).OnChange(onSize),
        Number(IDC_WIDTH, "管片宽度:", "m", m_params.THICK).OnChange(onSize),
        Output(IDC_AREA, "截面面积:", "m<sup>2</sup>"),
        Output(IDC_INERTIA, "截面惯性矩:", "m<sup>4</sup>"),
        Number(IDC_DEAD_LOAD_FACTOR, "衬砌自重荷载分项系数:", "", m_deadLoadFactor).ReadOnly(),
    };
}

// The modulus is edited in a copy, because the material gives it out through `GetE` and takes it
// back through `SetE`. There must be a first material, which the sheet's constructor ensures.
void CMatSegmentPP2::OnInitDialog() { m_modulus = m_params.materials.front().GetE(); }

void CMatSegmentPP2::OnSetActive() {
    UpdateData(false);
    ShowSectionProperties();
}

// Returning false keeps the user on the page until the values can be read. The material is written
// after that, so it gets its modulus, area and inertia together.
bool CMatSegmentPP2::OnKillActive() {
    if (!UpdateData()) return false;
    CSTMaterial& material = m_params.materials.front();
    material.SetE(m_modulus);
    // `THICK` is the width of the segment and `h` its thickness. A width of 1.2 m and a thickness
    // of 0.35 m give an area of 0.42 m².
    material.SetA(RectangleArea(m_params.THICK, m_params.h));
    material.SetI(RectangleInertia(m_params.THICK, m_params.h));
    return true;
}

// While the typed text cannot be read, the last area and inertia stay on show.
void CMatSegmentPP2::OnChangeSize() {
    if (TryUpdateData()) ShowSectionProperties();
}

void CMatSegmentPP2::ShowSectionProperties() {
    SetText(IDC_AREA, Format("%.5f", RectangleArea(m_params.THICK, m_params.h)));
    SetText(IDC_INERTIA, Format("%.5f", RectangleInertia(m_params.THICK, m_params.h)));
}

Fields CMatJointPP::DeclareFields() {
    // `ILIN` stores the place in this list, counted from 1, so the order matters: 1 is linear, 2
    // bilinear and 3 nonlinear. The control ids run in another order.
    const std::vector<RadioChoice> laws{{IDC_LINEAR, "线性"}, {IDC_BILINEAR, "双线性"}, {IDC_NONLINEAR, "非线性"}};
    const Fields axial{
        Number(IDC_KN0_PLUS, "k<sub>n0</sub>+:", "", m_params.Kn0Plus),
        Number(IDC_KN0_MINUS, "k<sub>n0</sub>-:", "", m_params.Kn0Minus),
        Number(IDC_UM, "U<sub>m</sub>:", "m", m_params.Um),
    };
    const Fields shear{
        Number(IDC_KQ1, "k<sub>s1</sub>:", "", m_params.Kq1),
        Number(IDC_KQ2, "k<sub>s2</sub>:", "", m_params.Kq2),
        Number(IDC_VM, "V<sub>m</sub>:", "m", m_params.Vm),
    };
    const Fields rotation{
        Number(IDC_KST1_PLUS, "k<sub>θ1</sub>+:", "", m_params.Kst1Plus),
        Number(IDC_KST1_MINUS, "k<sub>θ1</sub>-:", "", m_params.Kst1Minus),
        Number(IDC_KST2_PLUS, "k<sub>θ2</sub>+:", "", m_params.Kst2Plus),
        Number(IDC_KST2_MINUS, "k<sub>θ2</sub>-:", "", m_params.Kst2Minus),
        Number(IDC_SITA_PLUS, "S<sub>θ</sub>+:", "rad", m_params.SitaPlus),
        Number(IDC_SITA_MINUS, "S<sub>θ</sub>-:", "rad", m_params.SitaMinus),
    };
    return {
        Group("接头模式", {Radios(m_params.ILIN, laws).CountedFrom(1).Columns(3).OnChange([this] { OnLawChanged(); })}),
        Row({Group("轴向刚度(kN/m/m)", axial), Group("剪切刚度(kN/m/m)", shear)}),
        Group("转动刚度(kN.m/rad/m)", rotation).Columns(2),
        Group("偏心参数(m)", {Number(IDC_ECC0, "ecc<sub>0</sub>:", "", m_params.Ecc0)}),
    };
}

// The linear law needs the first stiffnesses alone, so the second ones and the limits between them
// are disabled. The bilinear law opens those, and the nonlinear law opens `Um` as well. Disabled
// fields keep their values in the parameters.
void CMatJointPP::OnSetActive() {
    UpdateData(false);
    Enable({IDC_KQ2, IDC_VM, IDC_KST2_PLUS, IDC_KST2_MINUS, IDC_SITA_PLUS, IDC_SITA_MINUS},
           m_params.ILIN != JointLaw::kLinear);
    Enable(IDC_UM, m_params.ILIN == JointLaw::kNonlinear);
}

void CMatJointPP::OnLawChanged() {
    // When a value is refused, this takes the click back too.
    UpdateData();
    OnSetActive();
}

Fields CMatLinkBoltPP::DeclareFields() {
    return {Group("纵向螺栓剪断刚度(kN/m)",
                  {Number(IDC_KNQ, "周向:", "", m_params.Knq), Number(IDC_KSQ, "径向:", "", m_params.Ksq)})};
}

CMatEditorPS::CMatEditorPS(SegmentJointParams params, double deadLoadFactor)
    : CPropertySheet("材料编辑"), m_params(std::move(params)), m_segmentPage(m_params, deadLoadFactor) {
    // The segment page calls `front()` without a test, which is undefined on an empty vector.
    // Adding the element here is early enough, since the page's constructor only keeps a reference
    // to the parameters.
    if (m_params.materials.empty()) m_params.materials.emplace_back();
    AddPage(&m_segmentPage);
    AddPage(&m_jointPage);
    AddPage(&m_boltPage);
}

/*
 * Runs three pages that edit one shared `ControlParams`: the element model, the assembly of the
 * rings and the load steps. Choices on one page limit the others, because a homogeneous ring must
 * be aligned. The pages therefore bring their controls up to date in `OnSetActive`, which their
 * change handlers also call, and the sheet applies the rule once more when it closes.
 */
#include "module/shell/dialogs/control_param_sheet.h"

#include <cmath>

namespace {

/// A ring without joints has none to stagger.
void AlignHomogeneousRings(ControlParams& params) {
    // A ring with joints, or one that is aligned already, keeps both of its values.
    if (!params.IsHomogeneous() || params.IRIN == RingAssembly::kAligned) return;
    params.IRIN = RingAssembly::kAligned;
    params.DALF = 0;
}

}  // namespace

Fields CControlCalModelPP::DeclareFields() {
    // The stored number is the place in this list, counted from 1, and not the order of the
    // control ids: the curved homogeneous ring is 2 and the straight spring model 3. Moving an
    // entry changes what `IMODL` means.
    const std::vector<RadioChoice> models{
        {IDC_STRAIGHT_HOMOGENEOUS, "直梁匀质圆环"}, {IDC_CURVED_HOMOGENEOUS, "曲梁匀质圆环"},
        {IDC_STRAIGHT_SPRING, "直梁弹簧元"},        {IDC_CURVED_SPRING, "曲梁弹簧元"},
        {IDC_STRAIGHT_JOINT, "直梁接头元"},         {IDC_CURVED_JOINT, "曲梁接头元"},
    };
    return {
        Group("单元类型",
              {Radios(m_params.IMODL, models).CountedFrom(1).Columns(2).OnChange([this] { OnModelChanged(); })}),
        Group("匀质圆环（修正惯用法）参数",
              {Number(IDC_ATA, "Ata(η)=", "", m_params.Ata), Number(IDC_ZATA, "Zata(ξ)=", "", m_params.Zata)}),
    };
}

// The two coefficients can be edited for the homogeneous models alone. For the others they are
// disabled but keep their values.
void CControlCalModelPP::OnSetActive() {
    UpdateData(false);
    Enable({IDC_ATA, IDC_ZATA}, m_params.IsHomogeneous());
}

void CControlCalModelPP::OnModelChanged() {
    // When a value is refused, this takes the click back too.
    UpdateData();
    OnSetActive();
}

Fields CControlAssemblePP::DeclareFields() {
    const std::vector<RadioChoice> assemblies{
        {IDC_ALIGNED, "通缝拼装(A)"},
        {IDC_STAGGERED_ABA, "错缝拼装(A-B-A)"},
        {IDC_STAGGERED_ABC, "错缝拼装(A-B-C)"},
    };
    return {
        Group("拼装方法", {Radios(m_params.IRIN, assemblies).CountedFrom(1).OnChange([this] { OnAssemblyChanged(); })}),
        Integer(IDC_TURNED_BOLTS, "前后环与当前环转动螺栓数:", "", m_params.DALF),
    };
}

// The parameters are corrected before they are shown, so the controls agree with a model just
// chosen on the other page.
void CControlAssemblePP::OnSetActive() {
    AlignHomogeneousRings(m_params);
    // The field takes whole numbers while `DALF` may hold a fraction; 2.7 becomes 2 and -2.7
    // becomes -2.
    m_params.DALF = std::trunc(m_params.DALF);
    UpdateData(false);
    Enable({IDC_STAGGERED_ABA, IDC_STAGGERED_ABC}, !m_params.IsHomogeneous());
    Enable(IDC_TURNED_BOLTS, m_params.IRIN != RingAssembly::kAligned);
}

// Choosing the aligned assembly clears the number of turned bolts, whose field `OnSetActive` then
// disables.
void CControlAssemblePP::OnAssemblyChanged() {
    // When the count is refused, this takes the click back too.
    if (UpdateData() && m_params.IRIN == RingAssembly::kAligned) m_params.DALF = 0;
    OnSetActive();
}

Fields CControlIterParamPP::DeclareFields() {
    return {
        Integer(IDC_LOAD_STEPS, "增量加载总数:", "", m_params.NSTE),
        Integer(IDC_OUTPUT_INTERVAL, "增量输出控制参数:", "", m_params.IOUT),
        Group("迭代控制参数", {Radios(m_params.ITER, {{IDC_NO_ITERATION, "无迭代运算"}, {IDC_ITERATION, "迭代运算"}})}),
    };
}

// The sheet owns the pages as members, and `AddPage` gets their addresses in the order of the
// tabs.
CControlParamPS::CControlParamPS(const ControlParams& params) : CPropertySheet("控制参数"), m_params(params) {
    AddPage(&m_modelPage);
    AddPage(&m_assemblyPage);
    AddPage(&m_iterationPage);
}

// Someone may change a staggered spring model to a homogeneous one on the first page and close the
// sheet at once, which leaves `IRIN` staggered until the call below. The pages write straight into
// `m_params`, so a caller should look at the result before it takes `GetParams`.
int CControlParamPS::DoModal() {
    const int result = CPropertySheet::DoModal();
    // The rule holds even when the assembly page was not seen after the model changed.
    AlignHomogeneousRings(m_params);
    return result;
}

/*
 * Lets the user pick the design code by its index in kCodeNames, which the combo items must match
 * in order. The second combo is locked and mirrors the first. The selection becomes current on OK,
 * but also before the parameters are edited, which is why Cancel has to apply the opening
 * selection again.
 */
#include "module/design/pages/code_select_dialog.h"

#include <algorithm>
#include <array>

#include "module/design/design_code.h"

namespace {

/// In the order of the items of both combos.
constexpr std::array kCodeNames{kCodeSL2002, kCodeDL2004};

}  // namespace

Fields CDlgCodeSelect::DeclareFields() {
    return {
        Combo(IDC_DESIGN_CODE, "设计规范", m_selection,
              {"水工隧洞设计规范(SL279_2002)", "水工隧洞设计规范(DLT5195_2004)"})
            .OnChange([this] { OnSelchangeCode(); }),
        Combo(IDC_REINFORCEMENT_CODE, "配筋规范", m_reinforcementCode,
              {"水工钢筋混凝土结构设计规范(SDJ20-78)", "水工混凝土结构设计规范(DLT5057_1996)"}),
        Button(IDC_EDIT_PARAMETERS, "配筋参数设置", [this] { OnEditCodeParameters(); }),
    };
}

void CDlgCodeSelect::OnInitDialog() {
    const auto current = std::ranges::find(kCodeNames, CDesignCode::GetCurrent().GetCodeName());
    m_selection = m_selectionAtOpening = m_reinforcementCode = static_cast<int>(current - kCodeNames.begin());
    EnableInput(IDC_REINFORCEMENT_CODE, false);
    UpdateData(false);
}

void CDlgCodeSelect::OnOK() {
    ApplySelection();
    CDialog::OnOK();
}

void CDlgCodeSelect::OnCancel() {
    m_selection = m_selectionAtOpening;
    ApplySelection();
    CDialog::OnCancel();
}

void CDlgCodeSelect::OnSelchangeCode() {
    // Reads the new choice first; writing back before that would overwrite it with the old one.
    UpdateData();
    m_reinforcementCode = m_selection;
    UpdateData(false);
}

void CDlgCodeSelect::OnEditCodeParameters() {
    // The sheet edits whichever code is current, so the chosen one must be made current first.
    ApplySelection();
    CDesignCode::GetCurrent().EditParameters();
}

void CDlgCodeSelect::ApplySelection() const { CDesignCode::SetCurrent(kCodeNames.at(m_selection)); }

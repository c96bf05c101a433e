/*
 * Edits the mode and the four stiffnesses of the ground springs, and opens the two tension fields
 * to input only while the springs act on the whole ring.
 */
#include "module/shell/dialogs/ground_spring_dialog.h"

Fields CDlgGroundSpringCoef::DeclareFields() {
    return {
        Radios(m_params.IRAC, {{IDC_FULL_RING, "全周弹簧作用模式"}, {IDC_LOCAL, "局部弹簧作用模式"}})
            .Columns(2)
            .OnChange([this] { OnModeChanged(); }),
        Group("弹性抗力系数(kN/m3)",
              {
                  Number(IDC_NORMAL_COMPRESSION, "压缩状态法向+", "", m_params.GKNPlus),
                  Number(IDC_TANGENTIAL_COMPRESSION, "压缩状态切向+", "", m_params.GKTPlus),
                  Number(IDC_NORMAL_TENSION, "拉伸状态法向-", "", m_params.GKNMinus),
                  Number(IDC_TANGENTIAL_TENSION, "拉伸状态切向-", "", m_params.GKTMinus),
              }),
    };
}

void CDlgGroundSpringCoef::OnInitDialog() {
    // The controls must be filled first, because `OnModeChanged` begins by reading the radios back
    // into `m_params`.
    UpdateData(false);
    OnModeChanged();
}

void CDlgGroundSpringCoef::OnModeChanged() {
    // Reads the radios alone, so a coefficient that is still being typed cannot block the change
    // of mode.
    UpdateFields({IDC_FULL_RING, IDC_LOCAL});
    for (const int id : {IDC_NORMAL_TENSION, IDC_TANGENTIAL_TENSION}) {
        EnableInput(id, m_params.IRAC == GroundSpringMode::kWholeRing);
    }
}

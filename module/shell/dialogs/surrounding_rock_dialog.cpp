/*
 * Edits the basic data of a rock in m_info, a copy that the caller can read once the dialog has
 * closed with IDOK. Choosing a class fills in its typical Poisson's ratio and unit weight, which
 * can still be changed by hand afterwards.
 */
#include "module/shell/dialogs/surrounding_rock_dialog.h"

#include <array>

namespace {

// The table below fills this by position, so the ratio must stay ahead of the weight.
struct TypicalRock {
    double poisson;
    double unitWeight;
};

/// From class Ⅰ on.
constexpr std::array<TypicalRock, 5> kTypicalRocks{{{0.15, 27}, {0.25, 26}, {0.3, 24}, {0.35, 22}, {0.45, 19}}};

}  // namespace

// The names follow the size of the table, so each entry has its typical values. The field is bound
// to `rockClass`, which must outlive it.
Field RockClassCombo(int id, int& rockClass) {
    std::vector<std::string> names;
    for (int number = 1; number <= std::ssize(kTypicalRocks); ++number) names.push_back(GetRockClassName(number));
    return FieldMakers::Combo(id, "围岩分级:", rockClass, names).CountedFrom(1);
}

Fields CDlgSurroundingRock::DeclareFields() {
    return {
        RockClassCombo(IDC_ROCK_CLASS, m_info.rockClass).OnChange([this] { OnRockClassChanged(); }),
        Number(IDC_UNIT_WEIGHT, "围岩重度γ(kN/m<sup>3</sup>):", "", m_info.unitWeight).Range(0, 99999),
        Number(IDC_POISSON, "泊松比μ:", "", m_info.poisson).Range(0, 1),
        Group("围岩压力折减系数",
              {
                  Number(IDC_TOP, "顶部β<sub>1</sub>", "", m_info.reduction.top).Range(0, 1),
                  Number(IDC_BOTTOM, "底部β<sub>2</sub>", "", m_info.reduction.bottom).Range(0, 1),
                  Number(IDC_LEFT, "左侧β<sub>3</sub>", "", m_info.reduction.left).Range(0, 1),
                  Number(IDC_RIGHT, "右侧β<sub>4</sub>", "", m_info.reduction.right).Range(0, 1),
              })
            .Columns(2),
    };
}

void CDlgSurroundingRock::OnOK() {
    // The field's range admits 0, which is refused here.
    if (UpdateData() && (m_info.unitWeight > 0 || Refuse(IDC_UNIT_WEIGHT, "围岩重度γ应大于0！"))) EndDialog(IDOK);
}

void CDlgSurroundingRock::OnRockClassChanged() {
    UpdateFields({IDC_ROCK_CLASS});
    // Class 3 reads entry 2, a ratio of 0.3 and a weight of 24; at() throws for a class outside
    // the table.
    const TypicalRock& typical = kTypicalRocks.at(m_info.rockClass - 1);
    m_info.poisson = typical.poisson;
    m_info.unitWeight = typical.unitWeight;
    UpdateFields({IDC_UNIT_WEIGHT, IDC_POISSON}, false);
}

/*
 * Declares a dialog for trying out jack loads. It has no row of OK and Cancel buttons, and its
 * results live in members that last as long as the dialog.
 */
#pragma once

#include "module/design/jack_compression.h"
#include "platform/widgets/dialog.h"

/// Checks the local compression of a segment under a jack. It keeps nothing.
class CDlgJackCompression : public CDialog {
public:
    enum : int {
        IDC_THRUST = 13311,
        IDC_ECCENTRICITY,
        IDC_PLATE_WIDTH,
        IDC_THICKNESS,
        IDC_CHECK,
        IDC_STRESS,
        IDC_GRADE,
        IDC_STRENGTH,
        IDC_LIMIT,
    };

    CDlgJackCompression() : CDialog("千斤顶局部抗压验算", nullptr, ButtonRow::kNone) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override { ShowStrength(); }

    void OnCheck();
    void OnGradeChanged();
    void ShowStrength();
    bool ReadLoad();

    JackLoad m_load;
    int m_grade = 4;  ///< C30
    // The initialiser reads `m_load`, which must therefore stay declared above it.
    double m_stress = JackStress(m_load);
    double m_strength = 0;
    double m_limit = 0;
};

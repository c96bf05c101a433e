#pragma once

#include "module/design/section_check.h"
#include "platform/widgets/dialog.h"

/// Shows the steel of a section with its ratios, and marks steel that the section's equilibrium raised above the
/// formulas'.
class CDlgPeijinDetail : public CDialog {
public:
    enum : int {
        IDC_COMPRESSION_VERDICT = 1055,
        IDC_BENDING_COEFFICIENT = 13432,
        IDC_TENSION_STEEL = 13444,
        IDC_COMPRESSION_STEEL = 13445,
        IDC_MIN_COMPRESSION_RATIO = 13447,
        IDC_MIN_TENSION_RATIO = 13448,
        IDC_COMPRESSION_RATIO = 13449,
        IDC_RAISED_NOTE = 13450,
        IDC_TENSION_RATIO = 13550,
        IDC_TENSION_VERDICT = 13553,
    };

    CDlgPeijinDetail(const SectionCheck& check, QWidget* parent) : CDialog("配筋详细结果", parent), m_check(check) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;

    SectionCheck m_check;
};

/// Shows the figures behind the two crack verdicts of a section.
class CDlgCheckDetail : public CDialog {
public:
    enum : int {
        IDC_RESISTANCE = 1041,
        IDC_WIDTH_VERDICT = 1042,
        IDC_RESISTANCE_UNIT = 1043,
        IDC_LOAD = 1044,
        IDC_LOAD_UNIT = 1045,
        IDC_RESISTANCE_VERDICT = 13365,
        IDC_WIDTH = 13367,
        IDC_PLASTIC_COEFFICIENT = 13393,
        IDC_ALLOWED_WIDTH = 13555,
    };

    CDlgCheckDetail(const SectionCheck& check, QWidget* parent) : CDialog("验算详细结果", parent), m_check(check) {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;

    SectionCheck m_check;
};

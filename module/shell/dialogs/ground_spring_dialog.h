/*
 * Works on its own copy of the spring parameters. The caller takes `m_params` after OK; until then
 * its own record is unchanged.
 */
#pragma once

#include "module/analysis/analysis_params.h"
#include "platform/widgets/dialog.h"

/// Where the ground springs act, and how stiff they are.
class CDlgGroundSpringCoef : public CDialog {
public:
    enum : int {
        IDC_NORMAL_COMPRESSION = 13272,
        IDC_TANGENTIAL_COMPRESSION,
        IDC_NORMAL_TENSION,
        IDC_TANGENTIAL_TENSION,
        IDC_FULL_RING,
        IDC_LOCAL,
    };

    explicit CDlgGroundSpringCoef(GroundSpringParams params, QWidget* parent = nullptr)
        : CDialog("地层弹簧系数", parent), m_params(std::move(params)) {}

    GroundSpringParams m_params;

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;

    void OnModeChanged();
};

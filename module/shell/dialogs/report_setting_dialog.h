#pragma once

#include "module/analysis/post_model.h"
#include "platform/widgets/dialog.h"

/// Asks how much the calculation report is to list.
class CDlgReportSetting : public CDialog {
public:
    enum : int { IDC_EXTREME_FORCES = 13637, IDC_ALL_FORCES, IDC_EXTREME_REINFORCEMENT, IDC_ALL_REINFORCEMENT };

    explicit CDlgReportSetting(ReportSetting setting);

    ReportSetting m_setting;

private:
    Fields DeclareFields() override;
};

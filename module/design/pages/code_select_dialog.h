#pragma once

#include "platform/widgets/dialog.h"

/// Chooses the current design code. Cancel brings back the code that was current, but keeps the parameters that were
/// confirmed in their own sheet.
class CDlgCodeSelect : public CDialog {
public:
    enum : int {
        IDC_DESIGN_CODE = 13361,
        IDC_EDIT_PARAMETERS = 13441,
        IDC_REINFORCEMENT_CODE = 13629,
    };

    CDlgCodeSelect() : CDialog("规范选择") {}

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnSelchangeCode();
    void OnEditCodeParameters();
    void ApplySelection() const;

    int m_selectionAtOpening = -1;
    int m_selection = -1;
    int m_reinforcementCode = -1;
};

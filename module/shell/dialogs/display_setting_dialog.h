/*
 * Holds the display settings as public members, which the caller fills before the dialog runs and
 * reads after OK. The dialog itself applies nothing to a drawing.
 */
#pragma once

#include "platform/host/drawing/settings.h"
#include "platform/widgets/dialog.h"

/// Edits the precision of labels and the sizes of symbols.
class CDlgDisplaySetting : public CDialog {
public:
    enum : int {
        IDC_JOINT_SIZE = 13257,
        IDC_PRECISION = 13618,
        IDC_UNIT_LOAD_SIZE,
        IDC_SPRING_SIZE,
        IDC_CONSTRAINT_SIZE,
        IDC_BOLT_SIZE,
    };

    CDlgDisplaySetting() : CDialog("显示设置") {}

    tagKWUNITINFO m_unit;
    tagKWSIZEINFO m_size;
    double m_boltSize = 0;
    double m_jointSize = 0;

private:
    Fields DeclareFields() override;
};

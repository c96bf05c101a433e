/*
 * Binds the drawing settings to their controls; the choices of precision are built as samples of a
 * zero with 0 to `kMaxDigits` decimals.
 */
#include "module/shell/dialogs/display_setting_dialog.h"

#include "platform/foundation/text.h"

Fields CDlgDisplaySetting::DeclareFields() {
    std::vector<CString> precisions;
    // The place in the list is the number of digits, so the loop must start at 0 and skip nothing:
    // entry 3 reads \"0.000\".
    for (int digits = 0; digits <= tagKWUNITINFO::kMaxDigits; ++digits) {
        precisions.push_back(Format("%.*f", digits, 0.0));
    }
    return {
        Combo(IDC_PRECISION, "数字精度:", m_unit.digits, precisions),
        Number(IDC_CONSTRAINT_SIZE, "位移约束显示大小:", "", m_size.constraint),
        Number(IDC_UNIT_LOAD_SIZE, "单位荷载显示大小:", "", m_size.unitLoad),
        Number(IDC_SPRING_SIZE, "弹簧边界条件显示大小:", "", m_size.spring),
        Number(IDC_BOLT_SIZE, "螺栓显示大小:", "", m_boltSize),
        Number(IDC_JOINT_SIZE, "接头显示大小:", "", m_jointSize),
    };
}

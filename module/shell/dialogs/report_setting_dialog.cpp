/*
 * Lets the user choose, for the forces and for the reinforcement separately, between the extreme
 * elements and all of them. The choices live in the public `m_setting`, where the caller can read
 * them.
 */
#include "module/shell/dialogs/report_setting_dialog.h"

CDlgReportSetting::CDlgReportSetting(ReportSetting setting) : CDialog("输出计算报告设置"), m_setting(setting) {
    for (ReportDetail* detail : {&m_setting.forceOutput, &m_setting.reinforcementOutput}) {
        // Each group has just two buttons, so any value other than `kExtremesOnly` becomes
        // `kAllElements`; otherwise neither button would match it.
        if (*detail != ReportDetail::kExtremesOnly) *detail = ReportDetail::kAllElements;
    }
}

Fields CDlgReportSetting::DeclareFields() {
    Field forces = Radios(m_setting.forceOutput, {{IDC_EXTREME_FORCES, "仅输出具有极值点处单元的内力"},
                                                  {IDC_ALL_FORCES, "输出所有单元的内力"}});
    Field reinforcement = Radios(m_setting.reinforcementOutput, {{IDC_EXTREME_REINFORCEMENT, "仅输出极值点的配筋结果"},
                                                                 {IDC_ALL_REINFORCEMENT, "输出所有单元的配筋结果"}});
    return {Row({
        Column({Group("内力结果", {forces}), Group("配筋及验算结果", {reinforcement})}),
        Label("( 注：只输出\n极值点处的内力\n及配筋结果输出\n速度会更快。)"),
    })};
}

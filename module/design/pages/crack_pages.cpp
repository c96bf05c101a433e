/*
 * Moves the crack parameters between the sheet's copy of a code and the page members that the
 * controls show. Activating a page loads the members, and leaving it checks and stores them. A
 * change of a selector looks up a new allowed width at once and shows it, with a warning if it
 * differs from the last one announced. The base page handles the width and its warning, and the
 * derived pages wrap their own values around its steps.
 */
#include "module/design/pages/crack_pages.h"

#include "module/resources/strings.h"
#include "platform/foundation/message.h"
#include "platform/foundation/string_table.h"

Field CodeCrackPage::AllowedWidth(int id, CString label) {
    // A message at each keystroke would leave no way to type a number.
    return Number(id, std::move(label), "mm", m_allowedWidth).OnKillFocus([this] {
        // Input that does not parse is passed over here; OnKillActive reads the fields again and
        // keeps the page open if they still fail.
        if (TryUpdateData()) OnCrackWidthLimitChanged();
    });
}

void CodeCrackPage::OnSetActive() {
    // Setting both keeps the mere opening of the page from counting as a change.
    m_allowedWidth = m_announcedWidth = m_anyCode.GetStoredCrackWidth();
    UpdateData(false);
}

bool CodeCrackPage::OnKillActive() {
    if (!UpdateData()) return false;
    // Catches a width typed just before leaving. If losing the focus has already announced it,
    // this call stays silent.
    OnCrackWidthLimitChanged();
    m_anyCode.SetAllowedCrackWidth(m_allowedWidth);
    return true;
}

void CodeCrackPage::ProposeAllowedWidth(double width) {
    m_allowedWidth = width;
    // The new width goes on screen before the warning, so the user sees the value that the message
    // is about.
    UpdateData(false);
    OnCrackWidthLimitChanged();
}

void CodeCrackPage::OnCrackWidthLimitChanged() {
    // The exchange records the width as announced before the box opens, so a further call with the
    // same width shows no second box.
    if (std::exchange(m_announcedWidth, m_allowedWidth) != m_allowedWidth) {
        AfxMessageBox(IDS_CRACK_LIMIT_CHANGED, Severity::kWarning);
    }
}

Fields CDialogAntiCrackParameter::DeclareFields() {
    const auto selector = [this](const char* title, int& index, std::vector<RadioChoice> choices) {
        return Group(title, {Radios(index, std::move(choices)).OnChange([this] { OnCrackSelectorChanged(); })});
    };
    return {
        Row({
            selector(
                "结构位置", m_selectors.position,
                {{IDC_UNDER_WATER, "经常处于水下"}, {IDC_CHANGING_LEVEL, "水位变动区"}, {IDC_ABOVE_WATER, "水上"}}),
            selector("水质", m_selectors.water, {{IDC_HARMLESS_WATER, "无侵蚀性"}, {IDC_AGGRESSIVE_WATER, "有侵蚀性"}}),
            selector("水力梯度", m_selectors.gradient, {{IDC_LOW_GRADIENT, "i≤20"}, {IDC_HIGH_GRADIENT, "i>20"}}),
            selector("年冻融循环次数", m_selectors.freezeThaw, {{IDC_FEW_FROSTS, "≤50次"}, {IDC_MANY_FROSTS, ">50次"}}),
        }),
        Group("裂缝宽度",
              {
                  AllowedWidth(IDC_ALLOWED_WIDTH, "最大裂缝宽度允许值δ<sub>fmax</sub>:"),
                  Number(IDC_BAR_TYPE_FACTOR, "钢筋表面形状系数ν:", "", m_barTypeFactor).ReadOnly(),
              }),
        Group("抗裂安全系数Kf",
              {
                  Number(IDC_TENSION_FACTOR, "轴心受拉、小偏心受拉构件:", "", m_factors.tension),
                  Number(IDC_BENDING_FACTOR, "受弯、偏心受压、大偏心受拉构件:", "", m_factors.bending),
              }),
        Group("塑性系数", {Number(IDC_GAMMA, "截面抵抗矩的塑性系数γ:", "", m_gamma), Label("(矩形截面为:1.55)")}),
    };
}

void CDialogAntiCrackParameter::OnSetActive() {
    m_selectors = m_code.GetCrackLimitSelectors();
    m_factors = m_code.GetCrackResistFactors();
    m_gamma = m_code.GetGamma();
    m_barTypeFactor = m_code.GetBarTypeFactor();
    // Comes last because the base writes all members to the controls; anything loaded after it
    // would not show.
    CodeCrackPage::OnSetActive();
}

bool CDialogAntiCrackParameter::OnKillActive() {
    // Comes first because the base reads the controls into the members. Until then they may hold
    // old values.
    if (!CodeCrackPage::OnKillActive()) return false;
    m_code.SetCrackLimitSelectors(m_selectors);
    m_code.SetGamma(m_gamma);
    // A crack factor below 1 is refused and the stored pair stays as it was. The width, the
    // selectors and γ have been stored in the sheet's copy by then.
    if (m_factors.bending < 1) return Refuse(IDC_BENDING_FACTOR, LoadString(IDS_LOW_CRACK_FACTOR_BENDING));
    if (m_factors.tension < 1) return Refuse(IDC_TENSION_FACTOR, LoadString(IDS_LOW_CRACK_FACTOR_TENSION));
    m_code.SetCrackResistFactors(m_factors);
    return true;
}

void CDialogAntiCrackParameter::OnCrackSelectorChanged() {
    StoreAcceptable();
    // GetAllowedCrackWidth reads the selectors from the code, so they must be stored before it is
    // called. It also stores the width it finds.
    m_code.SetCrackLimitSelectors(m_selectors);
    ProposeAllowedWidth(m_code.GetAllowedCrackWidth());
}

Fields CDlgDL04AntiCrackParament::DeclareFields() {
    const auto lookUp = [this] { OnEnvironmentOrCombinationChanged(); };
    return {
        Group("环境条件", {Combo(IDC_ENVIRONMENT, "环境条件类别:", m_environmentClass, {"一类", "二类", "三类", "四类"})
                               .OnChange(lookUp)}),
        Group("荷载效应组合",
              {Radios(m_combination, {{IDC_LONG_TERM, "长期"}, {IDC_SHORT_TERM, "短期"}}).Columns(2).OnChange(lookUp)}),
        Group("裂缝宽度",
              {
                  AllowedWidth(IDC_ALLOWED_WIDTH, "最大裂缝宽度允许值[ω<sub>max</sub>]:"),
                  Number(IDC_BAR_TYPE_FACTOR, "钢筋表面形状系数ν:", "", m_barTypeFactor).ReadOnly(),
                  Label("注：验算所用的允许值按环境条件类别和荷载效应组合查表确定。"),
              }),
        Group("抗裂验算",
              {
                  Number(IDC_GAMMA_M, "截面抵抗矩的塑性系数γ<sub>m</sub>:", "", m_gammaM),
                  Number(IDC_ALPHA_CT, "混凝土拉应力限制系数:", "", m_alphaCt).ReadOnly(),
              }),
    };
}

void CDlgDL04AntiCrackParament::OnSetActive() {
    m_environmentClass = m_code.GetEnvironmentClass();
    m_combination = m_code.GetLoadCombination();
    m_gammaM = m_code.GetGammaM();
    m_barTypeFactor = m_code.GetBarTypeFactor();
    m_alphaCt = m_code.GetAlphaCt();
    // Last here too, so that the controls show the values loaded above.
    CodeCrackPage::OnSetActive();
}

bool CDlgDL04AntiCrackParament::OnKillActive() {
    if (!CodeCrackPage::OnKillActive()) return false;
    m_code.SetEnvironmentClass(m_environmentClass);
    m_code.SetLoadCombination(m_combination);
    m_code.SetGammaM(m_gammaM);
    return true;
}

void CDlgDL04AntiCrackParament::OnEnvironmentOrCombinationChanged() {
    StoreAcceptable();
    // Set before the call below, which redraws the page. Both lookups are static and take the
    // page's own values, so the code keeps its old class and combination until the page is left.
    m_alphaCt = CDesignCodeDL2004::GetAlphaCt(m_combination);
    ProposeAllowedWidth(CDesignCodeDL2004::GetCrackWidthLimit(m_environmentClass, m_combination));
}

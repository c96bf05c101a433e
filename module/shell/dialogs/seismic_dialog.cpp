/*
 * Edits copies of the load's parameters and the rock's data, and derives two pressures from the
 * wave speed, the acceleration and the coefficient of the site class. The fields write into
 * m_param, m_rock and m_siteIndex, which Compute reads. The water height has no part in the
 * pressures; it is only held against the diameter, by a rule that depends on the flow state.
 */
#include "module/shell/dialogs/seismic_dialog.h"

#include "module/model/loads/seismic_pressure.h"
#include "module/resources/images.h"
#include "platform/foundation/message.h"

// Parameters that differ from the default ones tell the base that the load already has values. The
// site index counts from 0 and the rock class from 1, so class 3 selects Ⅲ类.
CDlgSeismicLoad::CDlgSeismicLoad(CLdSeismicLoad& load, const RockBasicInfo& rock, QWidget* parent)
    : ComputedLoadDialog("地震荷载", load, load.GetParameters() != SeismicLoadParam{}, parent),
      m_load(load),
      m_param(load.GetParameters()),
      m_rock(rock),
      m_siteIndex(rock.rockClass - 1) {}

Fields CDlgSeismicLoad::DeclareFields() {
    const Fields inputs{
        Combo(IDC_SITE_CLASS, "隧道所处场地类别", m_siteIndex, {"Ⅰ类", "Ⅱ类", "Ⅲ类", "Ⅳ类"}).OnChange([this] {
            OnSiteClassChanged();
        }),
        Number(IDC_POISSON, "围岩泊松比μ:", "", m_rock.poisson).Range(0, 1),
        Number(IDC_ACCELERATION, "地震加速度α<sub>h</sub>", "g", m_param.acceleration).Range(0, 99999),
        Number(IDC_WAVE_SPEED, "地震波波速 C<sub>p</sub>", "m/s", m_param.waveSpeed).Range(0, 99999),
        Radios(m_param.flowState, {{IDC_FREE_SURFACE, "无压"}, {IDC_PRESSURISED, "有压"}})
            .Labelled("洞内水流状态:")
            .Columns(2)
            .OnChange([this] { OnFlowStateChanged(); }),
        Millimetres(IDC_WATER_HEIGHT, "内水净高H<sub>wn</sub>:", m_param.waterHeight).Range(0, 99999),
        Diameter(IDC_DIAMETER, "隧洞计算直径:"),
    };
    const Fields results{
        Factor(IDC_FACTOR),
        Intensity(IDC_SURGE_PRESSURE, "洞内激荡水压力P<sub>c</sub>", m_param.surgePressure),
        Intensity(IDC_ROCK_PRESSURE, "附加围岩压力P<sub>d</sub>", m_param.additionalRockPressure),
        ComputeButton(IDC_COMPUTE),
    };
    return {Row({
        Column({Group("基本参数", inputs), Group("地震荷载设计值", results)}),
        Sketch(IDB_SEISMIC_LOAD, "地震荷载分布图"),
    })};
}

void CDlgSeismicLoad::OnInitDialog() {
    // The answer is dropped on purpose: a stored height that does not fit is reported at once, but
    // the dialog still opens for it to be corrected.
    ComputedLoadDialog::OnInitDialog();
    CheckWaterHeight();
}

bool CDlgSeismicLoad::CheckInputs() { return m_rock.poisson < 1 || Refuse(IDC_POISSON, "围岩泊松比μ应小于1！"); }

void CDlgSeismicLoad::Compute() {
    const double site = GetSiteClass(m_siteIndex).coefficient;
    m_param.surgePressure = SurgePressure(m_param.waveSpeed, m_param.acceleration, site);
    m_param.additionalRockPressure =
        AdditionalRockPressure(m_param.waveSpeed, m_param.acceleration, site, m_rock.unitWeight, m_rock.poisson);
}

bool CDlgSeismicLoad::Accept() {
    // The order matters: a wrong height is refused before the question about the site is asked,
    // and the base accepts only when both have passed.
    return CheckWaterHeight() && ConfirmMissingSiteClass() && ComputedLoadDialog::Accept();
}

void CDlgSeismicLoad::OnSiteClassChanged() {
    // Reads the combo alone, so a fault in another field does not get in the way. The ratio of the
    // new class then replaces whatever was typed.
    UpdateFields({IDC_SITE_CLASS});
    m_rock.poisson = GetSiteClass(m_siteIndex).poisson;
    UpdateFields({IDC_POISSON}, false);
}

void CDlgSeismicLoad::OnFlowStateChanged() {
    if (UpdateData() && m_param.flowState == FlowState::kPressurized) CheckWaterHeight();
}

bool CDlgSeismicLoad::CheckWaterHeight() {
    // Compared in millimetres with a tolerance, so that a height equal to the diameter counts as
    // full despite rounding. With a diameter of 6 m, 6 m gives 0 and is full, while 5.9 m gives
    // -100 and is not.
    const bool full = (m_param.waterHeight - m_diameter) * kMmPerMetre > -g_zero;
    if (m_param.flowState == FlowState::kFreeSurface) {
        return !full ||
               Refuse(IDC_WATER_HEIGHT, "无压状况下, 内水净高Hwn应小于隧洞计算直径!\n即需满足Hwn ＜ D, 请注意修正!");
    }
    return full ||
           Refuse(IDC_WATER_HEIGHT, "有压状况下, 内水净高Hwn应大于等于隧洞计算直径D!\n即需满足Hwn ≥ D, 请注意修正!");
}

bool CDlgSeismicLoad::ConfirmMissingSiteClass() {
    // A pressure other than zero passes whatever the class.
    const bool hasLoad = m_param.surgePressure != 0 || m_param.additionalRockPressure != 0;
    if (hasLoad || GetSiteClass(m_siteIndex).coefficient > 0) return true;
    const char* question = "尚未选择隧道所处场地类别，地震荷载为零。是否仍然采用？";
    if (AfxMessageBox(question, Severity::kWarning, Buttons::kYesNo) == Answer::kYes) return true;
    SetFocus(IDC_SITE_CLASS);
    return false;
}

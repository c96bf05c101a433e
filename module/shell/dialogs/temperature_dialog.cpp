/*
 * Gathers temperature, heat and stiffness data for the rock and the concrete, and derives one
 * thermal stress from them and the two radii of the lining. The fields edit m_param and m_rock,
 * both copies, and Compute puts the stress back into m_param beside its inputs.
 */
#include "module/shell/dialogs/temperature_dialog.h"

#include "module/model/loads/thermal_pressure.h"
#include "module/model/section.h"
#include "module/resources/images.h"

// The load must already have a section, since the radii are taken from it here. They have no
// field, so they stay fixed while the dialog is open.
CDlgTemperatureLoad::CDlgTemperatureLoad(CLdTempertureLoad& load, const RockBasicInfo& rock, QWidget* parent)
    : ComputedLoadDialog("施加温度荷载", load, load.GetParameters() != TemperatureLoadParam{}, parent),
      m_load(load),
      m_param(load.GetParameters()),
      m_rock(rock),
      m_innerRadius(load.GetSection()->GetInnerDiameter() / 2),
      m_outerRadius(load.GetSection()->GetOuterRadius()) {}

Fields CDlgTemperatureLoad::DeclareFields() {
    TemperatureLoadParam& p = m_param;
    const Fields temperature{
        Number(IDC_ROCK_DIFFERENCE, "围岩温差ΔT<sub>1</sub>:", "℃", p.rockTempDiff).Range(-272, 99999),
        Number(IDC_LINING_DIFFERENCE, "衬砌温差ΔT<sub>2</sub>:", "℃", p.liningTempDiff).Range(-272, 9999),
        Number(IDC_DURATION, "温差持续时间t:", "h", p.duration).Range(0, 99999),
    };
    const Fields heat{
        Number(IDC_CONDUCTIVITY, "围岩导热系数C<sub>r</sub>:", "W/m·K", p.rockConductivity).Range(0, 99999),
        Number(IDC_SPECIFIC_HEAT, "围岩比热系数β<sub>r</sub>:", "J/kg·K", p.rockSpecificHeat).Range(0, 99999),
        Number(IDC_EXPANSION, "围岩线膨胀系数α<sub>r</sub>:", "1℃", p.rockExpansion).Range(0, 99999),
    };
    // These two change only the dialog's copy of the rock data.
    const Fields rock{
        Number(IDC_ROCK_MODULUS, "围岩弹性模量E<sub>r</sub>:", "kPa", m_rock.modulus).Range(0, 99999999999),
        Number(IDC_ROCK_POISSON, "围岩泊松比μ<sub>r</sub>:", "", m_rock.poisson).Range(0, 1),
    };
    const Fields concrete{
        Number(IDC_CONCRETE_MODULUS, "混凝土弹性模量E<sub>c</sub>:", "kPa", p.concreteModulus).Range(0, 9999999999),
        Number(IDC_CONCRETE_POISSON, "混凝土泊松比μ<sub>c</sub>:", "", p.concretePoisson).Range(0, 1),
    };
    return {Row({
        Column({Group("温度参数", temperature), Group("围岩热参数", heat), Group("围岩力学参数", rock),
                Group("混凝土力学参数", concrete)}),
        Column({
            Sketch(IDB_TEMPERATURE_LOAD),
            Factor(IDC_FACTOR),
            Intensity(IDC_STRESS, "温度应力设计值P<sub>t</sub>:", p.tempStress, "kPa"),
            ComputeButton(IDC_COMPUTE),
        }),
    })};
}

// The unit weight and the radii cannot be edited here, so their messages send the user to the rock
// or the section, and are attached to the stress field for want of their own. Specific heat has a
// field, whose range still admits 0.
bool CDlgTemperatureLoad::CheckInputs() {
    if (m_param.rockSpecificHeat <= 0) return Refuse(IDC_SPECIFIC_HEAT, "围岩比热系数βr应大于0！");
    if (m_rock.unitWeight <= 0) return Refuse(IDC_STRESS, "围岩重度γ应大于0，请先修改围岩信息！");
    if (IsSameNumber(m_innerRadius, m_outerRadius)) return Refuse(IDC_STRESS, "衬砌的内径与外径相等，请先修改断面！");
    return true;
}

void CDlgTemperatureLoad::Compute() {
    // Only the stress is replaced; the inputs in m_param stay as entered.
    m_param.tempStress = ThermalPressure(m_param, m_rock, m_innerRadius, m_outerRadius);
}

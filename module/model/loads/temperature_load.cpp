/*
 * Applies a thermal stress that has already been computed as a uniform pressure on the edges of
 * the ring. CreateModelObjects makes the edge forces once there is a stress to show, and
 * ComputeValues writes the stress times the partial factor into them. The stress is stored beside
 * the inputs it came from and is not derived again here, so a changed input alone leaves the load
 * as it was.
 */
#include "module/model/loads/temperature_load.h"

#include "module/model/persistence.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"

namespace {

constexpr COLORREF kTemperatureColor = RGB(236, 109, 19);

int g_nextForceNumber = 1;

}  // namespace

const CRuntimeClass CLdTempertureLoad::kClass = ModelClass<CLdTempertureLoad, CKWLoad>("CLdTempertureLoad");

CLdTempertureLoad::CLdTempertureLoad()
    : EdgeLoad(LoadString(IDS_TEMPERATURE_LOAD), IDR_TEMPERATURE_LOAD_MENU, ID_VIEW_TEMPERATURE_LOAD) {}

void CLdTempertureLoad::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    // Existing forces are kept, so a repeated call makes no duplicates, and a zero stress makes
    // none at all.
    if (!m_forces.IsEmpty() || m_param.tempStress == 0) return;
    m_forces.Create(doc, OrderSectionNodes(nodes), kTemperatureColor);
    m_forces.Name(LoadString(IDS_THERMAL_STRESS), g_nextForceNumber);
}

void CLdTempertureLoad::ComputeValues() { m_forces.SetUniform({GetFactor() * m_param.tempStress}); }

void CLdTempertureLoad::WriteReport(ReportPen& pen) const {
    pen.Label("温度参数：");
    pen.Value("围岩温差ΔT1：", m_param.rockTempDiff, " ℃");
    pen.Value("衬砌温差ΔT2：", m_param.liningTempDiff, " ℃");
    pen.Value("温差持续时间t：", m_param.duration, " h");

    pen.Label("围岩热参数：");
    pen.Value("围岩导热系数Cr：", m_param.rockConductivity, " W/m·K");
    pen.Value("围岩比热系数βr：", m_param.rockSpecificHeat, " J/kg·K");
    pen.Value("围岩线膨胀系数αr：", m_param.rockExpansion, " /℃");

    pen.Label("混凝土参数：");
    // Three significant digits keep very large and very small numbers readable: 3.0e7 prints as
    // 3e+07, and the expansion of 1.0e-6 below as 1e-06.
    pen.Value("混凝土弹性模量Ec：", Format("%.3g", m_param.concreteModulus), " kPa");
    pen.Value("混凝土泊松比μc：", m_param.concretePoisson);
    pen.Value("混凝土的线膨胀系数αc：", Format("%.3g", kConcreteExpansion), " /℃");

    pen.Line(style::kKeptLabel, "计算结果：");
    pen.Value("温度应力Pt：", Format("%.3g", m_param.tempStress), " kPa");
}

void CLdTempertureLoad::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    TemperatureLoadParam& p = m_param;
    // Both differences may be negative, unlike the inputs after them, whose ranges start at 0.
    ExchangeInRange(ar, p.rockTempDiff, {-272, 99999}, "围岩温差");
    ExchangeInRange(ar, p.liningTempDiff, {-272, 9999}, "衬砌温差");
    ExchangeInRange(ar, p.duration, {0, 99999}, "温差持续时间");
    ExchangeInRange(ar, p.rockConductivity, {0, 99999}, "围岩导热系数");
    ExchangeInRange(ar, p.rockSpecificHeat, {0, 99999}, "围岩比热系数");
    ExchangeInRange(ar, p.rockExpansion, {0, 99999}, "围岩线膨胀系数");
    ExchangeInRange(ar, p.concreteModulus, {0, 9999999999}, "混凝土弹性模量");
    ExchangeInRange(ar, p.concretePoisson, {0, 1}, "混凝土泊松比");
    ExchangeFinite(ar, p.tempStress);  // computed from the others
    m_forces.Serialize(ar);
}

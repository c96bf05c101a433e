/*
 * Turns a water head, measured from the bottom of the centre line, into reduced pressures on the
 * ring's edges. Setting the parameters or the condition changes only the stored values and the
 * load's name. The forces follow when `ApplyToModel` creates and fills them, or when `UpdateModel`
 * renames and refills those that exist.
 */
#include "module/model/loads/ex_water_pressure.h"

#include <utility>

#include "module/model/persistence.h"
#include "module/model/section.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"

const CRuntimeClass CLdExWaterPressure::kClass = ModelClass<CLdExWaterPressure, CKWLoad>("CLdExWaterPressure");

CLdExWaterPressure::CLdExWaterPressure() : EdgeLoad({}, IDR_EX_WATER_PRESSURE_MENU, ID_VIEW_EX_WATER_PRESSURE) {}

void CLdExWaterPressure::SetParameters(const ExWaterPressureParam& param) {
    // Must run before `m_param` is replaced. Both heads are read at the old level, so a mere
    // change of level, say from a design head of 3.5 to a check head of 4.0, does not set the
    // flag.
    if (!IsSameNumber(m_param.Head(), param.HeadAt(m_param.condition))) m_headChanged = true;
    m_param = param;
    SetCondition(param.condition == WaterLevel::kDesign ? LoadType::kExWater : LoadType::kExWaterCheck);
}

void CLdExWaterPressure::SetCondition(LoadType type) {
    const bool design = type == LoadType::kExWater;
    m_param.condition = design ? WaterLevel::kDesign : WaterLevel::kCheck;
    SetName(GetLoadTypeName(design ? LoadType::kExWater : LoadType::kExWaterCheck));
}

void CLdExWaterPressure::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    // A list that has forces is kept as it is, whatever `nodes` holds; a new selection of nodes
    // counts only after `RemoveFromModel`.
    if (!m_forces.IsEmpty()) return;
    m_forces.Create(doc, OrderSectionNodes(nodes), kWaterColor);
    RenameModelObjects();
}

void CLdExWaterPressure::UpdateModel(CKWDoc&) {
    if (!m_forces.IsNamedAfter(GetName())) RenameModelObjects();
    ComputeValues();
}

EdgePressure CLdExWaterPressure::GetNodePressures(KWPoint first, KWPoint second, double surface) const {
    // The sign is the opposite of the one for water inside the tunnel. A factor of 1.2 and a
    // reduction of 0.25 give -0.3 times the hydrostatic pressure.
    const double inwards = -GetFactor() * m_param.Reduction();
    return {inwards * HydrostaticPressure(surface, first.y), inwards * HydrostaticPressure(surface, second.y)};
}

void CLdExWaterPressure::ComputeValues() {
    if (!GetSection()) return;
    const double surface = GetSection()->GetCentreLineBottom() + m_param.Head();
    // Water that stands at the crown must not lose the edges there to the rounding of the mesh.
    const bool atCrown = IsSameNumber(m_param.Head(), GetSection()->GetCentreLineHeight());
    // Dry edges are given an empty pressure instead of being skipped, so that a lowered head
    // clears what a higher one left on them.
    m_forces.SetPressures([&](KWPoint first, KWPoint second) {
        const bool loaded = atCrown || IsSubmerged(surface, first, second);
        return loaded ? GetNodePressures(first, second, surface) : EdgePressure{};
    });
}

void CLdExWaterPressure::WriteReport(ReportPen& pen) const {
    const CString level = GetLevelPrefix(m_param.condition);
    pen.Body(level + Format("外水水头（从底板中心线算起）：%.3f m", m_param.Head()));
    pen.Body(level + Format("外水压力折减系数：%.3f", m_param.Reduction()));
}

void CLdExWaterPressure::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    ar.Exchange(m_headChanged);
    ExchangeFinite(ar, m_param.reservedValue);
    ExchangeEnum(ar, m_param.condition, WaterLevel::kDesign, WaterLevel::kCheck);
    // The record holds head and reduction in turn, first for the design level and then for the
    // check level; another order could not read existing files.
    for (auto [head, reduction] : {std::pair{&m_param.designHead, &m_param.designReduction},
                                   std::pair{&m_param.checkHead, &m_param.checkReduction}}) {
        ExchangeInRange(ar, *head, TypedInMm(0, 99999), "外水水头");
        ExchangeInRange(ar, *reduction, {0, 1}, "外水压力折减系数");
    }
    m_forces.Serialize(ar);
}

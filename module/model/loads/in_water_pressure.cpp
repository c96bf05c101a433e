/*
 * Keeps two sets of forces for the water in the tunnel: hydrostatic pressure that depends on the
 * height of an edge, and uniform dynamic pressure that acts only while the tunnel runs full. Both
 * are created through `ApplyToModel` and valued in `ComputeValues`, and the level in force picks
 * the head, the dynamic pressure and both names. A head raised until the tunnel runs full needs
 * `ApplyToModel`, since `UpdateModel` does not create the dynamic forces.
 */
#include "module/model/loads/in_water_pressure.h"

#include "module/model/persistence.h"
#include "module/model/section.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "platform/host/document/drawing_document.h"

const CRuntimeClass CLdInWaterPressure::kClass = ModelClass<CLdInWaterPressure, CKWLoad>("CLdInWaterPressure");

CLdInWaterPressure::CLdInWaterPressure()
    : EdgeLoad({}, IDR_IN_WATER_PRESSURE_MENU, ID_VIEW_IN_WATER_PRESSURE),
      m_dynamicName(LoadString(IDS_DYNAMIC_WATER_DESIGN)) {}

void CLdInWaterPressure::SetParameters(const InWaterPressureParam& param) {
    // Compares the heads at the level held so far, hence before the assignment; a change of level
    // alone leaves the flag as it is.
    if (!IsSameNumber(m_param.Head(), param.HeadAt(m_param.condition))) m_headChanged = true;
    m_param = param;
    SetCondition(param.condition == WaterLevel::kDesign ? LoadType::kInWater : LoadType::kInWaterCheck);
}

void CLdInWaterPressure::SetCondition(LoadType type) {
    const bool design = type == LoadType::kInWater;
    m_param.condition = design ? WaterLevel::kDesign : WaterLevel::kCheck;
    SetName(GetLoadTypeName(design ? LoadType::kInWater : LoadType::kInWaterCheck));
    m_dynamicName = LoadString(design ? IDS_DYNAMIC_WATER_DESIGN : IDS_DYNAMIC_WATER_CHECK);
}

// The tolerance lets a head equal to the diameter count as full: 5.4 m of water fills a diameter
// of 5.4 m.
bool CLdInWaterPressure::RunsFull() const { return m_param.Head() > GetSection()->GetCalcDiameter() - g_zero; }

void CLdInWaterPressure::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    if (m_forces.IsEmpty()) m_forces.Create(doc, OrderSectionNodes(nodes), kWaterColor);
    // Tested apart from the static forces, so that a later rise of the head can add the dynamic
    // ones beside those that exist.
    if (m_dynamicForces.IsEmpty() && RunsFull()) m_dynamicForces.Create(doc, OrderSectionNodes(nodes), kWaterColor);
    RenameModelObjects();
}

void CLdInWaterPressure::RenameModelObjects() {
    if (!m_forces.IsNamedAfter(GetName())) m_forces.Name(GetName());
    if (!m_dynamicForces.IsNamedAfter(m_dynamicName)) m_dynamicForces.Name(m_dynamicName);
}

void CLdInWaterPressure::UpdateModel(CKWDoc&) {
    RenameModelObjects();
    ComputeValues();
}

void CLdInWaterPressure::ComputeValues() {
    // Must come before `RunsFull`, which uses the section without a check.
    if (!GetSection()) return;
    const double factor = GetFactor();
    // The dynamic forces outlast a lowering of the head, and must then carry nothing.
    m_dynamicForces.SetUniform({RunsFull() ? factor * m_param.DynamicPressure() : 0});

    // With the bottom of the centre line at -2.7 and a head of 2.0, the surface is at -0.7, and
    // edges wholly below that height are loaded.
    const double surface = GetSection()->GetCentreLineBottom() + m_param.Head();
    const bool atInnerCrown = IsSameNumber(m_param.Head(), GetSection()->GetInnerCrownHeight());
    m_forces.SetPressures([&](KWPoint first, KWPoint second) -> EdgePressure {
        // A head at the inner crown loads even the edges that `IsSubmerged` would leave out. In
        // other cases a dry edge gets an empty pressure, which clears an earlier value.
        if (!atInnerCrown && !IsSubmerged(surface, first, second)) return {};
        // Positive values press outwards, against the negative ones of the ground water.
        return {factor * HydrostaticPressure(surface, first.y), factor * HydrostaticPressure(surface, second.y)};
    });
}

void CLdInWaterPressure::RemoveFromModel() {
    EdgeLoad::RemoveFromModel();
    m_dynamicForces.Remove();
}

std::vector<CKWBndFrc*> CLdInWaterPressure::GetEdgeForces() const {
    std::vector<CKWBndFrc*> forces = m_forces.GetForces();
    for (CKWBndFrc* force : m_dynamicForces.GetForces()) forces.push_back(force);
    return forces;
}

void CLdInWaterPressure::WriteReport(ReportPen& pen) const {
    pen.Body(GetLevelPrefix(m_param.condition) + Format("内水水头（从底板中心线算起）：%.3f m", m_param.Head()));
}

void CLdInWaterPressure::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    ar.Exchange(m_headChanged);
    ExchangeFinite(ar, m_param.reservedValue);
    ExchangeEnum(ar, m_param.condition, WaterLevel::kDesign, WaterLevel::kCheck);
    // Both heads come first and then both dynamic pressures, unlike the record of the ground
    // water, which alternates its values by level.
    for (double* head : {&m_param.designHead, &m_param.checkHead}) {
        ExchangeInRange(ar, *head, TypedInMm(0, 999999), "内水水头");
    }
    for (double* pressure : {&m_param.designDynamicPressure, &m_param.checkDynamicPressure}) {
        ExchangeInRange(ar, *pressure, {0, 999999}, "动水压力");
    }
    // The name is stored as well, so after reading it is the file's name until `SetCondition` sets
    // it anew.
    ar.Exchange(m_dynamicName);
    m_forces.Serialize(ar);
    m_dynamicForces.Serialize(ar);
}

void CLdInWaterPressure::ResolveObjectIDs(const CKWDoc& doc) {
    EdgeLoad::ResolveObjectIDs(doc);
    m_dynamicForces.Resolve(doc.GetDrawList());
}

/*
 * Turns the water surge and the additional rock pressure of an earthquake into boundary forces on
 * the ring. CreateModelObjects makes the drawing objects, ComputeValues then writes the design
 * values into those that exist, and RemoveFromModel deletes them again. The surge lives in the
 * edge forces, while the rock pressure has two side forces of its own, so removal, the existence
 * test and the resolving of IDs each have to cover both kinds. The stored parameters stay
 * characteristic.
 */
#include "module/model/loads/seismic_load.h"

#include "module/model/loads/boundary_builders.h"
#include "module/model/persistence.h"
#include "module/model/section.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "platform/host/document/drawing_document.h"

namespace {

constexpr COLORREF kSeismicColor = RGB(238, 17, 224);

int g_nextSurgeNumber = 1;

}  // namespace

const CRuntimeClass CLdSeismicLoad::kClass = ModelClass<CLdSeismicLoad, CKWLoad>("CLdSeismicLoad");

CLdSeismicLoad::CLdSeismicLoad()
    : EdgeLoad(LoadString(IDS_SEISMIC_LOAD), IDR_SEISMIC_LOAD_MENU, ID_VIEW_SEISMIC_LOAD) {}

void CLdSeismicLoad::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    // Each object is made only if it is missing and its pressure is not zero, so a repeated call
    // adds no second copy. An object whose pressure has since become zero stays, and ComputeValues
    // sets it to zero.
    if (m_param.additionalRockPressure != 0) {
        if (!m_leftForce) m_leftForce = AddRockPressure(doc, nodes, Side::kLeft, IDS_ADDED_ROCK_PRESSURE_LEFT);
        if (!m_rightForce) m_rightForce = AddRockPressure(doc, nodes, Side::kRight, IDS_ADDED_ROCK_PRESSURE_RIGHT);
    }
    if (m_forces.IsEmpty() && m_param.surgePressure != 0) {
        m_forces.Create(doc, OrderSectionNodes(nodes), kSeismicColor);
        m_forces.Name(LoadString(IDS_SURGE_PRESSURE), g_nextSurgeNumber);
    }
}

CKWDrwBndFrcFS* CLdSeismicLoad::AddRockPressure(CKWDoc& doc, NodeSpan nodes, Side side, int nameId) {
    const NodeList sideNodes = CollectSideNodes(nodes, side);
    // A side without nodes leaves its reference null, which the other methods have to allow for.
    if (sideNodes.empty()) return nullptr;
    CKWDrwBndFrcFS* force = AddSideForce(doc, sideNodes, side);
    force->SetName(LoadString(nameId));
    force->SetColor(kSeismicColor);
    return force;
}

void CLdSeismicLoad::ComputeValues() {
    if (!GetSection()) return;
    const KWBndValue rockPressure{GetDesignRockPressure()};
    for (CKWDrwBndFrcFS* force : {m_leftForce.Get(), m_rightForce.Get()}) {
        if (force) SetEndValues(*force, rockPressure, rockPressure);
    }

    const double surge = GetFactor() * m_param.surgePressure;
    // The level counts from the inner invert, but y from the centre of the ring: water 2 m deep in
    // a ring of inner radius 3 m has its surface at y = -1.
    const double surface = m_param.waterHeight - GetSection()->GetInnerRadius();
    m_forces.SetPressures([&](KWPoint first, KWPoint) {
        // The first end decides for the whole edge.
        const bool wet = m_param.flowState == FlowState::kPressurized || first.y - surface <= g_tolerance;
        // Dry edges are given zero rather than skipped, so that pressures from an earlier, higher
        // level do not linger.
        return wet ? EdgePressure{surge, surge} : EdgePressure{};
    });
}

void CLdSeismicLoad::RemoveFromModel() {
    if (m_leftForce) m_leftForce->Delete();
    if (m_rightForce) m_rightForce->Delete();
    EdgeLoad::RemoveFromModel();
}

bool CLdSeismicLoad::HasModelObjects() const { return EdgeLoad::HasModelObjects() || m_leftForce || m_rightForce; }

void CLdSeismicLoad::WriteReport(ReportPen& pen) const {
    pen.Label("计算方法：");
    pen.Line(style::kBlock6, "地震荷载仅考虑水平作用，采用拟静力法，包括洞内水体的激荡力、附加的围岩压力。");

    pen.Label("计算参数：");
    pen.Value("地震波波速：", m_param.waveSpeed, " m/s");
    pen.Value("地震加速度：", m_param.acceleration, " g");
    pen.Value("隧洞水流状况：", m_param.flowState == FlowState::kPressurized ? "有压" : "无压");
    pen.Value("洞内水位（内水净高）：", m_param.waterHeight, " m");
    if (GetSection()) pen.Value("隧洞计算直径：", GetSection()->GetCalcDiameter(), " m");

    pen.Line(style::kKeptLabel, "计算结果：");
    pen.Value("洞内激荡水压力：", m_param.surgePressure, " kN/m2");
    pen.Value("附加围岩压力：", m_param.additionalRockPressure, " kN/m2");
}

void CLdSeismicLoad::Serialize(CArchive& ar) {
    // The order of these exchanges is the stored layout, so a new order could not read existing
    // data.
    CKWLoad::Serialize(ar);
    SeismicLoadParam& p = m_param;
    ExchangeInRange(ar, p.waveSpeed, {0, 99999}, "地震波波速");
    ExchangeInRange(ar, p.acceleration, {0, 99999}, "地震加速度");
    // Computed from the others.
    ExchangeFinite(ar, p.surgePressure, p.additionalRockPressure);
    ExchangeInRange(ar, p.waterHeight, TypedInMm(0, 99999), "内水净高");
    ExchangeEnum(ar, p.flowState, FlowState::kFreeSurface, FlowState::kPressurized);
    m_leftForce.Serialize(ar);
    m_rightForce.Serialize(ar);
    m_forces.Serialize(ar);
}

void CLdSeismicLoad::ResolveObjectIDs(const CKWDoc& doc) {
    EdgeLoad::ResolveObjectIDs(doc);
    m_leftForce.Resolve(doc.GetDrawList());
    m_rightForce.Resolve(doc.GetDrawList());
}

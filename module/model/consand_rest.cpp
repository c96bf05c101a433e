#include "module/model/consand_rest.h"

#include <cmath>

#include "module/model/persistence.h"
#include "module/resources/commands.h"

const CRuntimeClass CKWConsandRest::kClass = ModelClass<CKWConsandRest>("CKWConsandRest");

CKWConsandRest::CKWConsandRest(CString name) : m_name(name.empty() ? "特征曲线法" : std::move(name)) {}

bool CKWConsandRest::SetParameters(ConsandRestParam param, bool recompute) {
    if (recompute && !ComputeSupport(param)) return false;
    m_param = param;
    return true;
}

// In a plastic zone that obeys Mohr-Coulomb, σr + Cr·cot φr grows with the radius to the power 2·sin φr/(1 - sin φr).
// The radial stress at the zone's edge is thus carried inwards to the wall, where a thin ring bears it in compression.
bool CKWConsandRest::ComputeSupport(ConsandRestParam& param) {
    const double overburden = param.unitWeight * param.depth;
    const double edgeStress =
        (1 - std::sin(param.frictionAngle)) * overburden - param.cohesion * std::cos(param.frictionAngle);

    const double sine = std::sin(param.plasticFrictionAngle);
    const double attraction = param.plasticCohesion / std::tan(param.plasticFrictionAngle);
    const double decay = std::pow(param.tunnelRadius / param.plasticRadius, 2 * sine / (1 - sine));

    const double resistance = decay * (edgeStress + attraction) - attraction;
    const double thickness =
        param.safetyFactor * param.loadShare * resistance * param.tunnelRadius / param.concreteStrength;
    if (!std::isfinite(resistance) || !std::isfinite(thickness)) return false;

    param.supportResistance = resistance;
    param.thickness = thickness;
    return true;
}

void CKWConsandRest::Serialize(CArchive& ar) {
    ConsandRestParam& p = m_param;
    const StoredRange frictionAngle = StoredRange{0, 90}.InDegrees();
    ar.Exchange(m_name);
    ExchangeInRange(ar, p.unitWeight, {}, "围岩重度");
    ExchangeInRange(ar, p.cohesion, {}, "围岩弹性粘聚力");
    ExchangeInRange(ar, p.frictionAngle, frictionAngle, "围岩弹性内摩擦角");
    ExchangeInRange(ar, p.plasticCohesion, {}, "围岩塑性粘聚力");
    ExchangeInRange(ar, p.plasticFrictionAngle, frictionAngle, "围岩塑性内摩擦角");
    ExchangeInRange(ar, p.modulus, {}, "围岩弹性模量");
    ExchangeInRange(ar, p.poisson, {0, 1}, "围岩泊松比");
    ExchangeInRange(ar, p.plasticRadius, {}, "围岩塑性区半径");
    ExchangeInRange(ar, p.depth, {}, "隧道埋深");
    ExchangeInRange(ar, p.tunnelRadius, {}, "隧道半径");
    ExchangeInRange(ar, p.concreteStrength, {}, "混凝土抗压强度");
    ExchangeInRange(ar, p.waterPressure, {}, "内壁等效均布水压");
    ExchangeInRange(ar, p.loadShare, {0, 1}, "二次支护承担荷载比");
    // The safety factor follows from the class, and the support resistance and the thickness are computed.
    ExchangeFinite(ar, p.safetyFactor);
    ar.Exchange(p.structureClass);
    ExchangeFinite(ar, p.supportResistance, p.thickness);
    ar.Require(p.structureClass >= 1 && p.structureClass <= 3, "建筑物级别超出范围");
}

int CKWConsandRest::GetContextMenuId() const { return IDR_CONSAND_REST_MENU; }

int CKWConsandRest::GetDefaultCommandId() const { return ID_CONSAND_REST; }

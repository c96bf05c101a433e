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
    ar.Exchange(m_name, p.unitWeight, p.cohesion, p.frictionAngle, p.plasticCohesion, p.plasticFrictionAngle, p.modulus,
                p.poisson, p.plasticRadius, p.depth, p.tunnelRadius, p.concreteStrength, p.waterPressure, p.loadShare,
                p.safetyFactor, p.structureClass, p.supportResistance, p.thickness);
    ar.Require(p.structureClass >= 1 && p.structureClass <= 3, "建筑物级别超出范围");
}

int CKWConsandRest::GetContextMenuId() const { return IDR_CONSAND_REST_MENU; }

int CKWConsandRest::GetDefaultCommandId() const { return ID_CONSAND_REST; }

#include "module/model/loads/rock_pressure_methods.h"

#include <cmath>

namespace {

/// Rankine's coefficient of active pressure, tan²(45° − φ/2).
double ActiveCoefficient(double frictionAngle) { return std::pow(std::tan(kPi / 4 - frictionAngle / 2), 2); }

/// The active pressure beside a ring that carries `vertical` on its top.
RockIntensities WithActivePressure(double vertical, const RockBasicInfo& rock, double diameter) {
    const double active = ActiveCoefficient(rock.frictionAngle);
    return {vertical, active * vertical, active * (vertical + rock.unitWeight * diameter)};
}

/// The width of the rock that loosens above the ring. In firm rock no wedges slide beside it.
double LoosenedSpan(const RockBasicInfo& rock, double diameter) {
    return rock.firmness - 4 > g_zero ? diameter : diameter / std::tan((kPi / 4 + rock.frictionAngle / 2) / 2);
}

/// hq = 0.45 · 2^(s − 1) · ω, with the class s and the span's influence ω.
double CollapseArchHeight(int rockClass, double diameter) {
    const double growth = diameter - 5 < g_zero ? 0.2 : 0.1;
    return 0.45 * std::pow(2, rockClass - 1) * (1 + growth * (diameter - 5));
}

/// λs tan θ: the friction on a side of the sinking cover, as a share of the vertical stress there.
double SideFriction(double frictionAngle, double thetaCoef) {
    if (frictionAngle < g_zero) return 0;
    const double tanPhi = std::tan(frictionAngle);
    const double tanTheta = std::tan(thetaCoef * frictionAngle);
    const double tanBeta = tanPhi + std::sqrt((tanPhi * tanPhi + 1) * tanPhi / (tanPhi - tanTheta));
    const double lateral = (tanBeta - tanPhi) / (tanBeta * (1 + tanBeta * (tanPhi - tanTheta) + tanPhi * tanTheta));
    return lateral * tanTheta;
}

}  // namespace

RockPressureParam ToPressureRecord(const RockIntensities& intensities) {
    const auto [q, e1, e2] = intensities;
    // Subtracted from 0, since a negated 0 would be reported as "-0.000".
    return {.topLeft = 0 - q,
            .topRight = 0 - q,
            .leftUpper = e1,
            .leftLower = e2,
            .rightUpper = 0 - e1,
            .rightLower = 0 - e2};
}

RockIntensities FromPressureRecord(const RockPressureParam& record) {
    return {-record.topLeft, record.leftUpper, record.leftLower};
}

RockIntensities CoefficientPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter) {
    const double column = rock.unitWeight * diameter;
    return {params.verticalCoef * column, params.horizontalCoef * column, params.horizontalCoef * column};
}

bool IsDeepEnoughForArch(double depth, double diameter) { return depth - 2 * diameter > -g_zero; }

RockIntensities ProtodyakonovPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter) {
    const double archHeight = params.collapseReduction * LoosenedSpan(rock, diameter) / (2 * rock.firmness);
    return WithActivePressure(rock.unitWeight * archHeight, rock, diameter);
}

RockIntensities TerzaghiPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter) {
    // σv = γ h (1 − e^−x) / x + q0 e^−x with x = 2 k h tan φ / B. Without friction the whole cover bears on the ring.
    const double x =
        2 * params.stressRatio * params.depth * std::tan(rock.frictionAngle) / LoosenedSpan(rock, diameter);
    const double shareOfCover = x == 0 ? 1 : -std::expm1(-x) / x;
    const double vertical = rock.unitWeight * params.depth * shareOfCover + params.surcharge * std::exp(-x);
    return WithActivePressure(vertical, rock, diameter);
}

RockIntensities DeepShallowPressure(const RockBasicInfo& rock, const RockMethodParams& params, double diameter) {
    const double archHeight = CollapseArchHeight(rock.rockClass, diameter);
    const double limitDepth = (rock.rockClass <= 3 ? 2 : 2.5) * archHeight;
    if (params.depth - limitDepth > -g_zero) {
        const double vertical = rock.unitWeight * archHeight;
        return {vertical, params.lateralRatio * vertical, params.lateralRatio * vertical};
    }

    const double cover = rock.unitWeight * params.depth;
    double vertical = cover + params.surcharge;
    if (params.depth - archHeight >= g_zero) {
        const double friction = SideFriction(rock.frictionAngle, params.thetaCoef);
        vertical -= friction * params.depth * (cover + 2 * params.surcharge) / diameter;
    }
    // The pressure at the invert is taken for the whole height.
    const double lateral = WithActivePressure(vertical, rock, diameter).lower;
    return {vertical, lateral, lateral};
}

#pragma once

/// The conventional method for a homogeneous ring: its forces at the crown, as closed forms.

#include <numbers>

struct ConventionalRing {
    double radius;             ///< R of the centre line, m
    double bendingStiffness;   ///< η·EI, kN·m²
    double momentIncrease;     ///< ζ
    double ground;             ///< k, kN/m³
    double top = 0, side = 0;  ///< p from above with an equal reaction below, q from both sides, kPa
    double weight = 0;         ///< g, the lining's weight per area of its centre line, kPa
};

struct CrownForces {
    double moment, thrust;  ///< kN·m and kN per metre of ring; the moment stretches the inner face
};

/// Sums the closed forms of the force method on the ring, each at the crown (θ = 0):
///   p on the top and an equal reaction below:   M = p·R²/4,              N = 0
///   q on both sides:                            M = −q·R²/4,             N = q·R
///   g round the ring, π·g on the lower half:    M = (3π/8 − 5/6)·g·R²,   N = −g·R/6
///   k·δ as a triangle over 45° … 135°:          M = (0.2346 − 0.3536)·k·δ·R²,   N = 0.3536·k·δ·R
/// where the springline's outward movement δ follows from the same loads resisted by the triangle itself:
///   k·δ = k·(2p − 2q + π·g)·R⁴ / (24·(η·EI + 0.0454·k·R⁴)).
/// The moment is then raised by ζ for what the joints shed into the segments: M·(1 + ζ).
inline CrownForces ConventionalCrown(const ConventionalRing& ring) {
    const double r = ring.radius, r2 = r * r, r4 = r2 * r2, k = ring.ground;
    const double p = ring.top, q = ring.side, g = ring.weight;
    const double sideReaction =
        k * (2 * p - 2 * q + std::numbers::pi * g) * r4 / (24 * (ring.bendingStiffness + 0.0454 * k * r4));
    const double moment =
        r2 * ((p - q) / 4 + g * (3 * std::numbers::pi / 8 - 5.0 / 6) + sideReaction * (0.2346 - 0.3536));
    return {(1 + ring.momentIncrease) * moment, r * (q - g / 6 + 0.3536 * sideReaction)};
}

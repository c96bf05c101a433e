/*
 * Decides whether the concrete of a section cracks under given forces. The TransformedSection
 * constructor folds the steel into an equivalent concrete area and yields the modulus of the
 * tension face, from which CheckUncracked derives a cracking moment and then a resistance to set
 * against the factored load. Forces come in kN and kN·m with compression positive, while the
 * section works in N and mm.
 */
#include "module/design/crack_resistance.h"

#include <cmath>

#include "platform/host/drawing/geometry.h"

TransformedSection::TransformedSection(const Rectangle& section, SteelAreas steel, double modularRatio) {
    const auto [b, h, a, a2, h0, zs] = section;
    const double As = modularRatio * steel.As;
    const double As2 = modularRatio * steel.As2;
    area = b * h + As + As2;

    // The centroid lies y0 from the compressed face and yt from the other.
    const double y0 = (b * h * h / 2 + As * h0 + As2 * a2) / area;
    const double yt = h - y0;
    // Without steel, b = 1000 and h = 600 give y0 = yt = 300, an inertia of 1.8e10 mm⁴ and a
    // modulus of 6e7 mm³, which is b·h²/6.
    const double inertia =
        b * (std::pow(y0, 3) + std::pow(yt, 3)) / 3 + As * std::pow(h0 - y0, 2) + As2 * std::pow(y0 - a2, 2);
    modulus = inertia / yt;
}

double Eccentricity(SectionForces forces) {
    return std::abs(forces.N) > g_zero ? std::abs(forces.M / forces.N) * kMmPerMetre : 0;
}

CrackResistResult CheckUncracked(const CrackResistBasis& basis, SectionForces forces) {
    const double W0 = basis.section.modulus;
    const double crackingMoment = basis.gamma * basis.strength * W0;
    const double e0 = Eccentricity(forces);
    const bool noMoment = std::abs(forces.M) < g_zero;
    const bool noForce = std::abs(forces.N) < g_zero;
    const bool compressed = !noForce && forces.N > 0;

    // Resistance and load share a unit: kN·m when there is no axial force, otherwise kN.
    double resistance = 0;
    double load = forces.N;
    if (noMoment && forces.N < 0) {
        resistance = basis.axialTensionForce / kNewtonsPerKn;
    } else if (noForce) {
        resistance = crackingMoment / kNmmPerKnm;
        load = forces.M;
    } else if (compressed) {
        resistance = crackingMoment / (e0 - W0 / basis.section.area) / kNewtonsPerKn;
    } else {
        resistance = crackingMoment / (e0 + basis.gamma * W0 / basis.eccentricTensionArea) / kNewtonsPerKn;
    }
    load = std::abs(basis.loadFactor * load);

    // Inside the core of the section a compressive force causes no tension, and the resistance comes out negative.
    const bool met = (noMoment && noForce) || (compressed && resistance <= g_zero) || resistance - load > g_zero;
    // A NaN or infinity in any of the three spreads through the sum and makes the verdict not met.
    return {met && std::isfinite(resistance + load + forces.M), resistance, load, basis.loadFactor};
}

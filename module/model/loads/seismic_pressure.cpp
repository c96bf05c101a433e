/*
 * Computes two earthquake pressures from one shared expression, the stress of a wave in a medium
 * of a given unit weight. The surge takes the weight of water, and the rock pressure a lateral
 * share of the stress in the rock.
 */
#include "module/model/loads/seismic_pressure.h"

#include <array>

#include "platform/foundation/angle.h"

namespace {

/// kN/m³. The static water pressures work with 9.8.
constexpr double kSurgingWaterWeight = 9.81;

/// The stress of the wave in a medium of this unit weight.
double WaveStress(double unitWeight, double waveSpeed, double acceleration, double siteCoefficient) {
    // With the acceleration in g, gravity is already in the unit weight: 9.81 · 100 · 0.1 · 0.2 /
    // 2π is about 3.12 kPa.
    return unitWeight * waveSpeed * acceleration * siteCoefficient / kTwoPi;
}

}  // namespace

SiteClass GetSiteClass(int index) {
    constexpr std::array<SiteClass, 4> kClasses{{{0.2, 0.3}, {0.3, 0.35}, {0.4, 0.4}, {0.65, 0.45}}};
    // The coefficient 0 makes both pressures zero.
    return index >= 0 && index < std::ssize(kClasses) ? kClasses[index] : SiteClass{0, 0.5};
}

double SurgePressure(double waveSpeed, double acceleration, double siteCoefficient) {
    return WaveStress(kSurgingWaterWeight, waveSpeed, acceleration, siteCoefficient);
}

double AdditionalRockPressure(double waveSpeed, double acceleration, double siteCoefficient, double unitWeight,
                              double poisson) {
    // μ = 0.2 passes on 0.2 / 0.8, a quarter of the wave stress.
    return poisson / (1 - poisson) * WaveStress(unitWeight, waveSpeed, acceleration, siteCoefficient);
}

/*
 * Finds the pressure that arises when lining and rock expand by different amounts. ThermalPressure
 * takes a spread factor from ConductionFactor, which interpolates in a table over the Fourier
 * number, turns it and the temperature differences into a radial misfit, and divides that by the
 * joint flexibility of the two.
 */
#include "module/model/loads/thermal_pressure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kSecondsPerHour = 3600;
/// The mass in kg that weighs a kilonewton, with g = 10 m/s².
constexpr double kKilogramsPerKilonewton = 100;

struct ConductionPoint {
    double fourier;
    double factor;
};

// The Fourier numbers must rise strictly, since the binary search and the division by the gap
// between two points rely on it.
constexpr std::array<ConductionPoint, 14> kConductionCurve{{
    {0, 0},
    {0.35, 1.6},
    {1.61, 2.5},
    {3.77, 3.5},
    {6.81, 4.5},
    {10.76, 5.5},
    {15.53, 6.5},
    {21.19, 7.5},
    {27.66, 8.5},
    {35.25, 9.5},
    {43.32, 10.5},
    {52.51, 11.5},
    {62.49, 12.5},
    {73.21, 13.5},
}};

/// (k − 1) / ln k, with its limits at 0 and 1.
double LogarithmicMean(double k) {
    // k = 1 would divide 0 by 0, and the logarithm has no finite value at 0.
    if (k == 0 || k == 1) return k;
    return (k - 1) / std::log(k);
}

}  // namespace

double ConductionFactor(double fourier) {
    if (fourier < g_zero) return 0;
    // The last stretch goes on beyond the table.
    const auto to = std::ranges::lower_bound(kConductionCurve.begin() + 1, kConductionCurve.end() - 1, fourier, {},
                                             &ConductionPoint::fourier);
    // The search starts at the second point, so a point before it exists even for F = 0. F = 1
    // falls between 0.35 and 1.61 and gives 1.6 + 0.9 · 0.65 / 1.26, about 2.06.
    const auto from = to - 1;
    return std::lerp(from->factor, to->factor, (fourier - from->fourier) / (to->fourier - from->fourier));
}

double ThermalPressure(const TemperatureLoadParam& param, const RockBasicInfo& rock, double innerRadius,
                       double outerRadius) {
    const double innerSquared = innerRadius * innerRadius;
    const double outerSquared = outerRadius * outerRadius;
    const double diffusivity =
        param.rockConductivity / (kKilogramsPerKilonewton * rock.unitWeight * param.rockSpecificHeat);
    const double k = ConductionFactor(2 * diffusivity * kSecondsPerHour * param.duration / outerSquared);

    const double rockStrain = (LogarithmicMean(k) - 1) * param.rockExpansion * param.rockTempDiff;
    const double misfit = (rockStrain + kConcreteExpansion * param.liningTempDiff) * outerRadius;

    // Radii of 2.7 and 3 m give 16.29 / 1.71, about 9.53. The thinner the ring, the larger this
    // term and the more the lining yields.
    const double thickRing = (outerSquared + innerSquared) / (outerSquared - innerSquared);
    const double compliance =
        (thickRing - param.concretePoisson) / param.concreteModulus + (1 + rock.poisson) / rock.modulus;
    return misfit / (compliance * (innerRadius + outerRadius) / 2);
}

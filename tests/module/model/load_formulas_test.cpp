// The expected values are hand calculations for the default ring, whose radii are 2.5 m and 2.8 m, and the default
// rock: γ = 26 kN/m³, f = 5, φ = 45°, so Ka = tan²(45° − φ/2) = 0.17157; D = 5.3 m, H = 20 m, q0 = 20 kPa. Each group
// of cases gives its working above it; the side pressures are e1 = Ka·q and e2 = Ka·(q + γD) unless it says otherwise.

#include <gtest/gtest.h>

#include "module/model/loads/rock_pressure_methods.h"
#include "module/model/loads/seismic_pressure.h"
#include "module/model/loads/thermal_pressure.h"

namespace {

struct RockCase {
    const char* name;
    RockBasicInfo rock;
    RockMethodParams params;
    RockIntensities expected;
    double diameter = 5.3;
};

void ExpectPressures(auto method, std::initializer_list<RockCase> cases) {
    for (const RockCase& c : cases) {
        const RockIntensities actual = method(c.rock, c.params, c.diameter);
        EXPECT_NEAR(actual.vertical, c.expected.vertical, 0.005) << c.name;
        EXPECT_NEAR(actual.upper, c.expected.upper, 0.005) << c.name;
        EXPECT_NEAR(actual.lower, c.expected.lower, 0.005) << c.name;
    }
}

// q = γ·η·B/(2f), B = D where f > 4 and else D/tan((45° + φ/2)/2).
// Firm: q = 26 × 5.3/10 = 13.78. f = 4: B = 5.3/tan 33.75° = 7.932, q = 26 × 7.932/8 = 25.779.
// Reduced: B = 5.3/tan 30° = 9.180, q = 22 × 0.7 × 9.180/3 = 47.123, Ka = 1/3, e2 = (47.123 + 116.6)/3 = 54.574.
// φ = 90°: Ka = tan² 0 = 0. The arch needs H ≥ 2D = 10.6 m.
TEST(RockPressure, UnderACollapseArch) {
    ExpectPressures(ProtodyakonovPressure,
                    {
                        {"firm rock: the span is D", {}, {}, {13.78, 2.364, 26.007}},
                        {"f = 4: wedges widen the span", {.firmness = 4}, {}, {25.779, 4.423, 28.066}},
                        {"a reduced arch",
                         {.unitWeight = 22, .firmness = 1.5, .frictionAngle = Radians(30)},
                         {.collapseReduction = 0.7},
                         {47.123, 15.708, 54.574}},
                        {"φ = 90°: nothing from the sides", {.frictionAngle = kPi / 2}, {}, {13.78, 0, 0}},
                    });
    EXPECT_TRUE(IsDeepEnoughForArch(10.6, 2.5 + 2.8));
    EXPECT_FALSE(IsDeepEnoughForArch(10.59, 2.5 + 2.8));
}

// q = γH·(1 − e^−x)/x + q0·e^−x, x = 2kH·tan φ/B, B as under the arch.
// Defaults: x = 40/5.3 = 7.547, q = 520 × 0.13243 + 20 × 0.000528 = 68.874.
// Soft: B = 9.180, x = 2 × 0.8 × 6 × tan 30°/9.180 = 0.60375, q = 114 × 0.75071 + 50 × 0.54676 = 112.918, Ka = 1/3.
// x = 0 (k = 0, φ = 0 or H = 0) leaves γH + q0 = 540, or q0 = 20; φ = 0 also makes Ka = 1.
TEST(RockPressure, UnderASinkingColumn) {
    ExpectPressures(TerzaghiPressure, {
                                          {"the default rock", {}, {}, {68.874, 11.817, 35.460}},
                                          {"soft rock",
                                           {.unitWeight = 19, .firmness = 2, .frictionAngle = Radians(30)},
                                           {.depth = 6, .surcharge = 50, .stressRatio = 0.8},
                                           {112.918, 37.639, 71.206}},
                                          {"k = 0: γ h + q0", {}, {.stressRatio = 0}, {540, 92.649, 116.292}},
                                          {"φ = 0: γ h + q0", {.frictionAngle = 0}, {}, {540, 540, 677.8}},
                                          {"no cover: q0", {}, {.depth = 0}, {20, 3.431, 27.074}},
                                      });
}

// hq = 0.45·2^(s − 1)·ω, ω = 1 + 0.1·(B − 5), or 1 + 0.2·(B − 5) below 5 m; deep from 2 hq (s ≤ 3) or 2.5 hq on.
// Deep: q = γ·hq, e = λ·q. s = 3: hq = 0.45 × 4 × 1.03 = 1.854, q = 48.204, e = 0.15 q = 7.231. s = 4, B = 4:
// ω = 0.8, hq = 2.88, q = 74.88, e = 14.976. Shallow, s = 5 (hq = 7.416, deep from 18.54 m), γ = 19:
// q = γH + q0 − λ·tan θ·H·(γH + 2q0)/B with tan θ = tan 27° = 0.50953, tan β = 1 + √(2/(1 − 0.50953)) = 3.01935,
// λ = (tan β − 1)/(tan β·(1 + tan β·(1 − tan θ) + tan θ)) = 0.22365: q = 248 − 0.11395 × 12 × 268/5.3 = 178.85,
// e = Ka·(q + γD) = 47.96. At H = hq and with φ = 0 no friction: 19 × 7.416 + 20 = 160.904 and 342 + 20 = 362, e with
// Ka = 0.17157 and 1.
TEST(RockPressure, ByTheDepthOfTheTunnel) {
    const RockBasicInfo poor{.rockClass = 5, .unitWeight = 19};
    ExpectPressures(
        DeepShallowPressure,
        {
            {"deep: hq = 1.854", {.rockClass = 3}, {.lateralRatio = 0.15}, {48.204, 7.231, 7.231}},
            {"just deep: H = 2 hq", {.rockClass = 3}, {.depth = 3.708}, {48.204, 0, 0}},
            {"deep and narrow: ω = 0.8", {.rockClass = 4}, {.lateralRatio = 0.2}, {74.88, 14.976, 14.976}, 4},
            {"shallow", poor, {.depth = 12, .thetaCoef = 0.6}, {178.85, 47.96, 47.96}},
            {"no more cover than hq: γ H + q0", poor, {.depth = 7.416, .thetaCoef = 0.6}, {160.904, 44.884, 44.884}},
            {"φ = 0, and shallow up to 2.5 hq: γ H + q0",
             {.rockClass = 5, .unitWeight = 19, .frictionAngle = 0},
             {.depth = 18, .thetaCoef = 0.6},
             {362, 462.7, 462.7}},
        });
}

// p = γw·Cp·a·ks/(2π) = 9.81 × 100 × 0.1 × ks/(2π) = 15.613·ks for ks = 0.2, 0.3, 0.4, 0.65 and 0; the rock's share is
// μ/(1 − μ)·γ·Cp·a·ks/(2π) = (0.25/0.75) × 26 × 10 × 0.3/(2π) = 4.138.
TEST(SeismicPressure, GrowsWithTheClassOfTheSite) {
    const double expected[]{3.1226, 4.6839, 6.2452, 10.1485, 0};
    for (int index = 0; index < std::ssize(expected); ++index) {
        EXPECT_NEAR(SurgePressure(100, 0.1, GetSiteClass(index).coefficient), expected[index], 1e-4) << index;
    }
    EXPECT_NEAR(AdditionalRockPressure(100, 0.1, 0.3, 26, 0.25), 4.138, 1e-3);
}

// The table's points, halfway between its first two (0.175 → 0.8), and past its end along the last stretch:
// 12.5 + (100 − 62.49)/(73.21 − 62.49).
TEST(ThermalPressure, TheConductionFactorFollowsItsCurve) {
    const std::pair<double, double> cases[]{
        {0, 0}, {0.175, 0.8}, {0.35, 1.6}, {2.69, 3}, {35.25, 9.5}, {73.21, 13.5}, {100, 12.5 + 37.51 / 10.72}};
    for (const auto& [fourier, factor] : cases) EXPECT_NEAR(ConductionFactor(fourier), factor, 1e-9) << fourier;
}

TEST(ThermalPressure, IsTheMisfitOverTheFlexibility) {
    // p = δ/(c·(r1 + r2)/2), δ = (((k − 1)/ln k − 1)·αr·ΔT1 + 1e-6·ΔT2)·r2, c = ((r2² + r1²)/(r2² − r1²) − μc)/Ec
    // + (1 + μ)/E, k from the curve at F = 2·Cr/(100·γ·βr)·3600·t/r2². Defaults: F = 0.058870, k = 0.26912,
    // (k − 1)/ln k = 0.55682, δ = −0.248179 m, c = 0.000971164: p = −96.43323. The season: F = 2.20761, k = 2.77667,
    // δ = 0.000249116, c = 5.38721e-7: 174.49819. k = 0: δ = −0.559997, −217.59435. k = 1: δ = 2.8e-6, 0.001088.
    // With the default data, F = 0.35 / 1.6 and so k = 1 after this many hours.
    constexpr double kUnitSpread = 0.21875 * 100 * 26 * 0.3 * 7.84 / 720;
    const struct {
        const char* name;
        TemperatureLoadParam param;
        RockBasicInfo rock;
        double expected;
    } cases[]{
        {"the defaults", {}, {}, -96.43323},
        {"a season's warming", {10, 15, 2000, 2.5, 800, 1e-5, 3e7, 0.2}, {.modulus = 5e6}, 174.49819},
        {"k = 0", {.duration = 0}, {}, -217.59435},
        {"k = 1: the lining alone", {.duration = kUnitSpread}, {}, 0.001088},
    };
    for (const auto& c : cases) EXPECT_NEAR(ThermalPressure(c.param, c.rock, 2.5, 2.8), c.expected, 1e-5) << c.name;
}

}  // namespace

// The expected values are hand calculations for the default ring, whose radii are 2.5 m and 2.8 m.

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

TEST(SeismicPressure, GrowsWithTheClassOfTheSite) {
    const double expected[]{3.1226, 4.6839, 6.2452, 10.1485, 0};
    for (int index = 0; index < std::ssize(expected); ++index) {
        EXPECT_NEAR(SurgePressure(100, 0.1, GetSiteClass(index).coefficient), expected[index], 1e-4) << index;
    }
    EXPECT_NEAR(AdditionalRockPressure(100, 0.1, 0.3, 26, 0.25), 4.138, 1e-3);
}

TEST(ThermalPressure, TheConductionFactorFollowsItsCurve) {
    const std::pair<double, double> cases[]{
        {0, 0}, {0.175, 0.8}, {0.35, 1.6}, {2.69, 3}, {35.25, 9.5}, {73.21, 13.5}, {100, 12.5 + 37.51 / 10.72}};
    for (const auto& [fourier, factor] : cases) EXPECT_NEAR(ConductionFactor(fourier), factor, 1e-9) << fourier;
}

TEST(ThermalPressure, IsTheMisfitOverTheFlexibility) {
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

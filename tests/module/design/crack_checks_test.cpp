#include <cmath>

#include <gmock/gmock.h>

#include "tests/module/design/codes.h"

namespace {

using enum Code;

// Every figure is worked by hand from the codes' formulas, with the default parameters.

TEST(CrackResistance, GivesBothSidesAndTheVerdict) {
    const struct {
        const char* name;
        Code code;
        SectionForces forces;
        CrackResistResult expected;
        SteelAreas steel{2000, 1000};
    } cases[] = {
        {"no forces", kDL, {0, 0}, {true, 35.86, 0}},
        {"axial tension", kDL, {0, -300}, {true, 393.75, 360}},
        {"bending", kDL, {-30, 0}, {false, 35.86, 36}},
        {"eccentric compression", kDL, {40, 200}, {true, 244.61, 240}},
        {"inside the core", kDL, {100, 5000}, {true, -1073.22, 6000}},
        {"eccentric tension", kDL, {40, -200}, {false, 123.19, 240}},
        {"axial tension", kSL, {0, -1000}, {false, 558.82, 1100}, {2250, 2250}},
        {"bending takes the first Kf", kSL, {40, 0}, {true, 45.10, 44}},
        {"eccentric compression", kSL, {60, 300}, {false, 308.16, 360}},
        {"axial compression", kSL, {0, 5000}, {true, -840.51, 5500}},
        {"tension outside the layers", kSL, {20, -100}, {true, 156.35, 120}},
        {"tension between the layers", kSL, {15, -300}, {false, 325.76, 330}},
    };
    for (const auto& each : cases) {
        const auto code = NewCode(each.code);
        SCOPED_TRACE(code->GetCodeName() + ": " + each.name);
        const CrackResistResult result = code->CheckCrackResistance(each.forces, kSection, each.steel);
        EXPECT_NEAR(result.resistance, each.expected.resistance, 0.01);
        EXPECT_NEAR(result.load, each.expected.load, 1e-9);
        EXPECT_EQ(result.met, each.expected.met);
    }
    EXPECT_NEAR(CDesignCodeDL2004().ComputeTransformedSection(kSection, {2000, 1000}), 17167779, 1);
}

TEST(CrackWidth, GivesTheWidthAndTheVerdict) {
    const struct {
        const char* name;
        Code code;
        SectionForces forces;
        SteelAreas steel;
        double width;
        Covers covers{};
        double l0 = 1;
    } cases[] = {
        {"no forces", kDL, {0, 0}, {}, 0},
        {"bending", kDL, {-50, 0}, {1500, 0}, 0.2634},
        {"bending, much steel", kDL, {100, 0}, {4000, 0}, 0.1731},
        {"bending, cover limited to 65 mm", kDL, {50, 0}, {1500, 0}, 0.4903, {0.08, 0.035}},
        {"compression near the axis", kDL, {140, 1000}, {}, 0},
        {"compression", kDL, {100, 250}, {2000, 2000}, 0.2611},
        {"compression, slender", kDL, {100, 250}, {2000, 2000}, 0.2829, {}, 6},
        {"axial tension", kDL, {0, -500}, {4000, 4000}, 0.1199},
        {"tension between the layers", kDL, {25, -500}, {2000, 2000}, 0.3325},
        {"tension outside the layers", kDL, {100, -200}, {4000, 0}, 0.2074},
        {"no forces", kSL, {0, 0}, {}, 0},
        {"bending, steel hardly stressed", kSL, {1, 0}, {885, 0}, 0},
        {"bending, concrete carries it", kSL, {10, 0}, {885, 0}, 0},
        {"bending", kSL, {-50, 0}, {885, 0}, 0.2176},
        {"compression near the axis", kSL, {140, 1000}, {}, 0},
        {"compression", kSL, {100, 250}, {2000, 0}, 0.0718},
        {"tension between the layers", kSL, {10, -800}, {2000, 0}, 0.1604},
        {"tension outside the layers", kSL, {50, -100}, {2000, 0}, 0.1203},

        // Where the lever arm of the steel is zero or less, no width is finite.
        // μ = 47700/265000 = 0.18, e0 = 200: z1 = (0.8 + 0.1·200/300 − 5·0.18)·265 = −8.8.
        {"compression, lever arm gone", kSL, {200, 1000}, {47700, 0}, INFINITY},
        // μ = 0.19: (0.93 − 5·μ)·h0 = −5.3.
        {"bending, lever arm gone", kSL, {50, 0}, {50350, 0}, INFINITY},
        {"tension outside the layers, lever arm gone", kSL, {50, -100}, {50350, 0}, INFINITY},
        // h0 = 100, e0 = 60 ≥ 0.55·h0, e = 60 + 150 − 200 = 10: z = (0.87 − 0.12·10²)·h0.
        {"compression, lever arm gone", kDL, {60, 1000}, {2000, 2000}, INFINITY, {0.2, 0.035}},
    };
    for (const auto& each : cases) {
        const auto code = NewCode(each.code);
        SCOPED_TRACE(code->GetCodeName() + ": " + each.name);
        code->SetCovers(each.covers);
        code->SetComputedLength(each.l0);
        const CrackWidthResult result = code->CheckCrackWidth(each.forces, kSection, each.steel);
        if (std::isinf(each.width)) {
            EXPECT_TRUE(std::isinf(result.width));
        } else {
            EXPECT_NEAR(result.width, each.width, 1e-4);
        }
        EXPECT_EQ(result.met, each.width <= 0.2);
    }
}

TEST(CrackWidth, DLScalesWithBarsAndCombinationAndJudgesByItsTable) {
    CDesignCodeDL2004 code;
    code.SetBarType(CDesignCodeDL2004::kPlainBars);
    code.SetLoadCombination(CDesignCodeDL2004::Combination::kShortTerm);
    code.SetEnvironmentClass(3);
    code.SetAllowedCrackWidth(0.4);
    EXPECT_THAT(code.CheckCrackWidth({100, 0}, kSection, {4000, 0}),
                testing::FieldsAre(false, testing::DoubleNear(0.1731 * 1.4 * 1.5 / 1.6, 1e-4), 0.15));
}

TEST(CrackWidth, SLScalesWithBarsAndSteelAndJudgesByTheStoredWidth) {
    CDesignCodeSL2002 code;
    code.SetBarType(CDesignCodeSL2002::kColdDrawnWire);
    code.SetSteelClass("ThirdClass");
    const double width = code.CheckCrackWidth({50, 0}, kSection, {885, 0}).width;
    EXPECT_NEAR(width, 0.2176 * 1.1 * 1.25 / 0.7, 2e-4);

    code.SetAllowedCrackWidth(width);
    EXPECT_THAT(code.CheckCrackWidth({50, 0}, kSection, {885, 0}), testing::FieldsAre(true, width, width));
}

TEST(CrackWidth, WithoutSteelTheCrackResistanceDecides) {
    for (const Code kind : {kDL, kSL}) {
        const auto code = NewCode(kind);
        for (const SectionForces forces : {SectionForces{10, 0}, {0, -100}, {10, 20}, {10, -20}}) {
            EXPECT_THAT(code->CheckCrackWidth(forces, kSection, {}), testing::FieldsAre(true, 0, 0.2));
            EXPECT_THAT(code->CheckCrackWidth({10 * forces.M, 10 * forces.N}, kSection, {}),
                        testing::FieldsAre(false, 0, 0.2));
        }
    }
}

TEST(CrackChecks, NothingThatIsNotFiniteIsMet) {
    for (const Code kind : {kDL, kSL}) {
        const auto code = NewCode(kind);
        for (const SectionForces forces : {SectionForces{NAN, 0}, {NAN, 100}, {1, NAN}, {1, INFINITY}}) {
            EXPECT_FALSE(code->CheckCrackResistance(forces, kSection, {2000, 2000}).met);
            EXPECT_FALSE(code->CheckCrackWidth(forces, kSection, {2000, 2000}).met);
        }
    }
}

}  // namespace

#include <cmath>

#include <gmock/gmock.h>

#include "tests/module/design/codes.h"

namespace {

using enum Code;

// Every figure is worked by hand from the codes' formulas, with the default parameters; b = 1000, h = 300, a = a' = 35,
// h0 = 265 mm, e0 = |M/N|. The working of each table stands above it.

// A0 = bh + n·(As + As'), W0 = I0/yt of the transformed section; the section resists γ·ft·W0 in bending, that over
// (e0 − W0/A0) in compression and over (e0 + γ·W0/A0') in tension, and ft·A0 in axial tension.
// DL: n = 2e5/2.8e4 = 7.1429, A0 = 321428.6, W0 = 17167779, W0/A0 = 53.41, γ = 1.705, ft = 0.7 × 1.75 = 1.225, so
// γ·ft·W0 = 35.86 kN·m; load γd = 1.2 × N (or M). Tension 1.225 × A0 = 393.75 kN; e0 = 200: 35.857e6/146.59 = 244.61,
// and in tension 35.857e6/(200 + 1.705 × 53.41) = 123.19; e0 = 20 lies in the core: 35.857e6/(20 − 53.41) = −1073.22.
// SL: n = 7.6923, A0 = 323076.9, W0 = 17334896 (2250 a face: 334615.3, 18051920), γ = 1.6585, Rf = 16/10.2; Kf = 1.1
// for e0 ≤ (h0 − a')/2 = 115, else 1.2. Tension (200/10.2)·4500 + Rf·bh = 558.82 kN; bending 45.10 kN·m; e0 = 200
// in compression 308.16, in tension (A0' = A0 + As) 156.35; e0 = 50 in tension 325.76; e0 = 0 in compression −840.51.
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

// The example ring's element 1 and its other extremes, as the report designs and checks them. By hand, with
// b = 1000, h = 300, a = a' = 35, h0 = 265 and h0 − a' = 230 mm; e0 = |M/N| and e = e0 + h/2 − a.
//
// SL, K = 1.6 in compression: Rw = 140/10.2, Rg = 3400/10.2, Rf = 16/10.2, Eg = 2e6/10.2, n = Eg/Eh = 7.6923,
// γ = 1.55 × (1.1 − 0.1 × 0.3) = 1.6585. Element 1, M = 36.18, N = 44.87: Nd = 71792 N, e0 = 806.33 mm,
// x = Nd/(Rw·b) = 5.23 < 2a', so As = As' = Nd·e'/(Rg·(h0 − a')) = 71792 × 691.33 / (333.33 × 230) = 647.37 mm².
// A0 = 300000 + n × 2 × 647.37 = 309959.6, W0 = 15878103 mm³; e0 > 115 mm takes Kf = 1.2, so
// R = W0·Rf·γ / (e0 − W0/A0) = 54.705 kN against Kf·N = 53.844 kN. μ = 0.002443, z = min(279.99, 275.34),
// σg = 1000·N·(e/z − 1)/As = 162.62, ψ = 1 − 0.22·Rf/(μ·σg) = 0.1313, L = (6 + 0.055·18/μ) × 0.7 = 287.88,
// δ = 2·L·(ψ·(σg − 200/10.2)/Eg − 0.00007) = 0.0148 mm. Elements 27, 89 and 14 need only the least steel, 0.2 % of
// b·h0; the ψ of 27 and 89 comes out negative, and with it the width. Element 14, M = 1.60, N = 77.59, lies inside the
// core, e0 = 20.62 mm < W0/A0 = 51.01 mm, and takes Kf = 1.1.
//
// DL, γd = 1.2: fc = 12.5, fy = 310, Es = 2e5, αE = Es/Ec = 7.1429, ftk = 1.75, αct = 0.7,
// γ = 1.55 × min(0.7 + 300/300, 1.1) = 1.705. Element 1: V = 1.2·N·e'/(fy·(h0 − a')) = 522.1 < 530 mm², the least;
// W0 = 15667548, A0 = 307571.4, R = W0·A0·αct·ftk·γ / (A0·e0 − W0) = 43.320 kN against γd·N = 53.844 kN.
// ρte = 530/(2 × 44 × 1000) is raised to 0.03, z = (0.87 − 0.12·(h0/e)²)·h0 = 227.92, σs = 1.2·N·(e/z − 1)/As
// = 309.08, w = 1.0 × 1.6 × 1.0 × (σs/Es)·(3 × 35 + 0.1 × 18/0.03) = 0.408 mm > 0.20 mm.
TEST(CrackChecks, OfTheExamplesExtremesWorkedByHand) {
    const struct {
        const char* name;
        Code code;
        SectionForces forces;
        double As;
        CrackResistResult resistance;
        CrackWidthResult width;
    } cases[] = {
        {"element 1", kSL, {36.18, 44.87}, 647.37, {true, 54.705, 53.844, 1.2}, {true, 0.0148}},
        {"element 27", kSL, {-30.87, 111.75}, 530, {true, 181.563, 134.100, 1.2}, {true, 0}},
        {"element 89", kSL, {-31.38, 108.66}, 530, {true, 171.981, 130.392, 1.2}, {true, 0}},
        {"element 14", kSL, {1.60, 77.59}, 530, {true, -1345.69, 85.349, 1.1}, {true, 0}},
        {"element 1", kDL, {36.18, 44.87}, 530, {false, 43.320, 53.844, 1.2}, {false, 0.4080}},
        {"element 27", kDL, {-30.87, 111.75}, 530, {true, 145.243, 134.100, 1.2}, {false, 0.2711}},
        {"element 89", kDL, {-31.38, 108.66}, 530, {true, 137.580, 130.392, 1.2}, {false, 0.2799}},
    };
    for (const auto& each : cases) {
        const auto code = NewCode(each.code);
        SCOPED_TRACE(code->GetCodeName() + ": " + each.name);
        PeijinResult design;
        ASSERT_TRUE(code->Design(each.forces, kSection, design));
        EXPECT_NEAR(design.As, each.As, 0.01);
        EXPECT_NEAR(design.As2, each.As, 0.01);

        const CrackResistResult resistance = code->CheckCrackResistance(each.forces, kSection, design.Areas());
        EXPECT_NEAR(resistance.resistance, each.resistance.resistance, 0.01);
        EXPECT_NEAR(resistance.load, each.resistance.load, 1e-9);
        EXPECT_EQ(resistance.factor, each.resistance.factor);
        EXPECT_EQ(resistance.met, each.resistance.met);

        const CrackWidthResult width = code->CheckCrackWidth(each.forces, kSection, design.Areas());
        EXPECT_NEAR(width.width, each.width.width, 1e-4);
        EXPECT_EQ(width.met, each.width.met);
    }
}

// DL: w = α·1.6·1.0·(σs/Es)·(3c + 0.1·18/ρte), Es = 2e5, c = a within 20 … 65, ρte = As/(2·(c + 9)·b), at least 0.03;
// forces × γd = 1.2. Bending, α = 1.15, σs = M/(0.87·h0): 1500 mm², σs = 173.50, ρte = 0.0170, w = 0.2634; 4000 mm²,
// σs = 130.12, ρte = 0.0455, w = 0.1731; a = 80 takes c = 65, h0 = 220: σs = 208.99, w = 0.4903. Compression, α = 1.0:
// e0 = 140 < 0.55·h0 has none; e0 = 400, e = 515, z = (0.87 − 0.12·(h0/e)²)·h0 = 222.13, σs = N·(e/z − 1)/As
// = 197.77, w = 0.2611; l0 = 6 m, l0/h = 20 > 14: η = 1 + 20²/(4000·e0/h0) = 1.0662, e = 541.50, z = 222.93,
// σs = 214.35, w = 0.2829. Axial tension, α = 1.3: Ate = 4 × 44 × (1000 + 300 − 35 − 35) = 216480, σs = 75.00, ρte
// = 0.0370, w = 0.1199. Eccentric tension, α = 1.15, e = e0 − h/2 + a, σs = N·(1 + 1.1·e/h0)/As: e = −65, no
// compressed zone, σs = 219.06 on the larger layer, ρte = 0.03, w = 0.3325; e = 385, σs = 155.89, w = 0.2074.
// SL: w = 2·L·(ψ·(σg − 200/10.2)/Eg − 0.00007), L = (6 + k·18/μ) × 0.7, ψ = 1 − p·Rf/(μ·σg), Eg = 2e6/10.2, Rf =
// 16/10.2; none where σg ≤ 200/10.2 or w < 0. Bending, k 0.06, p 0.25, z = (0.93 − 5μ)·h0, μ = 885/265000: M = 1 gives
// σg = 4.67; M = 10, σg = 46.69, ψ = −1.515 and w < 0; M = 50, σg = 233.44, ψ = 0.4970, L = 230.57, w = 0.2176.
// Compression with e0 < h/2 has none; e0 = 400, μ = 0.00755, z = min((0.8 + 0.1·e0/h − 5μ)·h0, (0.93 − 5μ)·h)
// = 237.33, σg = N·(e/z − 1)/As = 146.24, ψ = 0.6873, L = 96.02, w = 0.0718. Tension between the layers, μ =
// 2As/(b·h0), σg = N/(2As) = 200.00, ψ = 0.7090, L = 137.76, w = 0.1604; outside, σg = N·(e/z + 1)/As = 180.05, ψ =
// 0.6537, L = 129.41, w = 0.1203.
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

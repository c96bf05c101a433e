#include "module/design/section_capacity.h"

#include <cmath>

#include <gmock/gmock.h>

namespace {

/// b = 1 m, in N and mm.
SectionStrength Strength(double h, Covers covers, SteelAreas steel, double fc, double fy, double fy2, double xiB) {
    return {{{1, h / 1000}, {covers.a / 1000, covers.a2 / 1000}}, steel, fc, fy, fy2, xiB};
}

/// ξb of the DL code.
double BalancedDepth(double fy, double Es) { return 0.8 / (1 + fy / (0.0033 * Es)); }

struct Case {
    const char* name;
    SectionStrength strength;
    SectionLoad load;
    double share;
    bool farSteelYields;
    bool crushesFaceOfAs = false;
};

const Case kCases[] = {
    // fc·b·h + fy'·(As + As') = 1.875e6 + 310·1142 = 2.229e6 against 2.4e6.
    {"squash load",
     Strength(150, {35, 35}, {571, 571}, 12.5, 310, 310, BalancedDepth(310, 2e5)),
     {2.4e6, 0},
     0.92876,
     false},
    {"squash load, with a trace of moment",
     Strength(150, {35, 35}, {571, 571}, 12.5, 310, 310, BalancedDepth(310, 2e5)),
     {2.4e6, 1.2e-3},
     0.92876,
     false},
    // fy·(As + As') = 300·2000 against 1e6.
    {"all steel in tension", Strength(300, {35, 35}, {1000, 1000}, 12.5, 300, 400, 0.55), {-1e6, 0}, 0.6, true},
    // The yielding steel leaves 300·1000·(115 − 90) = 7.5e6 about mid-height, which a block at the face of As takes:
    // 12500·x·(150 − x/2) = 7.5e6, x = 4.058, and (600000 − 12500·x)/1e6 = 0.5493.
    {"all steel in tension, unequal covers",
     Strength(300, {35, 60}, {1000, 1000}, 12.5, 300, 400, 0.55),
     {-1e6, 0},
     0.54928,
     true,
     true},
    // x = fy·As/(fc·b) = 18.78, fy·As·(h0 − x/2) = 60.0e6.
    {"bending", Strength(300, {35, 35}, {757.2, 0}, 12.5, 310, 310, BalancedDepth(310, 2e5)), {0, 60e6}, 1.0, true},
    // Both layers yield. With N = fc·b·x and M = fc·b·x·(h − x)/2 + fy·(As + As')·(h/2 − a) at M/N = e0 = 289.5:
    // 12500·x² − 5.2625e6·x − 471.06e6 = 0, x = 496.9, and fc·b·x/Nd = 0.9067.
    {"both layers yield",
     Strength(1000, {35, 35}, {2412, 2412}, 25, 210, 210, BalancedDepth(210, 2.1e5)),
     {13.70076e6, 3.96636e9},
     0.9067,
     true},
    // x = 25.9: the near steel stays elastic in compression, −80.5, and the far one yields in tension at 360.
    {"tension with a shallow zone",
     Strength(2000, {29, 30}, {34637.2, 34637.2}, 26.5, 360, 400, BalancedDepth(360, 2e5)),
     {-9.9888e6, 17.2032e9},
     0.9004,
     true},
    // x = 81.8: As' at mid-height carries −24.5, As yields; N = 13.725·1000·x + 24.5·24914 − 333.3·150 = 1.6835e6
    // against 6.0392e6.
    {"force beyond the steel",
     Strength(200, {50, 100}, {150, 24914.4}, 140 / 10.2, 3400 / 10.2, 3400 / 10.2, 0.55),
     {6.0392e6, 247.04e6},
     0.2788,
     true},
};

TEST(SectionCapacity, IsTheShareOfTheLoadAtFailure) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        const SectionFailure failure = FindFailure(each.strength, each.load);
        EXPECT_NEAR(failure.share, each.share, 1e-4);
        EXPECT_EQ(failure.crushesFaceOfAs, each.crushesFaceOfAs);
        EXPECT_EQ(failure.farSteelYields, each.farSteelYields);

        // The same section turned over: its other face crushes under the opposite moment.
        SectionStrength turned = each.strength;
        std::swap(turned.steel.As, turned.steel.As2);
        std::swap(turned.section.a, turned.section.a2);
        const SectionFailure mirrored = FindFailure(turned, {each.load.N, -each.load.M});
        EXPECT_NEAR(mirrored.share, failure.share, 1e-9 * failure.share);
        if (each.load.M != 0) {
            EXPECT_NE(mirrored.crushesFaceOfAs, failure.crushesFaceOfAs);
        }
        EXPECT_EQ(mirrored.farSteelYields, failure.farSteelYields);
    }
}

TEST(SectionCapacity, WithoutLoadOrSteel) {
    const SectionStrength plain = Strength(300, {35, 35}, {}, 12.5, 310, 310, 0.55);
    EXPECT_TRUE(std::isinf(FindFailure(plain, {}).share));
    EXPECT_EQ(FindFailure(plain, {-1e3, 0}).share, 0);
    EXPECT_EQ(FindFailure(plain, {0, 1e6}).share, 0);
    // The concrete alone: fc·b·h = 3.75e6.
    EXPECT_NEAR(FindFailure(plain, {1e6, 0}).share, 3.75, 1e-9);
}

}  // namespace

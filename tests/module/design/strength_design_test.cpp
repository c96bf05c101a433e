#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "tests/module/design/codes.h"
#include "tests/support/message_recorder.h"

namespace {

using enum Code;
using enum Layout;
using enum Verdict;

PeijinResult Designed(const CDesignCode& code, SectionForces forces, SectionSize size = kSection) {
    PeijinResult result;
    EXPECT_TRUE(code.Design(forces, size, result));
    return result;
}

struct Case {
    const char* name;
    Code code;
    Layout layout;
    SectionForces forces;
    SteelAreas expected;
    Covers covers{};
    double l0 = 1;
    const char* steel = nullptr;
    const char* concrete = nullptr;
};

// Worked by hand from the codes' formulas, for the default materials unless the case names others. In N and mm:
// b = 1000, h = 300, a = a' = 35, h0 = 265, zs = h0 − a' = 230 unless the covers differ.
// DL: fc = 12.5, fy = fy' = 310, γd = 1.2, ξb = 0.8/(1 + 310/(0.0033·2e5)) = 0.5443, αsb = ξb(1 − ξb/2) = 0.3962,
//     Mb = αsb·fc·b·h0² = 347.8e6; least steel 0.15 % = 397.5 a face without N or in tension, 0.20 % = 530 with M
//     and compression, 0.40 % = 1060 in all under axial compression.
// SL: Rw = 140/10.2 = 13.725 in bending, Ra = 110/10.2 = 10.784 in axial compression, Rg = Rg' = 3400/10.2 = 333.3,
//     ξb = 0.55, K = 1.5 in bending and tension and 1.6 in compression; least steel 0.10 % = 265 on the tension face,
//     0.20 % = 530 on the compression face.
// In bending x = h0(1 − √(1 − 2αs)) with αs = Md/(fc·b·h0²). The working shows rounded figures; the sums keep the
// full quotients, such as 140/10.2.
const Case kCases[] = {
    // αs = 1.2·50e6/(12.5·1000·265²) = 0.0684; x = 18.78; As = 12.5·1000·x/310 = 757.2
    {"bending", kDL, kAsymmetric, {50, 0}, {757.2, 0}},
    // The case above: the sign of M picks the face only, and symmetry gives both faces 757.2.
    {"bending, either sign", kDL, kSymmetric, {-50, 0}, {757.2, 757.2}},
    // αs = 1.5·50e6/(13.725·1000·265²) = 0.0778; x = 21.49; As = 13.725·1000·x/333.3 = 884.9
    {"bending", kSL, kAsymmetric, {50, 0}, {884.9, 0}},
    // αs = 1.5e6/(13.725·1000·265²) = 0.0016 asks As = 17.0, below the compression face's 530, which both faces take.
    {"bending, least steel", kSL, kSymmetric, {1, 0}, {530, 530}},
    // fy = 1000 counts as 360; x = 18.78 as in the first case; As = 12.5·1000·x/360 = 652.0
    {"bending, steel limited to 360", kDL, kAsymmetric, {50, 0}, {652.0, 0}, {}, 1, "HT40Mn"},
    // Rw = 70/10.2 = 6.863, Rg = 0.9·333.3 = 300: αs = 75e6/(6.863·1000·265²) = 0.1556; x = 45.07;
    // As = 6.863·1000·x/300 = 1031.1
    {"bending, steel at 0.9 in weak concrete", kSL, kAsymmetric, {50, 0}, {1031.1, 0}, {}, 1, nullptr, "100"},
    // Md = 480e6 > Mb = 347.8e6: As' = (480e6 − 347.8e6)/(310·230) = 1854.5;
    // As = 12.5·1000·0.5443·265/310 + As' = 7670.9
    {"bending beyond the balanced moment", kDL, kAsymmetric, {400, 0}, {7670.9, 1854.5}},
    // Rg = 2800/10.2 = 274.5, ξb = 0.45, αsb = 0.3488: Md = 450e6 > Mb = 0.3488·13.725·1000·265² = 336.2e6;
    // As' = (450e6 − 336.2e6)/(274.5·230) = 1803.2; As = 13.725·1000·0.45·265/274.5 + As' = 7765.7
    {"bending of wire, balanced at 0.45", kSL, kAsymmetric, {300, 0}, {7765.7, 1803.2}, {}, 1, "HDmildB"},
    // Nd = 1.2e6, e0 = 400 > 0.3·h0 = 79.5, e = e0 + 115 = 515: As' = (1.2e6·515 − 347.8e6)/(310·230) = 3790.0;
    // As = (12.5·1000·0.5443·265 − 1.2e6)/310 + As' = 5735.4
    {"large eccentricity", kDL, kAsymmetric, {400, 1000}, {5735.4, 3790.0}},
    // Nd = 0.6e6, e = 515: 0.6e6·515 < Mb, so As' = 530; x = h0 − √(h0² − 2(0.6e6·515 − 310·530·230)/(12.5·1000))
    // = 101.2, between 2a' and ξb·h0; As = (12.5·1000·x + 310·530 − 0.6e6)/310 = 2675.1
    {"large eccentricity, least compression steel", kDL, kAsymmetric, {200, 500}, {2675.1, 530}},
    // Nd = 0.12e6, e0 = 1000, e = 1115, As' = 530: x = h0 − √(h0² − 2(0.12e6·1115 − 310·530·230)/(12.5·1000)) = 30.8
    // < 2a' = 70, so moments about As' with e' = e0 − 115 = 885: As = 0.12e6·885/(310·230) = 1489.5
    {"large eccentricity, shallow zone", kDL, kAsymmetric, {100, 100}, {1489.5, 530}},
    // Nd = 24e6, e0 = 80 > 79.5, e = 195: As' = (24e6·195 − 347.8e6)/(310·230) = 60760.5; the balanced As is negative,
    // and moments about As' with the whole section at fc give As = (35·24e6 − 115·12.5·1000·300)/(310·230) = 5732.8
    {"large eccentricity, far face governs", kDL, kAsymmetric, {1600, 20000}, {5732.8, 60760.5}},
    // Nd = 1.2e6, e0 = 200, e = 315; x = Nd/(12.5·1000) = 96, between 2a' and ξb·h0 = 144.2:
    // As = As' = (1.2e6·315 − 12.5·1000·96·(265 − 48))/(310·230) = 1649.4
    {"large eccentricity", kDL, kSymmetric, {200, 1000}, {1649.4, 1649.4}},
    // Nd = 3.6e6, e0 = 66.7 ≤ 79.5, e = 181.7; the far face asks (48.3·3.6e6 − 115·12.5·1000·300) < 0, so As = 530.
    // About As': 12.5·1000·x(x/2 − 35) − σs·530·230 = 3.6e6·48.3, σs = 310(0.8 − x/265)/(0.8 − 0.5443): x = 206.8;
    // As' = (3.6e6·181.7 − 12.5·1000·x(265 − x/2))/(310·230) = 3313.3
    {"small eccentricity", kDL, kAsymmetric, {200, 3000}, {530.0, 3313.3}},
    // Nd = 6.4e6, e0 = 37.5, e = 152.5: the far face asks As = (77.5·6.4e6 − 115·13.725·1000·300)/(333.3·230) = 293.1;
    // then the whole section is compressed: As' = (6.4e6·152.5 − 13.725·1000·300·115)/(333.3·230) = 6554.0
    {"small eccentricity", kSL, kAsymmetric, {150, 4000}, {293.1, 6554.0}},
    // a = 60: h0 = 240, zs = 205; Nd = 9.6e6, e0 = 1.67. The far face asks
    // (113.33·9.6e6 − 115·13.725·1000·300)/(333.3·205) = 8992.3, more than the 7151.1 that the symmetric
    // small-eccentricity formula gives with ξ at its cap 1.1
    {"far face under the thicker cover", kSL, kSymmetric, {10, 6000}, {8992.3, 8992.3}, {0.06, 0.035}},
    // a' = 60, zs = 205: all steel (9.6e6 − 12.5·1000·300)/310 = 18871, centred on the axis; the layer 90 from it
    // takes 18871·115/205 = 10586.2, and symmetry gives that to both
    {"axial compression, unequal covers", kDL, kSymmetric, {0, 8000}, {10586.2, 10586.2}, {0.035, 0.06}},
    // l0/b = 12: φ = 0.95; Nd = 4.8e6: all steel (4.8e6/0.95 − 10.784·1000·300)/333.3 = 5452.0, 2726.0 a face
    {"axial compression takes Ra and phi", kSL, kAsymmetric, {0, 3000}, {2726.0, 2726.0}, {}, 12},
    // (0.12e6 − 12.5·1000·300)/310 < 0: the least 1060 in all, 530 a face
    {"axial compression, least steel", kDL, kAsymmetric, {0, 100}, {530, 530}},
    // l0/h = 13.3 > 8: ζ = 0.1/(150/300 + 0.3) + 0.143 = 0.268, Ncr = 10ζ·(260000/10.2)·(1000·300³/12)/4000² = 9.607e6;
    // Nd = 1.6e6: η = 1/(1 − Nd/Ncr) = 1.200, e0 = 180.0, e = 295.0; x = Nd/(13.725·1000) = 116.6;
    // As = As' = (1.6e6·295.0 − 13.725·1000·x(265 − x/2))/(333.3·230) = 1842.0
    {"slender", kSL, kSymmetric, {150, 1000}, {1842.0, 1842.0}, {}, 4},
    // a' = 60, zs = 205: Nt = 1.5e6 on the axis; the layer 90 from it takes 1.5e6·115/(333.3·205) = 2524.4
    {"axial tension, unequal covers", kSL, kSymmetric, {0, -1000}, {2524.4, 2524.4}, {0.035, 0.06}},
    // Nt = 0.6e6, e0 = 50 ≤ zs/2 = 115, fy and fy' count as 310: As = 0.6e6·(115 + 50)/(310·230) = 1388.5;
    // As' = 0.6e6·(115 − 50)/(310·230) = 547.0
    {"tension between the layers, steel limited to 310",
     kDL,
     kAsymmetric,
     {25, -500},
     {1388.5, 547.0},
     {},
     1,
     "HT40Mn"},
    // Nt = 0.24e6, e0 = 500 > 115, e = 385, As' = 397.5: x = h0 − √(h0² − 2(0.24e6·385 − 310·397.5·230)/(12.5·1000))
    // = 20.1 < 2a', so about As': As = 0.24e6·(500 + 115)/(310·230) = 2070.1
    {"tension outside the layers", kDL, kAsymmetric, {100, -200}, {2070.1, 397.5}},
};

TEST(StrengthDesign, GivesTheAreasWorkedByHand) {
    for (const Case& each : kCases) {
        const auto code = NewCode(each.code);
        SCOPED_TRACE(code->GetCodeName() + ": " + each.name);
        code->SetLayout(each.layout);
        code->SetCovers(each.covers);
        code->SetComputedLength(each.l0);
        if (each.steel) code->SetSteelClass(each.steel);
        if (each.concrete) code->SetConcreteGrade(each.concrete);

        const PeijinResult result = Designed(*code, each.forces);
        EXPECT_NEAR(result.As, each.expected.As, 0.1);
        EXPECT_NEAR(result.As2, each.expected.As2, 0.1);
        EXPECT_NEAR(result.ratio, each.expected.As / (10 * (300 - 1000 * each.covers.a)), 1e-4);
        EXPECT_EQ(result.status, kMet);
        EXPECT_EQ(result.status2, each.expected.As2 > 0 ? kMet : kNotApplicable);
    }
}

/// The strength of a section from its two equations of equilibrium, in N and mm. The steel's stress follows its
/// strain up to its strength; while the compression steel does not yield, the compression acts no deeper than that
/// steel.
struct Capacity {
    double fc, fy, xiB, h, a, a2, As, As2;
    double b = 1000;

    /// The largest moment about the axis that goes with a force; minus infinity if the force alone is too much.
    double Moment(double N) const {
        const double h0 = h - a;
        const auto stress = [&](double x) { return std::clamp(fy * (0.8 - x / h0) / (0.8 - xiB), -fy, fy); };
        const auto force = [&](double x) { return fc * b * std::min(x, h) + fy * As2 - stress(x) * As; };
        if (N > force(2 * h) || N < -fy * (As + As2)) return -std::numeric_limits<double>::infinity();
        if (N < force(2 * a2)) {
            const double compression = N + fy * As;
            const double centre = std::min(a2, compression / (2 * fc * b));
            return fy * As * (h / 2 - a) + compression * (h / 2 - (compression > 0 ? centre : a2));
        }

        double low = 2 * a2;
        double x = 2 * h;
        for (int i = 0; i < 50; ++i) (force((low + x) / 2) < N ? low : x) = (low + x) / 2;
        const double zone = std::min(x, h);
        return fc * b * zone * (h - zone) / 2 + fy * As2 * (h / 2 - a2) + stress(x) * As * (h / 2 - a);
    }

    /// Either face may be the one that fails.
    bool Carries(double M, double N) const {
        return M <= Moment(N) && -M <= Capacity{fc, fy, xiB, h, a2, a, As2, As}.Moment(N);
    }
};

void ExpectEveryDesignToCarryItsLoad(Code kind, Layout layout, double h, Covers covers) {
    const auto code = NewCode(kind);
    code->SetLayout(layout);
    code->SetCovers(covers);
    int failures = 0;
    for (double N = -3000; N <= 12000; N += 125) {
        for (double M = 0; M <= 1000; M += M < 50 ? 5 : 25) {
            const PeijinResult result = Designed(*code, {M, N}, {1, h});
            ASSERT_NE(result.status, kNotMet);
            Capacity section{12.5, 310, 0.5443, 1000 * h, 1000 * covers.a, 1000 * covers.a2, result.As, result.As2};
            double share = 0.95 * 1.2;
            if (kind == kSL) {
                section.fc = 140 / 10.2, section.fy = 3400 / 10.2, section.xiB = 0.55;
                share = 0.95 * (N > 0 ? 1.6 : 1.5);
            }
            if (!section.Carries(share * M * 1e6, share * N * 1e3) && ++failures <= 3) {
                ADD_FAILURE() << code->GetCodeName() << ", layout " << static_cast<int>(layout) << ", h " << h << ", a "
                              << covers.a << ", a' " << covers.a2 << ": M " << M << ", N " << N << " on " << result.As
                              << " / " << result.As2;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(StrengthDesign, ASectionReportedAsMetCarriesItsLoad) {
    for (const Code code : {kDL, kSL}) {
        for (const Layout layout : {kSymmetric, kAsymmetric}) {
            for (const double h : {0.2, 0.25, 0.3, 0.5, 0.8}) ExpectEveryDesignToCarryItsLoad(code, layout, h, {});
            ExpectEveryDesignToCarryItsLoad(code, layout, 0.3, {0.06, 0.035});
            ExpectEveryDesignToCarryItsLoad(code, layout, 0.3, {0.035, 0.06});
        }
    }
}

TEST(StrengthDesign, WithoutForcesThereIsNothingToDesign) {
    for (const Layout layout : {kSymmetric, kAsymmetric}) {
        CDesignCodeSL2002 code;
        code.SetLayout(layout);
        EXPECT_THAT(Designed(code, {}), testing::FieldsAre(0, 0, 0, 0, 0.4, 0.1, kNotApplicable, kNotApplicable));
    }
}

TEST(StrengthDesign, WhatNoSteelCanHelpIsNotMet) {
    const auto expectNotMet = [](Code kind, double l0, SectionForces forces, SectionSize size) {
        const auto code = NewCode(kind);
        code->SetComputedLength(l0);
        EXPECT_THAT(Designed(*code, forces, size),
                    testing::FieldsAre(0, 0, 0, 0, testing::_, testing::_, kNotMet, kNotMet));
    };
    expectNotMet(kSL, 12, {150, 1000}, kSection);  // Ncr = 1067 kN against 1600 kN
    expectNotMet(kDL, 70, {0, 100}, kSection);     // φ = −0.01
    expectNotMet(kDL, 1, {std::nan(""), 100}, kSection);
    expectNotMet(kSL, 1, {50, 100}, {0, 0.3});
}

TEST(StrengthDesign, RefusesASectionNoHigherThanItsCovers) {
    MessageRecorder messages;
    PeijinResult result{.As = 7};
    EXPECT_FALSE(CDesignCodeDL2004().Design({50, 0}, {1, 0.07}, result));
    EXPECT_THAT(result, testing::FieldsAre(7, 0, 0.3, 0.2, 0.2, 0.15, kNotApplicable, kNotApplicable));
    EXPECT_THAT(messages.TakeTexts(),
                testing::ElementsAre("注意：截面高度太小，或保护层厚度太大！\n\t请重新设置参数。"));
}

}  // namespace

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

// Worked by hand from the codes' formulas, for the default materials unless the case names others.
const Case kCases[] = {
    {"bending", kDL, kAsymmetric, {50, 0}, {757.2, 0}},
    {"bending, either sign", kDL, kSymmetric, {-50, 0}, {757.2, 757.2}},
    {"bending", kSL, kAsymmetric, {50, 0}, {884.9, 0}},
    {"bending, least steel", kSL, kSymmetric, {1, 0}, {530, 530}},
    {"bending, steel limited to 360", kDL, kAsymmetric, {50, 0}, {652.0, 0}, {}, 1, "HT40Mn"},
    {"bending, steel at 0.9 in weak concrete", kSL, kAsymmetric, {50, 0}, {1031.1, 0}, {}, 1, nullptr, "100"},
    {"bending beyond the balanced moment", kDL, kAsymmetric, {400, 0}, {7670.9, 1854.5}},
    {"bending of wire, balanced at 0.45", kSL, kAsymmetric, {300, 0}, {7765.7, 1803.2}, {}, 1, "HDmildB"},
    {"large eccentricity", kDL, kAsymmetric, {400, 1000}, {5735.4, 3790.0}},
    {"large eccentricity, least compression steel", kDL, kAsymmetric, {200, 500}, {2675.1, 530}},
    {"large eccentricity, shallow zone", kDL, kAsymmetric, {100, 100}, {1489.5, 530}},
    {"large eccentricity, far face governs", kDL, kAsymmetric, {1600, 20000}, {5732.8, 60760.5}},
    {"large eccentricity", kDL, kSymmetric, {200, 1000}, {1649.4, 1649.4}},
    {"small eccentricity", kDL, kAsymmetric, {200, 3000}, {530.0, 3313.3}},
    {"small eccentricity", kSL, kAsymmetric, {150, 4000}, {293.1, 6554.0}},
    {"far face under the thicker cover", kSL, kSymmetric, {10, 6000}, {8992.3, 8992.3}, {0.06, 0.035}},
    {"axial compression, unequal covers", kDL, kSymmetric, {0, 8000}, {10586.2, 10586.2}, {0.035, 0.06}},
    {"axial compression takes Ra and phi", kSL, kAsymmetric, {0, 3000}, {2726.0, 2726.0}, {}, 12},
    {"axial compression, least steel", kDL, kAsymmetric, {0, 100}, {530, 530}},
    {"slender", kSL, kSymmetric, {150, 1000}, {1842.0, 1842.0}, {}, 4},
    {"axial tension, unequal covers", kSL, kSymmetric, {0, -1000}, {2524.4, 2524.4}, {0.035, 0.06}},
    {"tension between the layers, steel limited to 310",
     kDL,
     kAsymmetric,
     {25, -500},
     {1388.5, 547.0},
     {},
     1,
     "HT40Mn"},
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

#include "module/design/strength_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "platform/host/drawing/geometry.h"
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
    SectionSize size = kSection;
    bool raised = false;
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

    // Raised where the formulas leave the section short of its load, until it carries all of it.
    // Squash load: 2·fy'·As = Nd − fc·b·h = 2.4e6 − 12.5·1000·150, As = 846.8.
    {.name = "axial compression of a thin section",
     .code = kDL,
     .layout = kSymmetric,
     .forces = {0, 2000},
     .expected = {846.8, 846.8},
     .size = {1, 0.15}},
    // The formula's ξ is capped at 1.1 and gives 571, which carries 2.229/2.4 = 92.9 %; raised to the squash load.
    {.name = "nearly axial compression of a thin section",
     .code = kDL,
     .layout = kSymmetric,
     .forces = {1e-6, 2000},
     .expected = {846.8, 846.8},
     .size = {1, 0.15},
     .raised = true},
    // Nd = 13.70e6, e0 = 289.5 = 0.3·h0. Both layers yield: x = Nd/(fc·b) = 548.0 ≤ ξb·h0 = 592.5, and about
    // mid-height 2·fy·As·(h/2 − a) = Nd·e0 − fc·b·x·(h − x)/2 = 3966.4e6 − 3096.2e6, As = 4455.7. The small-
    // eccentricity formula gave the least steel, 2412, which carries 90.7 %.
    {.name = "small eccentricity, zone shallower than balanced",
     .code = kDL,
     .layout = kSymmetric,
     .forces = {3305.3, 11417.3},
     .expected = {4455.7, 4455.7},
     .steel = "HRFirstClass",
     .concrete = "C55",
     .size = {1, 1},
     .raised = true},
    // Nt = 9.9888e6, Md = 17.2032e9. The formula takes the far steel at fy' = 400, not 360: 34637, 90 %. With
    // x = 25.9 the near steel stays elastic, σ' = 360·(0.8 − x/30)/(0.8 − ξb) = −80.5; N and moments about
    // mid-height, 26500·x − 360·As − σ'·As = −Nt and 13250·x·(2000 − x) + 360·As·971 − σ'·As·970 = Md, As = 38469.0.
    {.name = "large-eccentric tension, steels of unequal strengths",
     .code = kDL,
     .layout = kSymmetric,
     .forces = {14336, -8324},
     .expected = {38469.0, 38469.0},
     .covers = {0.029, 0.030},
     .steel = "HT45Cr",
     .concrete = "C60",
     .size = {1, 2},
     .raised = true},
    // The formula takes As' at Rg = 274.5, not Rg' = 235.3: 10215.2 and 3415.7 carry (Mb + Rg'·As'·zs)/Md = 94.9 %,
    // with Mb = αsb·Rw·b·h0² = 384.3e6. As yields, so As' grows: x = (Rg·As − Rg'·As')/(Rw·b) = 123.2 and
    // Rw·b·x·(h0 − x/2) + Rg'·As'·zs = Md = 600e6 give As' = 4732.0.
    {.name = "bending beyond the balanced moment, steels of unequal strengths",
     .code = kSL,
     .layout = kAsymmetric,
     .forces = {400, 0},
     .expected = {10215.2, 4732.0},
     .steel = "HDfirst",
     .raised = true},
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

        const PeijinResult result = Designed(*code, each.forces, each.size);
        EXPECT_NEAR(result.As, each.expected.As, 0.1);
        EXPECT_NEAR(result.As2, each.expected.As2, 0.1);
        const double onePercent = each.size.b * (each.size.h - each.covers.a) * 1e4;
        EXPECT_NEAR(result.ratio, each.expected.As / onePercent, 1e-4);
        EXPECT_EQ(result.status, kMet);
        EXPECT_EQ(result.status2, each.expected.As2 > 0 ? kMet : kNotApplicable);
        EXPECT_EQ(result.raised, each.raised);
    }
}

/// The equilibrium of a section when the concrete at one face crushes, found by bisection: fc over a block of depth x
/// from that face, and in a layer of steel at the depth d the stress fy·(0.8 − x/d)/(0.8 − ξb), positive in tension,
/// within −fy' … fy. In N and mm.
struct Equilibrium {
    struct Layer {
        double depth;
        double area;
    };

    double b, h, fc, fy, fy2, xiB;
    double a, a2;  ///< to As and to As'
    SteelAreas steel;

    /// The largest moment about mid-height, compressing the crushed face, that goes with N; minus infinity where N is
    /// beyond the section.
    double Moment(double N, Layer near, Layer far) const {
        const auto stress = [&](const Layer& layer, double x) {
            return std::clamp(fy * (0.8 - x / layer.depth) / (0.8 - xiB), -fy2, fy);
        };
        const auto force = [&](double x) {
            return fc * b * std::min(x, h) - stress(near, x) * near.area - stress(far, x) * far.area;
        };
        double low = 0;
        double x = 3 * h * (1 + fy2 / fy);  // beyond this nothing changes
        if (N < force(low) || N > force(x)) return -std::numeric_limits<double>::infinity();
        for (int i = 0; i < 40; ++i) (force((low + x) / 2) < N ? low : x) = (low + x) / 2;
        const double block = std::min(x, h);
        return fc * b * block * (h - block) / 2 + stress(near, x) * near.area * (near.depth - h / 2) +
               stress(far, x) * far.area * (far.depth - h / 2);
    }

    /// M is positive when it compresses the face of As'.
    bool Carries(double N, double M) const {
        return M <= Moment(N, {a2, steel.As2}, {h - a, steel.As}) &&
               -M <= Moment(N, {a, steel.As}, {h - a2, steel.As2});
    }
};

/// One design of the sweep.
struct Sample {
    Code code;
    CString concrete;
    CString steel;
    Layout layout;
    SectionSize size;
    Covers covers;
    double l0;
    SectionForces forces;
};

/// What the sweep holds a design to, with the load and the strengths as the formulas take them.
std::optional<CString> FaultOf(const Sample& sample, CDesignCode* code) {
    code->SetConcreteGrade(sample.concrete);
    code->SetSteelClass(sample.steel);
    code->SetLayout(sample.layout);
    code->SetCovers(sample.covers);
    code->SetComputedLength(sample.l0);
    const PeijinResult result = Designed(*code, sample.forces, sample.size);
    MinRatios least;
    const DesignBasis basis = code->GetDesignBasis(sample.forces, sample.size, least);
    const Reinforcement formula = DesignByFormula(basis);
    if (formula.tension == kNotApplicable) return std::nullopt;  // nothing to carry
    if (formula.tension == kNotMet) {
        if (result.status != kNotMet) return "met where the formulas give no design";
        return std::nullopt;
    }

    const auto [b, h, a, a2, h0, zs] = basis.section;
    double N = basis.Nd;
    double M = basis.Md;
    if (N >= g_zero && M >= g_zero) {
        const double eta = basis.criticalLoad ? 1 / (1 - N / *basis.criticalLoad) : 1;
        M = N * std::max(eta * M / N, basis.leastEccentricity);
    }
    const bool tie = N <= -g_zero && M / -N <= zs / 2;
    const auto section = [&](SteelAreas steel) {
        const double fy = tie ? std::min(basis.fy, basis.fyTieLimit) : basis.fy;
        return Equilibrium{b, h, basis.fc, fy, basis.fy2, basis.xiB, a, a2, steel};
    };
    const auto carries = [&](SteelAreas steel, double share) { return section(steel).Carries(share * N, share * M); };
    const auto formulaCarries97 = [&] { return carries(formula.areas, 0.97 * (1 + 1e-7)); };

    if (result.status == kNotMet) {
        const double most = 0.05 * b * h0;
        if (carries({most, most}, 1 + 1e-7)) return "not met, though 5 % a face carries the load";
        if (formulaCarries97()) return "not met, though the formulas' steel carries 97 %";
    } else if (result.raised) {
        if (!carries(result.Areas(), 1 - 1e-7)) return "raised, but carries less than all of its load";
        if (formulaCarries97()) return "raised, though the formulas' steel carries 97 %";
        if (result.As < formula.areas.As || result.As2 < formula.areas.As2) return "raised below the formulas";
    } else {
        if (result.As != formula.areas.As || result.As2 != formula.areas.As2) return "changed without a raise";
        if (!carries(formula.areas, 0.97 * (1 - 1e-7))) return "kept, though it carries less than 97 %";
    }
    return std::nullopt;
}

void ExpectTheSweepToHold(const std::vector<Sample>& samples) {
    const std::array codes{NewCode(kDL), NewCode(kSL)};
    int faults = 0;
    for (const Sample& sample : samples) {
        const std::optional<CString> fault = FaultOf(sample, codes.at(sample.code == kDL ? 0 : 1).get());
        if (fault && ++faults <= 5) {
            ADD_FAILURE() << *fault << ": " << (sample.code == kDL ? "DL " : "SL ") << sample.concrete << " "
                          << sample.steel << ", layout " << static_cast<int>(sample.layout) << ", h " << sample.size.h
                          << ", a " << sample.covers.a << ", a' " << sample.covers.a2 << ", l0 " << sample.l0 << ": M "
                          << sample.forces.M << ", N " << sample.forces.N;
        }
    }
    EXPECT_EQ(faults, 0) << "of " << samples.size();
}

TEST(StrengthDesign, WithDefaultMaterialsADesignReportedAsMetCarriesItsLoad) {
    std::vector<Sample> samples;
    for (const Code kind : {kDL, kSL}) {
        const auto code = NewCode(kind);
        for (const Layout layout : {kSymmetric, kAsymmetric}) {
            std::vector<std::pair<double, Covers>> sections;
            for (const double h : {0.2, 0.25, 0.3, 0.5, 0.8}) sections.emplace_back(h, Covers{});
            sections.emplace_back(0.3, Covers{0.06, 0.035});
            sections.emplace_back(0.3, Covers{0.035, 0.06});
            for (const auto& [h, covers] : sections) {
                for (double N = -3000; N <= 12000; N += 125) {
                    for (double M = 0; M <= 1000; M += M < 50 ? 5 : 25) {
                        samples.push_back(
                            {kind, code->GetConcreteGrade(), code->GetSteelClass(), layout, {1, h}, covers, 1, {M, N}});
                    }
                }
            }
        }
    }
    ExpectTheSweepToHold(samples);
}

/// Draws sections and forces over every material of both codes: h from 0.15 to 2 m, covers up to h/4, forces in
/// any direction from none to beyond what 5 % of steel a face carries.
class SampleDrawer {
public:
    Sample Draw() {
        const Code kind = Uniform(0, 1) < 0.5 ? kDL : kSL;
        const auto code = kind == kDL ? &m_dl : static_cast<CDesignCode*>(&m_sl);
        Sample sample{kind, Pick(Keys(*code, &CDesignCode::EnumConcreteGrades)),
                      Pick(Keys(*code, &CDesignCode::EnumSteelClasses)),
                      Uniform(0, 1) < 0.5 ? kSymmetric : kAsymmetric};
        const double h = 0.15 * std::pow(2 / 0.15, Uniform(0, 1));
        sample.size = {1, h};
        sample.covers = {Uniform(0.02, 1) * h / 4, Uniform(0.02, 1) * h / 4};
        sample.l0 = Uniform(0, 1) < 0.8 ? 1 : 4;

        // Forces of the size that the section carries with 5 % of steel a face, before the code's factor.
        code->SetConcreteGrade(sample.concrete);
        code->SetSteelClass(sample.steel);
        code->SetCovers(sample.covers);
        MinRatios least;
        const DesignBasis basis = code->GetDesignBasis({1, 1}, sample.size, least);
        const double factor = basis.Nd / kNewtonsPerKn;
        const double most = 0.05 * basis.section.b * basis.section.h0;
        const double squash = (basis.fc * basis.section.b * h * 1000 + 2 * basis.fy2 * most) / kNewtonsPerKn;
        const double pull = 2 * basis.fy * most / kNewtonsPerKn;
        const double bending =
            (basis.fy * most * basis.section.zs + basis.fc * basis.section.b * std::pow(h * 1000, 2) / 8) / kNmmPerKnm;
        sample.forces = {Uniform(-1.2 * bending, 1.2 * bending) / factor, Uniform(-1.2 * pull, 1.2 * squash) / factor};

        // Some lie where the formulas change their case: no forces, no moment, no axial force, a trace of moment.
        const double line = Uniform(0, 1);
        if (line < 0.02) {
            sample.forces = {};
        } else if (line < 0.1) {
            sample.forces.M = 0;
        } else if (line < 0.18) {
            sample.forces.N = 0;
        } else if (line < 0.22) {
            sample.forces.M = 1e-6;
        }
        return sample;
    }

private:
    double Uniform(double low, double high) { return low + (high - low) * (m_random() + 0.5) / 4294967296.0; }

    CString Pick(const std::vector<CString>& keys) {
        return keys.at(std::min<std::size_t>(static_cast<std::size_t>(Uniform(0, 1) * keys.size()), keys.size() - 1));
    }

    static std::vector<CString> Keys(const CDesignCode& code,
                                     void (CDesignCode::*enumerate)(const CDesignCode::MaterialCallback&) const) {
        std::vector<CString> keys;
        (code.*enumerate)([&](const CString& key, const CString&) { keys.push_back(key); });
        return keys;
    }

    std::mt19937 m_random{15};
    CDesignCodeDL2004 m_dl;
    CDesignCodeSL2002 m_sl;
};

TEST(StrengthDesign, WithAnyMaterialsSectionAndForcesADesignReportedAsMetCarriesItsLoad) {
    SampleDrawer drawer;
    std::vector<Sample> samples(30000);
    for (Sample& sample : samples) sample = drawer.Draw();
    ExpectTheSweepToHold(samples);
}

TEST(StrengthDesign, WithoutForcesThereIsNothingToDesign) {
    for (const Layout layout : {kSymmetric, kAsymmetric}) {
        CDesignCodeSL2002 code;
        code.SetLayout(layout);
        EXPECT_THAT(Designed(code, {}),
                    testing::FieldsAre(0, 0, 0, 0, 0.4, 0.1, kNotApplicable, kNotApplicable, false));
    }
}

TEST(StrengthDesign, WhatNoSteelCanHelpIsNotMet) {
    const auto expectNotMet = [](Code kind, double l0, SectionForces forces, SectionSize size) {
        const auto code = NewCode(kind);
        code->SetComputedLength(l0);
        EXPECT_THAT(Designed(*code, forces, size),
                    testing::FieldsAre(0, 0, 0, 0, testing::_, testing::_, kNotMet, kNotMet, false));
    };
    expectNotMet(kSL, 12, {150, 1000}, kSection);  // Ncr = 1067 kN against 1600 kN
    expectNotMet(kDL, 70, {0, 100}, kSection);     // φ = −0.01
    expectNotMet(kDL, 1, {std::nan(""), 100}, kSection);
    expectNotMet(kSL, 1, {50, 100}, {0, 0.3});

    // As' lies at mid-height and As 50 below it, so above mid-height there is only concrete: the section carries at
    // most fc·b·h²/8 + Rg·(5 %·b·h0)·(h/2 − a) = 68.6 + 125.0 kN·m, against Md = 1.6·154.4 = 247.0. The formulas
    // gave 150 and 24914, which carry 27.9 %.
    CDesignCodeSL2002 code;
    code.SetLayout(kAsymmetric);
    code.SetCovers({0.05, 0.10});
    EXPECT_THAT(Designed(code, {154.4, 3774.5}, {1, 0.2}),
                testing::FieldsAre(0, 0, 0, 0, testing::_, testing::_, kNotMet, kNotMet, false));
}

TEST(StrengthDesign, RefusesASectionNoHigherThanItsCovers) {
    MessageRecorder messages;
    PeijinResult result{.As = 7};
    EXPECT_FALSE(CDesignCodeDL2004().Design({50, 0}, {1, 0.07}, result));
    EXPECT_THAT(result, testing::FieldsAre(7, 0, 0.3, 0.2, 0.2, 0.15, kNotApplicable, kNotApplicable, false));
    EXPECT_THAT(messages.TakeTexts(),
                testing::ElementsAre("注意：截面高度太小，或保护层厚度太大！\n\t请重新设置参数。"));
}

}  // namespace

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

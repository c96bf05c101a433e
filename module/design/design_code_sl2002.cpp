/*
 * Fills in the steps of the base class for a code with one safety factor. The tables stay in
 * kg/cm² and pass through FromKgPerCm2 wherever a strength or modulus is used, so sections in mm
 * give forces in N. The design basis multiplies the internal forces by K, while the crack formulas
 * take them as they come; callers therefore pass forces without K. A positive N is compression
 * throughout. The stored factors and the stored crack width drive the checks, and the table
 * lookups matter to them once their result has been stored.
 */
#include "module/design/design_code_sl2002.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "module/design/crack_resistance.h"
#include "module/design/strength_design.h"
#include "module/report/report_pen.h"
#include "platform/host/drawing/geometry.h"

namespace {

/// A stress of the tables, in N/mm².
constexpr double FromKgPerCm2(double stress) { return stress / 10.2; }

/// The most that counts of the strength of steel when the whole section is in tension.
constexpr double kMaxTieStrength = FromKgPerCm2(3400);

/// The stress in the steel when the concrete around it is about to crack.
constexpr double kCrackingSteelStress = FromKgPerCm2(200);

/// By how much the concrete between two cracks stretches and swells.
constexpr double kConcreteStrain = 0.00007;

/// Whether a force lies between the two layers of steel.
bool IsSmallEccentricity(double e0, const Rectangle& section) { return e0 - section.zs / 2 < g_zero; }

/// Ncr of a slender member, in N. ζ takes the cracking and the creep out of the concrete section's stiffness.
double CriticalLoad(const Rectangle& section, double e0, double concreteModulus, double l0) {
    // The two branches meet at e0 = h, where the formula gives 0.1 / 1.3 + 0.143 ≈ 0.22. A central
    // force gives 0.1 / 0.3 + 0.143 ≈ 0.476, so the stiffness falls as the eccentricity grows.
    const double zeta = e0 >= section.h ? 0.22 : 0.1 / (e0 / section.h + 0.3) + 0.143;
    const double inertia = section.b * std::pow(section.h, 3) / 12;
    // The 10 stands for π² in Euler's formula. l0 must be in mm like the section, or the result is
    // not in N.
    return 10 * zeta * concreteModulus * inertia / (l0 * l0);
}

/// The steel that bridges a crack.
struct Crack {
    double mu;      ///< ratio of the steel
    double stress;  ///< σg, N/mm²
    double k;       ///< in the spacing of the cracks
    double p;       ///< in the share of the concrete between them
};

/// Nothing where the lever arm of the steel comes out zero or less, as it does with very much steel: the formula then
/// gives no width at all.
std::optional<Crack> CrackUnder(SectionForces forces, const Rectangle& section, double As) {
    const double mu = As / (section.b * section.h0);
    // The arm shrinks with the steel ratio and reaches zero at mu = 0.186.
    const double arm = 0.93 - 5 * mu;
    const double force = std::abs(forces.N) * kNewtonsPerKn;
    const double e0 = Eccentricity(forces);
    const double e = section.h / 2 + e0 - section.a;

    // A tie whose force lies between the layers is in tension over its whole depth. Both layers
    // then share the force, so As counts twice in the ratio and in the stress, which takes the
    // second layer to be as large as the first.
    if (IsSmallEccentricity(e0, section) && forces.N < -g_zero) return Crack{2 * mu, force / (2 * As), 0.16, 0.56};
    // For compression the first arm grows with e0 without end, so the second caps it. With e0 = h
    // and mu = 0.01 they are 0.85·h0 and 0.88·h.
    const double z = forces.N > g_zero ? std::min((0.8 + 0.1 * e0 / section.h - 5 * mu) * section.h0, arm * section.h)
                                       : arm * section.h0;
    // Written as a negation so that a z that is not a number is turned away too, before the
    // divisions below.
    if (!(z > 0)) return std::nullopt;
    // Moments about the compressed concrete: the steel force times z balances N times (e − z).
    if (forces.N > g_zero) return Crack{mu, force * (e / z - 1) / As, 0.055, 0.22};
    // Pure bending, with N within g_zero of zero; the force has no part in the stress, so M alone
    // gives it.
    if (forces.N >= -g_zero) return Crack{mu, std::abs(forces.M) * kNmmPerKnm / (z * As), 0.06, 0.25};
    return Crack{mu, force * (e / z + 1) / As, 0.075, 0.3};
}

}  // namespace

// Both keys must name rows of the tables built below.
CDesignCodeSL2002::CDesignCodeSL2002() : CDesignCode(BuildMaterialTables(), "200", "SecondClass2") {}

MaterialTables CDesignCodeSL2002::BuildMaterialTables() {
    // The strengths stand in the order of ConcreteStrength, which indexes them. Some keys are also
    // compared as text elsewhere in this class, such as "100", "ThirdClass" and "HDmildH";
    // renaming one here would silently drop its special rule.
    return {.concretes =
                {
                    // Ra, Rw, Rt, Rf; Eh
                    {"75", {{42, 52, 6.8, 8.5}, 155000, "75"}},
                    {"100", {{55, 70, 8.0, 10.0}, 185000, "100"}},
                    {"150", {{85, 105, 10.5, 13.0}, 230000, "150"}},
                    {"200", {{110, 140, 13.0, 16.0}, 260000, "200"}},
                    {"250", {{145, 180, 15.5, 19.0}, 285000, "250"}},
                    {"300", {{175, 220, 17.5, 21.0}, 300000, "300"}},
                    {"400", {{230, 290, 21.5, 25.5}, 330000, "400"}},
                    {"500", {{285, 355, 24.5, 28.5}, 350000, "500"}},
                    {"600", {{325, 405, 26.5, 30.5}, 365000, "600"}},
                },
            .steels =
                {
                    {"FirstClass", {2400, 2400, 2100000, "Ⅰ级钢筋(3号钢)"}},
                    {"SecondClass1", {3200, 3200, 2000000, "Ⅱ级钢筋(直径≥28mm)"}},
                    {"SecondClass2", {3400, 3400, 2000000, "Ⅱ级钢筋(直径＜28mm)"}},
                    {"ThirdClass", {3800, 3800, 2000000, "Ⅲ级钢筋"}},
                    {"Number5", {2800, 2800, 2000000, "5号钢筋"}},
                    {"HDfirst", {2800, 2400, 2100000, "冷拉Ⅰ级钢筋(直径≤12mm)"}},
                    {"HDmildH", {3600, 3600, 1800000, "冷拔低碳钢丝(焊接)"}},
                    {"HDmildB", {2800, 2800, 1800000, "冷拔低碳钢丝(绑扎)"}},
                },
            .fallbackConcrete = "75"};
}

// Only looks the factors up. The design reads the stored pair, so a caller that wants these to
// count must hand them to SetStrengthFactors.
CDesignCodeSL2002::StrengthFactors CDesignCodeSL2002::GetStrengthFactors() const {
    const bool basic = m_combination == Combination::kBasic;
    switch (GetBuildingGrade()) {
    case 0: return basic ? StrengthFactors{1.65, 1.70} : StrengthFactors{1.45, 1.55};
    case 1:
    case 2: return basic ? StrengthFactors{1.50, 1.60} : StrengthFactors{1.40, 1.45};
    case 3:
    case 4: return basic ? StrengthFactors{1.40, 1.50} : StrengthFactors{1.35, 1.40};
    default: return m_strengthFactors;
    }
}

std::optional<MinRatios> CDesignCodeSL2002::GetMinRatios(SectionForces forces, std::string_view concreteKey) {
    const auto isOneOf = [&](std::initializer_list<std::string_view> keys) {
        return std::ranges::count(keys, concreteKey) > 0;
    };
    // Without a moment the compression steel needs twice the ratio. The sign of N is not looked at
    // here.
    const double compression = std::abs(forces.M) < g_zero ? 0.4 : 0.2;
    if (isOneOf({"75", "100", "150", "200"})) return MinRatios{compression, 0.10};
    if (isOneOf({"250", "300", "400"})) return MinRatios{compression, 0.15};
    if (isOneOf({"500", "600"})) return MinRatios{compression, 0.20};
    return std::nullopt;
}

// The cases exclude each other. The gradient counts only under water, and frost only at a changing
// level with harmless water: position 1, water 0 and freezeThaw 1 store 0.15. A match overwrites a
// width that was typed in by hand; selectors outside the cases leave it alone.
double CDesignCodeSL2002::GetAllowedCrackWidth() {
    // The names bind by position, so they must follow the order of the members in
    // CrackLimitSelectors.
    const auto [position, water, gradient, freezeThaw] = m_selectors;
    if (position == 0 && water == 0) SetAllowedCrackWidth(gradient == 0 ? 0.30 : 0.20);
    if (position == 0 && water == 1) SetAllowedCrackWidth(gradient == 0 ? 0.25 : 0.15);
    if (position == 1 && water == 0) SetAllowedCrackWidth(freezeThaw == 0 ? 0.25 : 0.15);
    if (position == 1 && water == 1) SetAllowedCrackWidth(0.15);
    if (position == 2) SetAllowedCrackWidth(0.30);
    return GetStoredCrackWidth();
}

double CDesignCodeSL2002::GetBarTypeFactor(int barType) {
    // Every value besides the two named ones counts as cold-drawn wire.
    return barType == kThreadedBars ? 0.7 : barType == kPlainBars ? 1.0 : 1.25;
}

double CDesignCodeSL2002::GetPlasticCoefficient(double h) const { return m_gamma * HeightFactor(h); }

// Falls from 1.1 towards 0.8, which it keeps from 3 m upwards; a height of 0.5 m gives 1.05, and
// so 1.55 becomes about 1.63.
double CDesignCodeSL2002::HeightFactor(double h) { return 1.1 - 0.1 * std::min(h, 3.0); }

double CDesignCodeSL2002::GetDesignFactor(SectionForces forces) const {
    // A force of zero, that is pure bending, takes the tension factor, which also serves bending.
    return forces.N > g_zero ? m_strengthFactors.compression : m_strengthFactors.tension;
}

void CDesignCodeSL2002::FindMinRatios(SectionForces forces, MinRatios& ratios) const {
    // For a grade without a row the caller's ratios stay as they were.
    ratios = GetMinRatios(forces, GetConcreteGrade()).value_or(ratios);
}

// Expects basis.section to be filled already, since the slenderness test and the critical load
// read it.
void CDesignCodeSL2002::FillDesignBasis(SectionForces forces, DesignBasis& basis) const {
    const ConcreteProps concrete = GetCurrentConcrete();
    const SteelProps steel = GetCurrentSteel();
    const double K = GetDesignFactor(forces);
    // K goes onto the load side, so the strengths below carry no factor of their own. Nd keeps its
    // sign, which tells compression from tension; Md is a magnitude.
    basis.Nd = K * forces.N * kNewtonsPerKn;
    basis.Md = std::abs(K * forces.M) * kNmmPerKnm;
    basis.fc = FromKgPerCm2(concrete.strength[kRw]);
    basis.fcAxial = FromKgPerCm2(concrete.strength[kRa]);
    // Steel in grade 100 concrete counts for nine tenths in tension: 3400 kg/cm² gives 300 N/mm²
    // instead of 333. The compressive strength fy2 is not reduced.
    basis.fy = FromKgPerCm2(steel.fy) * (GetConcreteGrade() == "100" ? 0.9 : 1.0);
    basis.fyTieLimit = kMaxTieStrength;
    basis.fy2 = FromKgPerCm2(steel.fy2);
    // Cold-drawn wire, welded or tied, has the lower limit.
    basis.xiB = GetSteelClass() == "HDmildH" || GetSteelClass() == "HDmildB" ? 0.45 : 0.55;
    // For a stocky member or an asymmetric layout the critical load keeps the value that the basis
    // came with. K would cancel out of e0 = |M/N|, so the unfactored forces serve here.
    if (GetLayout() != Layout::kAsymmetric && IsSlender(basis.section)) {
        basis.criticalLoad = CriticalLoad(basis.section, Eccentricity(forces), FromKgPerCm2(concrete.modulus),
                                          GetComputedLength() * kMmPerMetre);
    }
}

void CDesignCodeSL2002::FillCrackResistBasis(SectionForces forces, const Rectangle& section, SteelAreas steel,
                                             CrackResistBasis& basis) const {
    basis.strength = FromKgPerCm2(GetCurrentConcrete().strength[kRf]);
    // Steel and concrete reach their cracking stresses together, so their shares add up: about
    // 19.6 N/mm² on both layers, and Rf on the full section.
    basis.axialTensionForce = kCrackingSteelStress * (steel.As + steel.As2) + basis.strength * section.b * section.h;
    basis.eccentricTensionArea = basis.section.area + steel.As;
    basis.loadFactor =
        IsSmallEccentricity(Eccentricity(forces), section) ? m_crackFactors.tension : m_crackFactors.bending;
}

// Zero means that no crack opens, nothing means that there is no steel to compute with, and
// infinity means that the formula breaks down. Callers must keep the three apart.
std::optional<double> CDesignCodeSL2002::ComputeCrackWidth(SectionForces forces, const Rectangle& section,
                                                           SteelAreas steel) const {
    // A compressive force within half the height of the axis counts as opening no crack. This
    // comes before the steel test, so such a section gets its zero even without steel.
    if (forces.N > g_zero && Eccentricity(forces) < section.h / 2) return 0;
    if (std::abs(forces.N) <= g_zero && std::abs(forces.M) <= g_zero) return 0;
    // Must come before CrackUnder, which divides by As and by the ratio made from it.
    if (steel.As <= 0) return std::nullopt;

    const std::optional<Crack> bridging = CrackUnder(forces, section, steel.As);
    // Infinity exceeds any finite limit, so JudgeCrackWidth rejects the section instead of
    // treating it as uncomputed.
    if (!bridging) return std::numeric_limits<double>::infinity();
    const Crack crack = *bridging;
    // Below this stress ψ and the strain are both negative, and their product would pass for a crack.
    if (crack.stress <= kCrackingSteelStress) return 0;

    // In mm. In bending, 20 mm threaded bars at a ratio of 0.01 give (6 + 0.06 · 20 / 0.01) · 0.7
    // = 88.2.
    const double spacing = (6 + crack.k * GetBarDiameter() / crack.mu) * GetBarTypeFactor();
    // The share of the steel strain left after the concrete between the cracks has taken its part.
    // With Rf of grade 200, 1.57 N/mm², a ratio of 0.01 and 150 N/mm² in bending, it is 1 − 0.25 ·
    // 1.57 / 1.5 ≈ 0.74.
    const double psi = 1 - crack.p * FromKgPerCm2(GetCurrentConcrete().strength[kRf]) / (crack.mu * crack.stress);
    const double strain = psi * (crack.stress - kCrackingSteelStress) / FromKgPerCm2(GetCurrentSteel().Es);
    const double c3 = GetSteelClass() == "ThirdClass" ? 1.1 : 1.0;
    // Continuing those numbers with an Es of 2000000 kg/cm², the strain is about 0.00049 and the
    // width 2 · 88.2 · 0.00042 ≈ 0.074 mm.
    return 2 * c3 * spacing * (strain - kConcreteStrain);
}

CrackWidthResult CDesignCodeSL2002::JudgeCrackWidth(double width) const {
    // The limit is the stored width, so one typed by the user holds even where the selectors would
    // give another.
    return {width <= GetStoredCrackWidth(), width, GetStoredCrackWidth()};
}

std::string_view CDesignCodeSL2002::BarTypeText() const {
    return GetBarType() == kThreadedBars ? "螺纹钢筋。" : GetBarType() == kPlainBars ? "光面钢筋。" : "冷拔低碳钢丝";
}

void CDesignCodeSL2002::WriteDesignMethod(ReportPen& pen) const {
    pen.Body("按单一安全系数极限状态设计方法计算。");
    WriteLayout(pen);
    pen.Body("钢筋混凝土结构构件的强度安全系数K：");
    // Prints the stored factors, because GetDesignFactor uses these and not the table's.
    pen.Line(style::kBlock6, Format("轴心受拉、受弯、偏心受拉构件：%.2f", m_strengthFactors.tension));
    pen.Line(style::kBlock6, Format("轴心受压、偏心受压构件：%.2f", m_strengthFactors.compression));
}

void CDesignCodeSL2002::WriteCrackParameters(ReportPen& pen, SectionSize size) const {
    // The factor follows from e0 alone: a compressive force near the axis, and pure bending with its e0 of 0, take the
    // first, as the ties do.
    const Rectangle section(size, GetCovers());
    pen.Body("按单一安全系数正常使用极限状态验算。");
    pen.Body("钢筋混凝土结构构件的抗裂安全系数Kf：");
    pen.Line(style::kBlock6, Format("e0 ≤ (h0 − a')/2 = %.1f mm：%.2f（轴心受拉、小偏心受拉构件，及偏心距同样小的受压、"
                                    "受弯构件）",
                                    section.zs / 2, m_crackFactors.tension));
    pen.Line(style::kBlock6, Format("e0 > (h0 − a')/2：%.2f（偏心受压、大偏心受拉构件）", m_crackFactors.bending));
    pen.Line(style::kBlock6, "其中e0 = |M/N|，M、N为未乘安全系数的内力。");
    WriteAllowedCrackWidth(pen, GetStoredCrackWidth());
    pen.Body(Format("截面抵抗矩的塑性系数γ：%.2f", m_gamma));
    // Uses the same HeightFactor as GetPlasticCoefficient, so the report shows the factor of the
    // calculation. The height is in m here, while the section's zs above is printed in mm.
    WriteCorrectedPlasticCoefficient(pen, size, "γ × (1.1 − 0.1h)", m_gamma, HeightFactor(size.h),
                                     Format(size.h > 3 ? "h = %.3f m，按3 m计" : "h = %.3f m", size.h));
}

/*
 * Supplies the strengths, coefficients and crack-width formulas that the base class asks for
 * through its virtual methods. The structure factor multiplies the forces in the design and in
 * both crack checks; the load combination selects the crack-width limit, the factor on the width
 * and the usable share of the concrete's tensile strength. ComputeCrackWidth sorts the forces by
 * the sign of N and by eccentricity, has a helper describe the steel across the crack, and turns
 * that into a width for JudgeCrackWidth. Compression is positive, and the formulas work in N and
 * mm.
 */
#include "module/design/design_code_dl2004.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "module/design/crack_resistance.h"
#include "module/design/strength_design.h"
#include "module/report/report_pen.h"
#include "platform/host/drawing/geometry.h"

namespace {

// The most that counts of the strength of steel in tension, and when the whole section is in tension; N/mm².
constexpr double kMaxTensionStrength = 360;
constexpr double kMaxTieStrength = 310;

// Enters the limit xiB in FillDesignBasis, where it is multiplied by the steel's modulus.
constexpr double kCrushingStrain = 0.0033;

/// The least ratio ρte of the steel to the concrete around it that the crack width takes.
constexpr double kLeastZoneRatio = 0.03;

struct Environment {
    const char* name;
    double shortTermWidth;  ///< mm
    double longTermWidth;
};

// The row number is the environment class, so the order matters: the default class 2 is "三类" with
// 0.25 and 0.20 mm.
constexpr auto kEnvironments = std::to_array<Environment>(
    {{"一类", 0.40, 0.35}, {"二类", 0.30, 0.25}, {"三类", 0.25, 0.20}, {"四类", 0.15, 0.10}});

Environment EnvironmentOf(int index) {
    // An index outside the table gives an empty name and limits of 0, so that no real crack width
    // passes.
    return index >= 0 && index < std::ssize(kEnvironments) ? kEnvironments[index] : Environment{"", 0, 0};
}

/// c of the crack-width formula, in mm.
double CrackCover(const Rectangle& section) { return std::clamp(section.a, 20.0, 65.0); }

}  // namespace

/// The steel that bridges a crack. Units are N and mm.
struct CDesignCodeDL2004::Crack {
    double alpha;      ///< factor for the kind of member
    double force;      ///< in the steel
    // Zero or less means that no steel bridges the crack, and ComputeCrackWidth then returns
    // nothing.
    double area;       ///< of the steel
    double zoneRatio;  ///< ρte
};

// The table builder is static, so it can run before the base class is constructed.
CDesignCodeDL2004::CDesignCodeDL2004() : CDesignCode(BuildMaterialTables(), "C25", "HRSecondClass") {}

MaterialTables CDesignCodeDL2004::BuildMaterialTables() {
    // The strengths are read by ConcreteStrength index, so their columns must keep the order of
    // that enum.
    return {.concretes =
                {
                    // fc, ft, fck, ftk; Ec
                    {"C10", {{5.0, 0.65, 6.7, 0.9}, 17500, "C10"}},
                    {"C15", {{7.5, 0.9, 10.0, 1.2}, 22000, "C15"}},
                    {"C20", {{10.0, 1.1, 13.5, 1.5}, 25500, "C20"}},
                    {"C25", {{12.5, 1.3, 17.0, 1.75}, 28000, "C25"}},
                    {"C30", {{15.0, 1.5, 20.0, 2.0}, 30000, "C30"}},
                    {"C35", {{17.5, 1.65, 23.5, 2.25}, 31500, "C35"}},
                    {"C40", {{19.5, 1.8, 27.0, 2.45}, 32500, "C40"}},
                    {"C45", {{21.5, 1.9, 29.5, 2.6}, 33500, "C45"}},
                    {"C50", {{23.5, 1.9, 32.0, 2.75}, 34500, "C50"}},
                    {"C55", {{25.0, 2.1, 34.0, 2.85}, 35500, "C55"}},
                    {"C60", {{26.5, 2.2, 36.0, 2.95}, 36000, "C60"}},
                },
            .steels =
                {
                    {"HRFirstClass", {210, 210, 210000, "热轧Ⅰ级钢筋"}},
                    {"HRSecondClass", {310, 310, 200000, "热轧Ⅱ级钢筋"}},
                    {"HRThirdClass", {360, 360, 210000, "热轧Ⅲ级钢筋"}},
                    {"HRForthClass", {500, 400, 210000, "热轧Ⅳ级钢筋"}},
                    {"HDFirstClass", {250, 210, 210000, "冷拉Ⅰ级钢筋"}},
                    {"HDSecondClass1", {380, 310, 180000, "冷拉Ⅱ级钢筋(直径≤12mm)"}},
                    {"HDSecondClass2", {360, 310, 180000, "冷拉Ⅱ级钢筋(直径=28～40mm)"}},
                    {"HDThirdClass", {420, 360, 180000, "冷拉Ⅲ级钢筋"}},
                    {"HDForthClass", {580, 400, 180000, "冷拉Ⅳ级钢筋"}},
                    {"HDLL550", {360, 360, 190000, "冷轧带肋钢筋(LL550)"}},
                    {"HDLL650", {430, 380, 190000, "冷轧带肋钢筋(LL650)"}},
                    {"HDLL800", {530, 380, 190000, "冷轧带肋钢筋(LL800)"}},
                    {"HT40Mn", {1000, 400, 200000, "热处理钢筋(40Si2Mn)"}},
                    {"HT48Mn", {1000, 400, 200000, "热处理钢筋(48Si2Mn)"}},
                    {"HT45Cr", {1000, 400, 200000, "热处理钢筋(45Si2Cr)"}},
                },
            .fallbackConcrete = "C25"};
}

MinRatios CDesignCodeDL2004::GetMinRatios(SectionForces forces, std::string_view steelKey) {
    const bool firstClass = steelKey == "HRFirstClass" || steelKey == "HDFirstClass";
    const bool bent = std::abs(forces.M) > g_zero;
    if (!bent && forces.N > g_zero) return {0.40, 0.20};
    if (bent && forces.N >= g_zero) return firstClass ? MinRatios{0.25, 0.25} : MinRatios{0.20, 0.20};
    return firstClass ? MinRatios{0.20, 0.20} : MinRatios{0.15, 0.15};
}

// Integer division pairs the grades: 0 gives class 0, 1 and 2 give 1, 3 and 4 give 2.
int CDesignCodeDL2004::MapSafetyClass(int buildingGrade) { return (buildingGrade + 1) / 2; }

double CDesignCodeDL2004::GetAlphaCt(Combination combination) {
    return combination == Combination::kShortTerm ? 0.85 : 0.70;
}

double CDesignCodeDL2004::GetCrackWidthLimit(int environmentClass, Combination combination) {
    const Environment environment = EnvironmentOf(environmentClass);
    return combination == Combination::kShortTerm ? environment.shortTermWidth : environment.longTermWidth;
}

double CDesignCodeDL2004::GetCombinationFactor(Combination combination) {
    switch (combination) {
    case Combination::kLongTerm: return 1.6;
    case Combination::kShortTerm: return 1.5;
    }
    return 0;
}

double CDesignCodeDL2004::GetBarTypeFactor(int barType) { return barType == kPlainBars ? 1.4 : 1.0; }

double CDesignCodeDL2004::PlasticCoefficient(double gammaM, double h) {
    // The cap of 1.1 holds up to h = 750 mm, and from 3000 mm on the factor stays at 0.8. Between
    // them, h = 1500 gives 0.9, and a gammaM of 1.55 becomes 1.395.
    return gammaM * std::min(0.7 + 300 / std::min(h, 3000.0), 1.1);
}

double CDesignCodeDL2004::GetSectionPlasticCoefficient(SectionSize size) const {
    return GetPlasticCoefficient(size.h * kMmPerMetre);
}

void CDesignCodeDL2004::FillDesignBasis(SectionForces forces, DesignBasis& basis) const {
    const SteelProps steel = GetCurrentSteel();
    // The axial force keeps its sign, which tells compression from tension, while the moment is
    // reduced to its magnitude.
    basis.Nd = m_structureFactor * forces.N * kNewtonsPerKn;
    basis.Md = std::abs(m_structureFactor * forces.M) * kNmmPerKnm;
    basis.fc = basis.fcAxial = GetCurrentConcrete().strength[kFc];
    // The cap applies to steel in tension only: "HRForthClass" drops from 500 to 360 here but
    // keeps its 400 in compression.
    basis.fy = std::min(steel.fy, kMaxTensionStrength);
    basis.fyTieLimit = kMaxTieStrength;
    basis.fy2 = steel.fy2;
    // Uses the capped fy, so it has to follow that assignment. With fy = 310 and Es = 200000 the
    // limit is 0.8 / (1 + 310 / 660) = 0.544.
    basis.xiB = 0.8 / (1 + basis.fy / (kCrushingStrain * steel.Es));
    // With h0 = 565 mm a slender section gets at least 18.8 mm; other sections keep the default of
    // the basis.
    if (IsSlender(basis.section)) basis.leastEccentricity = basis.section.h0 / 30;
}

void CDesignCodeDL2004::FillCrackResistBasis(SectionForces, const Rectangle&, SteelAreas,
                                             CrackResistBasis& basis) const {
    // For C25 under the long-term combination this is 0.70 × 1.75 = 1.225 N/mm². The axial tension
    // force below builds on it.
    basis.strength = GetAlphaCt() * GetCurrentConcrete().strength[kFtk];
    basis.axialTensionForce = basis.strength * basis.section.area;
    basis.eccentricTensionArea = basis.section.area;
    // The structure factor raises the load in CheckUncracked; the resistance is left without it.
    basis.loadFactor = m_structureFactor;
}

std::optional<double> CDesignCodeDL2004::ComputeCrackWidth(SectionForces forces, const Rectangle& section,
                                                           SteelAreas steel) const {
    const double force = m_structureFactor * forces.N * kNewtonsPerKn;
    const double moment = std::abs(m_structureFactor * forces.M) * kNmmPerKnm;
    Crack crack{};
    if (force > g_zero) {
        // At a small eccentricity no crack is expected, and the width is 0. That differs from an
        // empty result, which sends the base class to the crack-resistance check.
        if (moment / force < 0.55 * section.h0) return 0;
        crack = CrackInCompression(force, moment / force, section, steel);
    } else if (force < -g_zero) {
        // The forces are negated because the tension helpers expect a positive magnitude.
        crack = moment < g_zero ? CrackInAxialTension(-force, section, steel)
                                : CrackInEccentricTension(-force, moment / -force, section, steel);
    } else {
        if (moment <= g_zero) return 0;
        crack = CrackInBending(moment, section, steel);
    }
    // Tested before the division by the area. Missing steel therefore gives no width even when the
    // steel force is infinite.
    if (crack.area <= 0) return std::nullopt;

    // The steel stress over its modulus: 200 N/mm² with Es = 200000 is a strain of 0.001.
    const double strain = crack.force / crack.area / GetCurrentSteel().Es;
    // With a cover of 35, bars of 18 mm and a ratio at or below 0.03, this is 105 + 60 = 165 mm.
    // At a strain of 0.001, bending under the long-term combination with deformed bars then gives
    // 1.15 × 1.6 × 1.0 × 0.001 × 165 = 0.30 mm.
    const double spacing =
        3 * CrackCover(section) + 0.1 * GetBarDiameter() / std::max(crack.zoneRatio, kLeastZoneRatio);
    return crack.alpha * GetCombinationFactor() * GetBarTypeFactor() * strain * spacing;
}

/// Ate, the concrete around one layer of steel.
double CDesignCodeDL2004::TensionZone(double cover, const Rectangle& section) const {
    // A band centred on the bar axis, which lies half a diameter below the cover: 35 mm and 18 mm
    // bars give a depth of 88 mm, or 88000 mm² at b = 1000.
    return 2 * (cover + GetBarDiameter() / 2) * section.b;
}

auto CDesignCodeDL2004::CrackInBending(double moment, const Rectangle& section, SteelAreas steel) const -> Crack {
    // The lever arm is taken as 0.87 h0, so 100 kN·m at h0 = 565 mm puts about 203 kN into the
    // steel.
    return {1.15, moment / (0.87 * section.h0), steel.As, steel.As / TensionZone(CrackCover(section), section)};
}

auto CDesignCodeDL2004::CrackInCompression(double force, double e0, const Rectangle& section, SteelAreas steel) const
    -> Crack {
    const double slenderness = Slenderness(section);
    // Slenderness above 14 enlarges the eccentricity: l0/h = 20 with e0 = h0 gives 1 + 400 / 4000
    // = 1.1. The caller has already turned away eccentricities below 0.55 h0, which keeps e0 off
    // zero in the division.
    const double eta = slenderness > 14 ? 1 + slenderness * slenderness / (4000 * e0 / section.h0) : 1;
    // Measured from the tension steel instead of the middle of the section.
    const double e = eta * e0 + section.h / 2 - section.a;
    // For e = h0 the arm is 0.75 h0 and the steel carries a third of the force. It shrinks as e
    // does and reaches zero near e = 0.37 h0.
    const double z = (0.87 - 0.12 * std::pow(section.h0 / e, 2)) * section.h0;
    // With a lever arm of zero or less the formula gives no width; an infinite one is not met.
    const double steelForce = z > 0 ? force * (e / z - 1) : std::numeric_limits<double>::infinity();
    return {1.0, steelForce, steel.As, steel.As / TensionZone(section.a, section)};
}

auto CDesignCodeDL2004::CrackInAxialTension(double force, const Rectangle& section, SteelAreas steel) const -> Crack {
    const double c = CrackCover(section);
    const double halfPerimeter =
        section.b - (m_crackCovers.a1 - m_crackCovers.a2) * kMmPerMetre + section.h - c - section.a2;
    // The concrete around the bars cannot exceed the whole section, hence the cap at b × h.
    const double zone = std::min(4 * (c + GetBarDiameter() / 2) * halfPerimeter, section.b * section.h);
    // Under pure tension the crack runs through the section, so both layers share the force.
    const double area = steel.As + steel.As2;
    return {1.3, force, area, area / zone};
}

auto CDesignCodeDL2004::CrackInEccentricTension(double force, double e0, const Rectangle& section,
                                                SteelAreas steel) const -> Crack {
    // From the tension steel; negative when the force lies between the layers.
    const double e = e0 - section.h / 2 + section.a;
    // The force in the steel exceeds the load when the load lies outside the tension layer: e0 =
    // 400, h = 600 and a = 35 give e = 135, and with h0 = 565 a factor of 1.26.
    const double steelForce = force * (1 + 1.1 * e / section.h0);
    // Compares the moment of the force about the tension steel with what the compression steel can
    // balance at its full strength over the arm zs.
    const bool hasCompressionZone = force * e > section.zs * GetCurrentSteel().fy2 * steel.As2;
    // Without a compression zone the larger layer is taken, and the ratio is set directly to the
    // least one that the spacing formula accepts.
    if (!hasCompressionZone) return {1.15, steelForce, std::max(steel.As, steel.As2), kLeastZoneRatio};
    return {1.15, steelForce, steel.As, steel.As / TensionZone(CrackCover(section), section)};
}

CrackWidthResult CDesignCodeDL2004::JudgeCrackWidth(double width) const {
    // A width equal to the limit still passes. A NaN or an infinite width fails the comparison and
    // is not met.
    return {width - GetCrackWidthLimit() <= g_zero, width, GetCrackWidthLimit()};
}

std::string_view CDesignCodeDL2004::BarTypeText() const {
    // Any type other than plain bars reads as deformed, matching the factor of 1.0 in
    // GetBarTypeFactor.
    return GetBarType() == kPlainBars ? "光面钢筋。" : "变形钢筋。";
}

const char* CDesignCodeDL2004::CombinationName() const {
    return m_combination == Combination::kShortTerm ? "短期组合" : "长期组合";
}

void CDesignCodeDL2004::WriteDesignMethod(ReportPen& pen) const {
    pen.Line(style::kIndented, "按概率极限状态设计方法计算。");
    WriteLayout(pen);
    pen.Body(Format("荷载时间效应组合：%s", CombinationName()));
    pen.Body(Format("结构系数γd：%.2f", m_structureFactor));
}

void CDesignCodeDL2004::WriteCrackParameters(ReportPen& pen, SectionSize size) const {
    // The name points to a string literal, so it outlives the temporary Environment it is read
    // from.
    const char* environment = EnvironmentOf(m_environmentClass).name;
    pen.Body(Format("环境条件类别：%s", environment));
    // The verdicts take the table's limit, whatever width was typed.
    WriteAllowedCrackWidth(pen, GetCrackWidthLimit(), Format("%s环境条件、%s的限值", environment, CombinationName()));
    pen.Body(Format("截面抵抗矩的塑性系数γm：%.2f", m_gammaM));
    const double h = size.h * kMmPerMetre;
    // A gammaM of 1 leaves the bare height factor, so that the printed product agrees with
    // GetSectionPlasticCoefficient.
    WriteCorrectedPlasticCoefficient(pen, size, "γm × min(0.7 + 300/h, 1.1)", m_gammaM, PlasticCoefficient(1, h),
                                     Format(h > 3000 ? "h = %.0f mm，按3000 mm计" : "h = %.0f mm", h));
    pen.Body(Format("混凝土拉应力限制系数αct：%.2f（%s）", GetAlphaCt(), CombinationName()));
}

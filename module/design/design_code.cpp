/*
 * Carries out the steps that the design codes share and leaves their formulas to virtual methods.
 * The design and the crack checks turn a size in m and the stored covers into a section in mm, let
 * the derived class fill in forces, strengths or widths, and finish with the common calculation.
 * Materials are looked up by key at each use, so a changed key takes effect at the next call. The
 * report is split the same way: common headings and values here, code-specific lines from the
 * overrides.
 */
#include "module/design/design_code.h"

#include <algorithm>
#include <cmath>

#include "module/design/crack_resistance.h"
#include "module/design/strength_design.h"
#include "module/report/report_numbers.h"
#include "module/report/report_pen.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

namespace {

template <class Props>
bool FindRow(const std::vector<MaterialRow<Props>>& rows, std::string_view key, Props& props) {
    // The first matching row wins, and props is written only on a match, so a caller can preload
    // it with a fallback.
    const auto row = std::ranges::find_if(rows, [key](const auto& each) { return EqualsIgnoreCase(each.key, key); });
    if (row != rows.end()) props = row->props;
    return row != rows.end();
}

}  // namespace

CDesignCode::CDesignCode(MaterialTables tables, CString concreteKey, CString steelKey)
    : m_tables(std::move(tables)), m_concreteKey(std::move(concreteKey)), m_steelKey(std::move(steelKey)) {}

// Size and covers are both in m here; the 1e-8 rejects a height that merely equals the covers.
bool CDesignCode::FitsCovers(SectionSize size) const { return size.h - (m_covers.a + m_covers.a2) >= 1e-8; }

bool CDesignCode::Design(SectionForces forces, SectionSize size, PeijinResult& result) const {
    if (!FitsCovers(size)) {
        AfxMessageBox(IDS_COVER_TOO_THICK, Severity::kError);
        return false;
    }
    // The ratios already in result are the starting values and stay in force where the code sets
    // none, so result is input as well as output.
    MinRatios least{result.ratioMin2, result.ratioMin};
    const DesignBasis basis = GetDesignBasis(forces, size, least);
    const double onePercent = basis.section.b * basis.section.h0 / 100;

    const Reinforcement design = DesignReinforcement(basis);
    const auto ratio = [onePercent](double area) { return area > 0 ? area / onePercent : 0; };
    result = {.As = design.areas.As,
              .As2 = design.areas.As2,
              .ratio2 = ratio(design.areas.As2),
              .ratio = ratio(design.areas.As),
              .ratioMin2 = least.compression,
              .ratioMin = least.tension,
              .status2 = design.compression,
              .status = design.tension,
              .raised = design.raised};
    return true;
}

DesignBasis CDesignCode::GetDesignBasis(SectionForces forces, SectionSize size, MinRatios& least) const {
    FindMinRatios(forces, least);
    // Width and computed length are both in m for φ, whereas the section holds mm.
    DesignBasis basis{.section = {size, m_covers}, .layout = m_layout, .phi = GetBendingCoefficient(size.b)};
    const double onePercent = basis.section.b * basis.section.h0 / 100;
    // In mm²: 0.15 % of 1000 × 565 is 0.15 × 5650 = 847.5. Tension comes first here, while
    // MinRatios starts with compression.
    basis.minimum = {least.tension * onePercent, least.compression * onePercent};
    // Comes after the section is set because an override may read it, as the DL code does for
    // slenderness.
    FillDesignBasis(forces, basis);
    return basis;
}

CrackResistResult CDesignCode::CheckCrackResistance(SectionForces forces, SectionSize size, SteelAreas steel) const {
    const Rectangle section(size, m_covers);
    CrackResistBasis basis{.section = {section, steel, ModularRatio()}, .gamma = GetSectionPlasticCoefficient(size)};
    // Strength and tension areas stand at 0 until the override fills them in; it may use the
    // transformed area computed just above.
    FillCrackResistBasis(forces, section, steel, basis);
    return CheckUncracked(basis, forces);
}

CrackWidthResult CDesignCode::CheckCrackWidth(SectionForces forces, SectionSize size, SteelAreas steel) const {
    const std::optional<double> width = ComputeCrackWidth(forces, {size, m_covers}, steel);
    // A negative width becomes 0. A NaN stays NaN, since std::max returns its first argument when
    // the comparison is false.
    CrackWidthResult result = JudgeCrackWidth(std::max(width.value_or(0), 0.0));
    if (!width) result.met = CheckCrackResistance(forces, size, steel).met;
    // One sum tests all the values, as a NaN or infinity in any of them makes it non-finite. It
    // has to follow both ways of reaching a verdict in order to overrule either.
    if (!std::isfinite(width.value_or(0) + forces.M + forces.N + size.b + size.h + steel.As + steel.As2)) {
        result.met = false;
    }
    return result;
}

void CDesignCode::WriteReport(ReportPen& pen, SectionSize size) const {
    pen.Heading(style::kHeading3, "2.2.1 配筋的相关参数");
    pen.Heading(style::kHeading4, "2.2.1.1 建筑物安全参数");
    pen.Body(Format("建筑物安全等级：%d 级。", m_buildingGrade + 1));

    pen.Heading(style::kHeading4, "2.2.1.2 混凝土参数");
    pen.Body("混凝土等级：" + m_concreteKey);
    pen.Body(Format("受压区保护层厚度：%.1f mm。", m_covers.a2 * kMmPerMetre));
    pen.Body(Format("受拉区保护层厚度：%.1f mm。", m_covers.a * kMmPerMetre));

    pen.Heading(style::kHeading4, "2.2.1.3 钢筋参数");
    pen.Body("钢筋种类：" + GetCurrentSteel().name);
    pen.Body(Format("钢筋类型：%s", BarTypeText()));
    pen.Body(Format("钢筋直径：%.1f mm。", m_barDiameter));

    pen.Heading(style::kHeading4, "2.2.1.4 计算方法：");
    WriteDesignMethod(pen);

    pen.Heading(style::kHeading3, "2.2.2 正常使用极限状态验算的相关参数");
    WriteCrackParameters(pen, size);
}

void CDesignCode::WriteLayout(ReportPen& pen) const {
    pen.Body(m_layout == Layout::kAsymmetric ? "配筋方式：不对称配筋。" : "配筋方式：对称配筋。");
}

void CDesignCode::WriteAllowedCrackWidth(ReportPen& pen, double width, std::string_view origin) const {
    const CString shown = PrintExactly(width);  // as the verdicts take it
    const CString value = origin.empty() ? Format("%s mm。", shown) : Format("%s mm（%s）。", shown, origin);
    pen.Body("钢筋混凝土结构构件最大裂缝宽度允许值δfmax：" + value);
}

void CDesignCode::WriteCorrectedPlasticCoefficient(ReportPen& pen, SectionSize size, std::string_view formula,
                                                   double stated, double heightFactor, std::string_view height) const {
    // The product comes from the method that the check uses, not from the two printed factors, so
    // heightFactor must match that method. For DL with 1.55 and a height of 600 mm the line reads
    // 1.55 × 1.100 = 1.7050.
    pen.Body(Format("修正后的截面抵抗矩塑性系数：%s = %g × %.3f = %.4f（%s）", formula, stated, heightFactor,
                    GetSectionPlasticCoefficient(size), height));
}

double CDesignCode::ComputeBendingCoefficient(double l0, double b) {
    // At l0/b = 8, 10, … 50.
    constexpr std::array kPhi = {1.00, 0.98, 0.95, 0.92, 0.87, 0.81, 0.75, 0.70, 0.65, 0.60, 0.56,
                                 0.52, 0.48, 0.44, 0.40, 0.36, 0.32, 0.29, 0.26, 0.23, 0.21, 0.19};
    // For l0/b = 11 the position is 1.5, the segment 1 and the result 0.98 + 0.5 × (0.95 − 0.98) =
    // 0.965.
    const double position = (l0 / b - 8) / 2;
    // The negated test also catches a NaN, which must not reach the integer cast below.
    if (!(position > 0)) return 1;
    // The last segment starts at index 20, and beyond the table its slope is extended: l0/b = 60
    // gives 0.21 − 6 × 0.02 = 0.09.
    const auto segment = static_cast<std::size_t>(std::min<double>(position, kPhi.size() - 2));
    return kPhi[segment] + (position - static_cast<double>(segment)) * (kPhi[segment + 1] - kPhi[segment]);
}

double CDesignCode::ComputeTransformedSection(SectionSize size, SteelAreas steel) const {
    return TransformedSection({size, m_covers}, steel, ModularRatio()).modulus;
}

double CDesignCode::Slenderness(const Rectangle& section) const { return m_computedLength * kMmPerMetre / section.h; }

bool CDesignCode::FindConcrete(std::string_view key, ConcreteProps& props) const {
    return FindRow(m_tables.concretes, key, props);
}

bool CDesignCode::FindSteel(std::string_view key, SteelProps& props) const {
    return FindRow(m_tables.steels, key, props);
}

ConcreteProps CDesignCode::GetCurrentConcrete() const {
    ConcreteProps props;
    // The fallback key needs a row of its own in the table, or props keeps its default values.
    if (!FindConcrete(m_concreteKey, props)) FindConcrete(m_tables.fallbackConcrete, props);
    return props;
}

SteelProps CDesignCode::GetCurrentSteel() const {
    SteelProps props{2400, 2400, 2.1e6, "Ⅰ级钢筋(3号钢)"};
    FindSteel(m_steelKey, props);
    return props;
}

void CDesignCode::EnumConcreteGrades(const MaterialCallback& callback) const {
    for (const auto& row : m_tables.concretes) callback(row.key, row.props.name);
}

void CDesignCode::EnumSteelClasses(const MaterialCallback& callback) const {
    for (const auto& row : m_tables.steels) callback(row.key, row.props.name);
}

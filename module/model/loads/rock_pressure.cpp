/*
 * Shows the rock pressure as one side force for each side of the ring, varying between two end
 * intensities. `CreateModelObjects` adds the forces that are missing, and `ComputeValues` fills
 * them from the parameters, the partial factor and the rock's reduction for that side. `RuleOf`
 * tells both which name and which two intensities belong to a side, and `kSides` sets the order of
 * creation and storage.
 */
#include "module/model/loads/rock_pressure.h"

#include <algorithm>

#include "module/model/loads/boundary_builders.h"
#include "module/model/persistence.h"
#include "module/model/section.h"
#include "module/model/surrounding_rock.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "platform/host/document/drawing_document.h"

namespace {

/// The order in which the side forces are created and stored.
constexpr std::array kSides{Side::kLeft, Side::kRight, Side::kTop, Side::kBottom};

/// The name of a side's force, and its intensities at its left or lower end and at the other.
struct SideRule {
    int nameId;
    // Pointers to members, so that one constant table serves the parameters of any load.
    double RockPressureParam::*first;
    double RockPressureParam::*second;
};

const SideRule& RuleOf(Side side) {
    static constexpr SideRule kRules[]{
        {IDS_ROCK_PRESSURE_TOP, &RockPressureParam::topLeft, &RockPressureParam::topRight},
        {IDS_ROCK_PRESSURE_BOTTOM, &RockPressureParam::bottomLeft, &RockPressureParam::bottomRight},
        {IDS_ROCK_PRESSURE_LEFT, &RockPressureParam::leftLower, &RockPressureParam::leftUpper},
        {IDS_ROCK_PRESSURE_RIGHT, &RockPressureParam::rightLower, &RockPressureParam::rightUpper},
    };
    // The row is chosen by the numeric value of `Side`. The rows must therefore keep the order of
    // that enumeration, which is not the order of `kSides`.
    return kRules[static_cast<int>(side)];
}

}  // namespace

const CRuntimeClass CLdSRockPressure::kClass = ModelClass<CLdSRockPressure, CKWLoad>("CLdSRockPressure");

CLdSRockPressure::CLdSRockPressure()
    : RingLoad(LoadString(IDS_ROCK_PRESSURE), IDR_ROCK_PRESSURE_MENU, ID_VIEW_ROCK_PRESSURE) {}

RockDesignPressures CLdSRockPressure::GetDesignPressures() const {
    const double f = GetFactor();
    const RockPressureParam& p = m_pressures;
    // Loads from above and from the right are negative, those from below and from the left
    // positive. The last entry of each group is a mean: with a factor of 1, 100 and 80 at the top
    // and 90 at the bottom left, `vertical` is {-100, -80, 90, -90}. The rock's reductions do not
    // enter here, as they do in `ComputeValues`.
    return {.vertical{-f * p.topLeft, -f * p.topRight, f * p.bottomLeft, -0.5 * f * (p.topLeft + p.topRight)},
            .horizontal{f * p.leftUpper, f * p.leftLower, -f * p.rightUpper, 0.5 * f * (p.leftUpper + p.leftLower)}};
}

void CLdSRockPressure::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    for (const Side side : kSides) {
        // A side that has its force keeps it, so repeated calls add no duplicates.
        if (!GetSideForce(side)) AddSideForces(side, doc, nodes);
    }
}

void CLdSRockPressure::AddSideForces(Side side, CKWDoc& doc, NodeSpan nodes) {
    const SideRule& rule = RuleOf(side);
    // One end other than zero is enough for a force: 0 and 50 make a triangle, 0 and 0 make
    // nothing.
    if (IsSameNumber(m_pressures.*rule.first, 0) && IsSameNumber(m_pressures.*rule.second, 0)) return;
    const NodeList sideNodes = GetSection()->GetSideBoundary(SideExtent::kHalf, side, nodes);
    // The side's slot stays unset, so a later call with other nodes tries again.
    if (sideNodes.empty()) return;

    CKWDrwBndFrcFS* force = AddSideForce(doc, sideNodes, side);
    force->SetName(LoadString(rule.nameId));
    m_sideForces[static_cast<int>(side)] = force;
}

void CLdSRockPressure::ComputeValues() {
    // The reductions come from the rock, so without it, or without a section, the forces keep the
    // values they had.
    if (!GetSection() || !GetSurroundingRock()) return;
    for (const Side side : kSides) {
        CKWDrwBndFrcFS* force = GetSideForce(side);
        if (!force) continue;
        const auto valueAt = [&](double RockPressureParam::*end) {
            // An intensity of 100, a factor of 1.2 and a reduction of 0.5 give 60.
            const double intensity =
                GetFactor() * m_pressures.*end * GetSurroundingRock()->GetBasicInfo().reduction[side];
            // Top and bottom are loaded vertically, left and right horizontally: the same 60
            // becomes {0, 60} or {60, 0}.
            return IsTopOrBottom(side) ? KWBndValue{0, intensity} : KWBndValue{intensity, 0};
        };
        // The order of the ends matters: the left or lower one comes first, as in `SideRule`.
        SetEndValues(*force, valueAt(RuleOf(side).first), valueAt(RuleOf(side).second));
    }
}

void CLdSRockPressure::RemoveFromModel() {
    for (const auto& force : m_sideForces) {
        if (force) force->Delete();
    }
    // The base deletes the arrow lines that `AddSideForce` handed to it; without this call they
    // would stay in the drawing.
    RingLoad::RemoveFromModel();
}

bool CLdSRockPressure::HasModelObjects() const {
    return std::ranges::any_of(kSides, [this](Side side) { return GetSideForce(side) != nullptr; });
}

void CLdSRockPressure::WriteReport(ReportPen& pen) const {
    // Prints the intensities as kept, without the partial factor or the rock's reductions.
    const auto line = [&pen](std::string_view label, double intensity) { pen.Value(label, intensity, " kN/m2"); };
    const RockPressureParam& p = m_pressures;

    pen.Line(style::kKeptLabel, "围岩压力：");
    // Only this method prints all eight values, since its ends may differ.
    if (m_method == LoadType::kRockDirect) {
        line("顶左垂直围压强度：", p.topLeft);
        line("顶右垂直围压强度：", p.topRight);
        line("底左垂直围压强度：", p.bottomLeft);
        line("底右垂直围压强度：", p.bottomRight);
        line("左上水平围压强度：", p.leftUpper);
        line("左下水平围压强度：", p.leftLower);
        line("右上水平围压强度：", p.rightUpper);
        line("右下水平围压强度：", p.rightLower);
    } else if (m_method == LoadType::kRockCoefficient) {
        // One corner stands for the whole side here, and the left side for both.
        line("垂直均布围岩压力强度：", p.topLeft);
        line("水平均布围岩压力强度：", p.leftUpper);
    } else if (m_method != LoadType::kRockPressure) {
        // The remaining methods may load left and right differently, so both are printed.
        // `kRockPressure` gets the heading alone.
        line("垂直均布围岩压力强度：", p.topLeft);
        line("左侧水平均布围岩压力强度：", p.leftUpper);
        line("右侧水平均布围岩压力强度：", p.rightUpper);
    }
}

void CLdSRockPressure::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    RockPressureParam& p = m_pressures;
    // Computed, or typed as design values and kept divided by the factor: only their finiteness is known.
    ExchangeFinite(ar, p.topLeft, p.topRight, p.bottomLeft, p.bottomRight, p.leftUpper, p.leftLower, p.rightUpper,
                   p.rightLower);
    ExchangeEnum(ar, m_method, LoadType::kRockDirect, LoadType::kRockPressure);
    // The forces are written left, right, top, bottom, although the array is indexed by `Side`. A
    // change to `kSides` would thus attach the forces in existing files to the wrong sides.
    for (const Side side : kSides) m_sideForces[static_cast<int>(side)].Serialize(ar);
}

void CLdSRockPressure::ResolveObjectIDs(const CKWDoc& doc) {
    RingLoad::ResolveObjectIDs(doc);
    for (auto& force : m_sideForces) force.Resolve(doc.GetDrawList());
}

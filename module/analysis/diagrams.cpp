/*
 * Draws results over a ring as ordinates on its elements, with labels at the tips. A diagram takes
 * two passes: the first finds the largest value, from which FitScale sets m_scale; the second
 * draws at that scale and collects labels in m_labels. DrawLabels then draws them and leaves the
 * list empty for the next diagram. UnitOrdinate reads m_scale, so FitScale has to come first.
 * Elements and their end forces are looked up by the indices that Members returns.
 */
#include "module/analysis/diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

/// From the tip of an ordinate to its label.
constexpr KWPoint kLabelOffset{0.5, 0};

/// A displacement is read to three significant digits in metres, whatever the digits of forces: a crown that moves
/// 7.85 mm must not read 0.0.
constexpr int kDisplacementDigits = 3;
/// Beyond these the label would read as zero anyway.
constexpr int kMaxDisplacementDecimals = 9;

/// A positive moment stretches the inner face.
double SideOf(ForceComponent component) { return component == ForceComponent::kMoment ? -1 : 1; }

// Works for fixed notation only, since the digits of an exponent would count as well.
bool ReadsZero(const CString& text) { return text.find_first_of("123456789") == CString::npos; }

/// A rounded zero has no sign: "-0.0" would claim a direction that the value does not have.
CString FixedLabel(double value, int decimals) {
    CString text = Format("%.*f", decimals, value);
    if (text.starts_with('-') && ReadsZero(text)) text.erase(0, 1);
    return text;
}

CString SignificantLabel(double value, int digits) {
    // Zero has no logarithm, so it must leave before the next line.
    if (value == 0) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // 0.00785 has magnitude -3, and 3 - 1 + 3 = 5 decimals show 0.00785. For 1234 the count would
    // be -1 and is held at 0. For 1e-12 it would be 14; the nine allowed show only zeros, and the
    // label becomes 0.
    const CString text = FixedLabel(value, std::clamp(digits - 1 - magnitude, 0, kMaxDisplacementDecimals));
    return ReadsZero(text) ? "0" : text;
}

}  // namespace

ResultDiagrams::ResultDiagrams(const CBeamFEMPost& results, const DiagramStyle& style, CKWCanvas& canvas)
    : m_results(results), m_style(style), m_scale(style.scale), m_canvas(canvas) {
    m_canvas.SetPen({.color = style.color});
}

std::vector<std::size_t> ResultDiagrams::Members(std::optional<MemberKind> kind) const {
    std::vector<std::size_t> members;
    for (std::size_t index = 0; const ResultElement& element : m_results.GetElements()) {
        // Without a kind, each element is compared with its own and passes. The index counts
        // skipped elements too, so it fits both the list of elements and that of end forces.
        if (element.ring == m_style.ring && element.kind == kind.value_or(element.kind)) members.push_back(index);
        ++index;
    }
    return members;
}

KWPoint ResultDiagrams::UnitOrdinate(const ResultElement& element) const {
    // The offset for a value of 1, to the right of the way from nodeI to nodeJ: outwards on a ring
    // that runs anticlockwise. A negative scale turns it to the other side.
    return -LeftOf(Direction(Position(element.nodeJ) - Position(element.nodeI))) * m_scale;
}

KWPoint ResultDiagrams::DrawOrdinates(const ResultElement& element, KWPoint atStart, KWPoint atEnd) {
    const KWPoint start = Position(element.nodeI);
    const KWPoint end = Position(element.nodeJ);
    m_canvas.Polyline(std::array{start, start + atStart, end + atEnd, end});
    // Only the tip at the start is handed back for a label, so a node where one element ends and
    // the next begins is not labelled by both.
    return start + atStart;
}

double ResultDiagrams::HalfRingRadius() const {
    KWRect extent;
    for (const std::size_t member : Members(std::nullopt)) {
        extent.Include(Position(m_results.GetElements()[member].nodeI));
        extent.Include(Position(m_results.GetElements()[member].nodeJ));
    }
    // A quarter of the extent is half the radius: a ring 6 m across gives 1.5. The 0 for an empty
    // extent switches the fitting off.
    return extent.IsEmpty() ? 0 : std::max(extent.Width(), extent.Height()) / 4;
}

void ResultDiagrams::FitScale(double largest) {
    const double reach = HalfRingRadius();
    // Starts again from the style, or a reduction made for one diagram would carry over to the
    // next.
    m_scale = m_style.scale;
    // The scale is only ever reduced. With a reach of 1.5, a largest value of 300 and a scale of
    // 0.01, the ordinate of 3 is too long and the scale becomes 0.005. A largest value of 0 fails
    // the test and is never divided by.
    if (m_style.fitToRing && reach > 0 && largest * std::abs(m_scale) > reach) {
        m_scale = std::copysign(reach / largest, m_scale);
    }
}

void ResultDiagrams::DrawLabels(Quantity quantity) {
    // Where labels crowd, the canvas keeps the earlier one, and that should be the one that governs.
    std::ranges::stable_sort(m_labels, std::greater{}, [](const Label& label) { return std::abs(label.value); });
    for (const auto& [tip, value] : std::exchange(m_labels, {})) {
        m_canvas.Label(tip + kLabelOffset, quantity == Quantity::kDisplacement
                                               ? SignificantLabel(value, kDisplacementDigits)
                                               : FixedLabel(value, m_style.labelDigits));
    }
}

std::optional<ExtremeForceNodes> ResultDiagrams::FindExtremeNodes(MemberKind kind, ForceComponent component) const {
    const std::vector<std::size_t> members = Members(kind);
    if (members.empty()) return std::nullopt;
    const auto force = [&](std::size_t member) { return m_results.GetEndForces()[member].AtStart(component); };
    // Judged by the force at each member's start, where the labels stand. Signs count, so the
    // smallest is the most negative, not the weakest. Among equals, the first member is taken as
    // smallest and the last as largest.
    const auto [smallest, largest] = std::ranges::minmax(members, {}, force);
    return ExtremeForceNodes{m_results.GetElements()[largest].nodeI, m_results.GetElements()[smallest].nodeI};
}

template <class IsLabelled>
void ResultDiagrams::DrawBeamForces(ForceComponent component, IsLabelled isLabelled) {
    double largest = 0;
    for (const std::size_t member : Members(MemberKind::kSegment)) {
        const ElementEndForces& forces = m_results.GetEndForces()[member];
        largest = std::max({largest, std::abs(forces.AtStart(component)), std::abs(forces.AtEnd(component))});
    }
    FitScale(largest);
    for (const std::size_t member : Members(MemberKind::kSegment)) {
        const ResultElement& element = m_results.GetElements()[member];
        const ElementEndForces& forces = m_results.GetEndForces()[member];
        const KWPoint unit = UnitOrdinate(element) * SideOf(component);
        const KWPoint tip = DrawOrdinates(element, unit * forces.AtStart(component), unit * forces.AtEnd(component));
        if (isLabelled(element.nodeI)) m_labels.push_back({tip, forces.AtStart(component)});
    }
}

/// Joints and bolts have no length in the plane, so each takes the direction of the beam that leads up to it.
template <class IsLabelled>
void ResultDiagrams::DrawJointForces(MemberKind kind, ForceComponent component, IsLabelled isLabelled) {
    const std::vector<ResultElement>& elements = m_results.GetElements();
    double largest = 0;
    for (const std::size_t member : Members(kind)) {
        largest = std::max(largest, std::abs(m_results.GetEndForces()[member].AtStart(component)));
    }
    FitScale(largest);

    std::optional<KWPoint> unit;
    std::vector<KWPoint> tips;
    for (const std::size_t member : Members(kind)) {
        const int node = elements[member].nodeI;
        // Searched from the back, so the last element that ends at this node gives the direction.
        // If there is none, the direction found for an earlier member is kept; without that, the
        // member is skipped.
        const auto leading = std::ranges::find(elements.rbegin(), elements.rend(), node, &ResultElement::nodeJ);
        if (leading != elements.rend()) unit = UnitOrdinate(*leading) * SideOf(component);
        if (!unit) continue;

        const double force = m_results.GetEndForces()[member].AtStart(component);
        tips.push_back(Position(node) + *unit * force);
        m_canvas.Line(Position(node), tips.back());
        if (isLabelled(node)) m_labels.push_back({tips.back(), force});
    }
    // The tips are joined in the order of the members, and the last to the first.
    if (!tips.empty()) m_canvas.Polygon(tips);
}

void ResultDiagrams::DrawForceDiagram(MemberKind kind, ForceComponent component, ForceLabels labels) {
    const std::optional<ExtremeForceNodes> extremes = FindExtremeNodes(kind, component);
    if (!extremes) return;
    const auto isLabelled = [&](int node) {
        return labels == ForceLabels::kAllNodes || node == extremes->largest || node == extremes->smallest;
    };
    if (kind == MemberKind::kSegment) {
        DrawBeamForces(component, isLabelled);
    } else {
        DrawJointForces(kind, component, isLabelled);
    }
    DrawLabels();
}

template <class ValueAtNode>
void ResultDiagrams::DrawNodeValues(ValueAtNode valueAt, Quantity quantity) {
    double largest = 0;
    for (const std::size_t member : Members(MemberKind::kSegment)) {
        const ResultElement& element = m_results.GetElements()[member];
        largest = std::max({largest, std::abs(valueAt(element.nodeI)), std::abs(valueAt(element.nodeJ))});
    }
    FitScale(largest);
    for (const std::size_t member : Members(MemberKind::kSegment)) {
        const ResultElement& element = m_results.GetElements()[member];
        const KWPoint unit = UnitOrdinate(element);
        // SideOf is not applied here, so a positive value lies on the side that UnitOrdinate
        // gives.
        const KWPoint tip = DrawOrdinates(element, unit * valueAt(element.nodeI), unit * valueAt(element.nodeJ));
        m_labels.push_back({tip, valueAt(element.nodeI)});
    }
    DrawLabels(quantity);
}

void ResultDiagrams::DrawDisplacementComponent(DisplacementComponent component) {
    DrawNodeValues(
        [&](int node) {
            const auto [Ux, Uy, Urot] = m_results.GetDisplacements()[node];
            // The array must keep the order of the enumerators, whose values serve as the index;
            // one beyond the end throws.
            return std::array{Ux, Uy, Urot}.at(static_cast<int>(component));
        },
        Quantity::kDisplacement);
}

void ResultDiagrams::DrawGroundReaction(ReactionComponent component) {
    DrawNodeValues(
        [&](int node) {
            const NodeGroundReaction& reaction = m_results.GetGroundReactions()[node];
            return component == ReactionComponent::kNormal ? reaction.normal : reaction.tangential;
        },
        Quantity::kForce);
}

void ResultDiagrams::DrawDisplacementVectors() {
    const auto displacement = [&](int node) {
        return KWPoint{m_results.GetDisplacements()[node].Ux, m_results.GetDisplacements()[node].Uy};
    };
    double largest = 0;
    for (const std::size_t member : Members(std::nullopt)) {
        const ResultElement& element = m_results.GetElements()[member];
        // Bolts are skipped in both passes, so they cannot shrink a scale at which they are not
        // drawn.
        if (element.kind != MemberKind::kBolt) largest = std::max(largest, Length(displacement(element.nodeI)));
    }
    FitScale(largest);
    for (const std::size_t member : Members(std::nullopt)) {
        const ResultElement& element = m_results.GetElements()[member];
        if (element.kind == MemberKind::kBolt) continue;
        const KWPoint atStart = displacement(element.nodeI);
        // These ordinates follow the displacement itself, not the normal, so their tips trace the
        // deformed ring. The label gives the length, which has no sign.
        const KWPoint tip = DrawOrdinates(element, atStart * m_scale, displacement(element.nodeJ) * m_scale);
        m_labels.push_back({tip, Length(atStart)});
    }
    DrawLabels(Quantity::kDisplacement);
}

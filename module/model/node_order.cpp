/*
 * Orders and searches lists of mesh nodes by their geometry. OrderNodesOnCurves goes curve by
 * curve through OrderNodesOnCurve, which appends to one shared list, so the curves must be passed
 * in the order in which they join. The search for extreme nodes and the test for straight runs
 * work with positions in the given list, not with node pointers, so their results hold only for
 * that list.
 */
#include "module/model/node_order.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/host/mesh/curve_functions.h"

namespace {

struct LowAndHigh {
    std::size_t low = 0;
    std::size_t high = 0;
};

/// The positions of the extreme nodes along one axis; `nodes` is not empty.
LowAndHigh FindExtremes(NodeSpan nodes, double KWPoint::*axis) {
    const auto coordinate = [&](std::size_t position) { return nodes[position]->GetPosition().*axis; };

    // The extreme node so far, then those that tie with it.
    std::vector<std::size_t> lows{0};
    std::vector<std::size_t> highs{0};
    for (std::size_t position = 1; position < nodes.size(); ++position) {
        const double belowHigh = coordinate(highs.front()) - coordinate(position);
        const double aboveLow = coordinate(position) - coordinate(lows.front());
        if (belowHigh < 0) {
            highs = {position};
        } else if (aboveLow < 0) {
            lows = {position};
        } else if (belowHigh < g_tolerance) {
            highs.push_back(position);
        } else if (aboveLow < g_tolerance) {
            lows.push_back(position);
        }
    }
    // Of several tied nodes the middle one in list order is taken: three nodes on a flat top give
    // the second.
    return {lows[lows.size() / 2], highs[highs.size() / 2]};
}

}  // namespace

CKWNode* FindNodeByNumber(NodeSpan nodes, int number) {
    // Null and deleted entries are passed over, and the first match wins if a number occurs twice.
    const auto found = std::ranges::find_if(
        nodes, [number](const CKWNode* node) { return node && !node->IsDeleted() && node->GetNodeNum() == number; });
    return found == nodes.end() ? nullptr : *found;
}

KWRect GetNodeListBounds(NodeSpan nodes) {
    KWRect bounds;
    for (const CKWNode* node : nodes) bounds.Include(node->GetPosition());
    return bounds;
}

void OrderNodesOnCurve(NodeSpan nodes, const CKWCurve& curve, NodeList& ordered) {
    NodeList candidates;
    std::ranges::copy_if(nodes, std::back_inserter(candidates),
                         [&](const CKWNode* node) { return PointOnCurve(curve, node->GetPosition()); });

    KWPoint point = curve.GetStartPoint();
    const auto isAtStart = [point](const CKWNode* node) { return Coincide(node->GetPosition(), point); };
    if (const auto start = std::ranges::find_if(candidates, isAtStart); start != candidates.end()) {
        // The previous curve may have ended on this very point, and its node must not be listed
        // twice. It still leaves the candidates, or the walk below would add it.
        if (ordered.empty() || !isAtStart(ordered.back())) ordered.push_back(*start);
        candidates.erase(start);
    }

    while (!candidates.empty()) {
        // Each step goes to the candidate nearest to the last point as measured on the curve, so
        // `point` has to move along. Without a node at the start, the walk still sets out from
        // there.
        const auto nearest = std::ranges::min_element(
            candidates, {}, [&](const CKWNode* node) { return BroadDistance(curve, point, node->GetPosition()); });
        point = (*nearest)->GetPosition();
        ordered.push_back(*nearest);
        candidates.erase(nearest);
    }
}

NodeList OrderNodesOnCurves(NodeSpan nodes, std::span<CKWCurve* const> curves) {
    NodeList ordered;
    for (const CKWCurve* curve : curves) OrderNodesOnCurve(nodes, *curve, ordered);
    // On a closed run of curves the last one ends on the first node, which would otherwise stand
    // at both ends of the list.
    if (!ordered.empty() && ordered.front() == ordered.back()) ordered.pop_back();
    return ordered;
}

std::optional<ExtremeNodes> GetExtremeNodes(NodeSpan nodes) {
    if (nodes.empty()) return std::nullopt;
    const LowAndHigh x = FindExtremes(nodes, &KWPoint::x);
    const LowAndHigh y = FindExtremes(nodes, &KWPoint::y);
    return ExtremeNodes{.top = y.high, .left = x.low, .bottom = y.low, .right = x.high};
}

bool IsOffStraightRun(NodeSpan nodes, std::size_t position, Side side) {
    // For the top and bottom a run has equal x, for the left and right equal y. With x = 0, 0, 1
    // and the top side, the first node is on the run and the other two are off it.
    const auto axis = IsTopOrBottom(side) ? &KWPoint::x : &KWPoint::y;
    const auto differs = [&](std::size_t neighbour) {
        return std::abs(nodes[neighbour]->GetPosition().*axis - nodes[position]->GetPosition().*axis) > g_tolerance;
    };
    // The list is not taken as closed: its first and last nodes have one neighbour each, and a
    // lone node yields false.
    return (position > 0 && differs(position - 1)) || (position + 1 < nodes.size() && differs(position + 1));
}

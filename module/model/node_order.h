// Finds the nodes of a mesh along curves, and the extreme ones among them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "module/model/side.h"
#include "platform/host/drawing/curve.h"
#include "platform/host/mesh/mesh_objects.h"

using NodeList = std::vector<CKWNode*>;
using NodeSpan = std::span<CKWNode* const>;

/// The first node with this number that is neither null nor deleted, or null.
CKWNode* FindNodeByNumber(NodeSpan nodes, int number);

KWRect GetNodeListBounds(NodeSpan nodes);

/// Appends the nodes that lie on the curve to `ordered`, from its start to its end. The node at its start is left out
/// when `ordered` already ends there.
void OrderNodesOnCurve(NodeSpan nodes, const CKWCurve& curve, NodeList& ordered);

/// The nodes along a chain of curves. A closed chain does not repeat its first node.
NodeList OrderNodesOnCurves(NodeSpan nodes, std::span<CKWCurve* const> curves);

/// Positions in a list of nodes.
struct ExtremeNodes {
    std::size_t top = 0;
    std::size_t left = 0;
    std::size_t bottom = 0;
    std::size_t right = 0;
};

/// Where the highest, leftmost, lowest and rightmost nodes are; nothing for an empty list. Of nodes that tie with an
/// earlier one within `g_tolerance` the middle one is taken, and of two middle ones the later.
std::optional<ExtremeNodes> GetExtremeNodes(NodeSpan nodes);

/// Whether a neighbour of the node at `position` lies at another x (for the top and the bottom) or another y (for the
/// left and the right).
bool IsOffStraightRun(NodeSpan nodes, std::size_t position, Side side);

// Create the host's boundary objects in a document. They have neither names nor values yet.
#pragma once

#include <vector>

#include "module/model/node_order.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/mesh/side_force.h"

class CKWDoc;

/// The node numbers at the ends of an element edge, in the element's order.
struct MeshEdge {
    int from = 0;
    int to = 0;

    friend bool operator==(MeshEdge, MeshEdge) = default;
};

/// The edges of the document's elements that join two of `nodes`, each once and in element order.
std::vector<MeshEdge> CollectBoundaryEdges(const CKWDoc& doc, NodeSpan nodes);

/// Gives the boundary symbols their standard sizes, unless the document already shows a side force.
void EnsureBoundaryArrowSizes(CKWDoc& doc);

/// A distributed force, with its next force, on every edge between two of `nodes`.
std::vector<CKWBndFrc*> AddEdgeForces(CKWDoc& doc, NodeSpan nodes, KWCoordOption axes = KWCoordOption::kLocal);

/// A distributed spring, with its next spring, on every edge between two of `nodes`.
std::vector<CKWBndSpr*> AddEdgeSprings(CKWDoc& doc, NodeSpan nodes);

CKWBndSpr* AddNodeSpring(CKWDoc& doc, const CKWNode& node);

struct SideForceObjects {
    CKWDrwBndFrcFS* force = nullptr;
    CKWLine* arrowLine = nullptr;
};

/// A side force, with its next force, whose arrows stand on a line beside the bounds of `nodes`. There must be nodes.
SideForceObjects AddSideForceObjects(CKWDoc& doc, NodeSpan nodes, Side side);

/// Sets the values at the two ends of an edge force or a side force.
void SetEndValues(CKWBndFrc& force, const KWBndValue& first, const KWBndValue& second);

/*
 * Turns a set of nodes into distributed forces, springs and side forces that the document then
 * holds. CollectBoundaryEdges finds the element edges between the nodes, the Make helpers build an
 * object for each end, and Place hands the first of each pair to the document. The second hangs on
 * the first as its next force or spring. The Add functions set the symbol sizes before they add
 * anything, because a side force in the document stops later changes to them.
 */
#include "module/model/loads/boundary_builders.h"

#include <algorithm>
#include <set>

#include "platform/host/document/drawing_document.h"

namespace {

// The distances between the symbols along an edge, in the host's measure.
constexpr double kSideForceSpacing = 1;
constexpr double kEdgeForceSpacing = 2;
constexpr double kSpringSpacing = 5;

/// How far from the ring a side force's arrows stand, in metres.
constexpr double kArrowLineGap = 1;

/// An element's nodes in order round it. One of 6 or 8 nodes lists its corners first, and then its mid-side nodes.
std::vector<int> GetPerimeter(const CKWElement& element) {
    const std::vector<int>& nodes = element.GetNodes();
    // Any other number of nodes is taken to be in perimeter order already.
    if (nodes.size() != 6 && nodes.size() != 8) return nodes;

    std::vector<int> perimeter;
    const std::size_t corners = nodes.size() / 2;
    // With 8 nodes `corners` is 4 and the order becomes 0, 4, 1, 5, 2, 6, 3, 7, so each side
    // yields two edges that meet at its mid-side node.
    for (std::size_t i = 0; i < corners; ++i) perimeter.insert(perimeter.end(), {nodes[i], nodes[corners + i]});
    return perimeter;
}

// Sets what forces and springs have in common. The type is left to the caller, since its setter
// differs between the two classes.
template <class Boundary>
std::unique_ptr<Boundary> MakeAt(const CKWNode& node, KWCoordOption axes) {
    auto boundary = std::make_unique<Boundary>();
    boundary->SetNodeNum(node.GetNodeNum());
    boundary->SetPosition(node.GetPosition());
    boundary->SetCoordOption(axes);
    return boundary;
}

std::unique_ptr<CKWBndFrc> MakeEdgeForce(const CKWNode& node, KWCoordOption axes) {
    auto force = MakeAt<CKWBndFrc>(node, axes);
    force->SetFrcType(KWBndType::kDistributed);
    return force;
}

// An edge spring resists compression only, in local axes; the single spring of AddNodeSpring works
// both ways in global axes.
std::unique_ptr<CKWBndSpr> MakeEdgeSpring(const CKWNode& node) {
    auto spring = MakeAt<CKWBndSpr>(node, KWCoordOption::kLocal);
    spring->SetSprType(KWBndType::kDistributed);
    spring->SetDirectionOption(KWSpringDirection::kCompressionOnly);
    return spring;
}

// The result comes from the reference that Add returns, because `boundary` is empty after the
// move. A next force or spring does not pass through here and gets no spacing or color of its own.
template <class Boundary>
Boundary* Place(CKWDoc& doc, std::unique_ptr<Boundary> boundary, double spacing, COLORREF color) {
    boundary->SetSpacing(spacing);
    boundary->SetColor(color);
    return &doc.Add(std::move(boundary));
}

/// The line beside `bounds`, from its left or its lower end.
std::unique_ptr<CKWLine> MakeArrowLine(const KWRect& bounds, Side side) {
    // With ymax = 3 the line for the top stands at y = 4, and with xmin = -3 the one for the left
    // at x = -4.
    const double at = SideValues{.top = bounds.ymax + kArrowLineGap,
                                 .bottom = bounds.ymin - kArrowLineGap,
                                 .right = bounds.xmax + kArrowLineGap,
                                 .left = bounds.xmin - kArrowLineGap}[side];
    auto line = IsTopOrBottom(side) ? std::make_unique<CKWLine>(KWPoint{bounds.xmin, at}, KWPoint{bounds.xmax, at})
                                    : std::make_unique<CKWLine>(KWPoint{at, bounds.ymin}, KWPoint{at, bounds.ymax});
    // The line only carries the arrows, so it must stay out of the mesh.
    line->SetJoinMesh(false);
    line->SetType(KWLineType::kDashed);
    line->SetThickness(1);
    return line;
}

}  // namespace

std::vector<MeshEdge> CollectBoundaryEdges(const CKWDoc& doc, NodeSpan nodes) {
    std::set<int> numbers;
    for (const CKWNode* node : nodes) {
        // A deleted node's number is left out, so that no load is put on an edge that ends there.
        if (!node->IsDeleted()) numbers.insert(node->GetNodeNum());
    }

    std::vector<MeshEdge> edges;
    std::set<std::pair<int, int>> taken;
    for (const CKWElement* element : doc.GetObjects<CKWElement>()) {
        const std::vector<int> perimeter = GetPerimeter(*element);
        for (std::size_t i = 0; i < perimeter.size(); ++i) {
            // The remainder closes the loop: with 4 nodes, i = 3 joins the last node to the first.
            const MeshEdge edge{perimeter[i], perimeter[(i + 1) % perimeter.size()]};
            if (!numbers.contains(edge.from) || !numbers.contains(edge.to)) continue;
            // Neighbouring elements can list a shared edge in opposite directions. Edges 7-8 and
            // 8-7 both give the key (7, 8), so only the first is kept, in the direction of the
            // element that comes first.
            if (taken.insert(std::minmax(edge.from, edge.to)).second) edges.push_back(edge);
        }
    }
    return edges;
}

void EnsureBoundaryArrowSizes(CKWDoc& doc) {
    if (!doc.GetObjects<CKWDrwBndFrcFS>().empty()) return;
    // Starting from the document's present sizes keeps the values that are not set below.
    tagKWSIZEINFO size = doc.GetSizeInfo();
    size.unitLoad = 1;
    size.arrowHead = 0.02;
    size.spring = 0.1;
    size.spacing = 1;
    doc.SetSizeInfo(size);
}

std::vector<CKWBndFrc*> AddEdgeForces(CKWDoc& doc, NodeSpan nodes, KWCoordOption axes) {
    EnsureBoundaryArrowSizes(doc);
    std::vector<CKWBndFrc*> forces;
    for (const MeshEdge edge : CollectBoundaryEdges(doc, nodes)) {
        // The lookups can be dereferenced because CollectBoundaryEdges returns only numbers that
        // it took from `nodes`.
        auto force = MakeEdgeForce(*FindNodeByNumber(nodes, edge.from), axes);
        force->SetNextFrc(MakeEdgeForce(*FindNodeByNumber(nodes, edge.to), axes));
        forces.push_back(Place(doc, std::move(force), kEdgeForceSpacing, kRed));
    }
    return forces;
}

std::vector<CKWBndSpr*> AddEdgeSprings(CKWDoc& doc, NodeSpan nodes) {
    EnsureBoundaryArrowSizes(doc);
    std::vector<CKWBndSpr*> springs;
    for (const MeshEdge edge : CollectBoundaryEdges(doc, nodes)) {
        auto spring = MakeEdgeSpring(*FindNodeByNumber(nodes, edge.from));
        spring->SetNextSpr(MakeEdgeSpring(*FindNodeByNumber(nodes, edge.to)));
        springs.push_back(Place(doc, std::move(spring), kSpringSpacing, kGreen));
    }
    return springs;
}

CKWBndSpr* AddNodeSpring(CKWDoc& doc, const CKWNode& node) {
    EnsureBoundaryArrowSizes(doc);
    auto spring = MakeAt<CKWBndSpr>(node, KWCoordOption::kGlobal);
    spring->SetSprType(KWBndType::kConcentrated);
    spring->SetDirectionOption(KWSpringDirection::kBoth);
    return Place(doc, std::move(spring), kSpringSpacing, kGreen);
}

SideForceObjects AddSideForceObjects(CKWDoc& doc, NodeSpan nodes, Side side) {
    EnsureBoundaryArrowSizes(doc);
    const KWRect bounds = GetNodeListBounds(nodes);
    // The line goes into the document first, since the force below keeps a reference to it and
    // takes its position from it.
    CKWLine& line = doc.Add(MakeArrowLine(bounds, side));

    std::vector<int> edgeNodes;
    for (const MeshEdge edge : CollectBoundaryEdges(doc, nodes)) {
        // The edges are flattened to pairs: 1-2 and 2-3 become 1, 2, 2, 3.
        edgeNodes.insert(edgeNodes.end(), {edge.from, edge.to});
    }

    auto force = std::make_unique<CKWDrwBndFrcFS>();
    force->SetEdges(std::move(edgeNodes));
    if (IsTopOrBottom(side)) {
        force->SetSide(KWSideOrientation::kHorizontal, bounds, line.FromPoint().y);
    } else {
        force->SetSide(KWSideOrientation::kVertical, bounds, line.FromPoint().x);
    }
    force->SetFrcType(KWBndType::kDistributed);
    force->SetCoordOption(KWCoordOption::kProjected);
    force->SetObject(&line);
    // The next force has no node or position; it is there to take the second value in
    // SetEndValues.
    force->SetNextFrc(std::make_unique<CKWBndFrc>());
    return {Place(doc, std::move(force), kSideForceSpacing, kRed), &line};
}

void SetEndValues(CKWBndFrc& force, const KWBndValue& first, const KWBndValue& second) {
    force.SetFrcValue(first);
    // Without a next force the second value is dropped.
    if (CKWBndFrc* next = force.GetNextFrc()) next->SetFrcValue(second);
}

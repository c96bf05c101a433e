/*
 * Checks how nodes are put in order along a ring, split into sides, searched for extremes and
 * joined into edges. The ring tests compare node numbers, which follow the curve from 1. The other
 * tests place a few nodes by hand in a document, which owns them, while the node lists only point
 * at them.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "module/model/loads/boundary_builders.h"
#include "tests/support/meshed_ring.h"

namespace {

std::vector<int> NumbersOf(NodeSpan nodes) {
    std::vector<int> numbers;
    for (const CKWNode* node : nodes) numbers.push_back(node->GetNodeNum());
    return numbers;
}

NodeList AddNodes(CKWDoc& doc, const std::vector<KWPoint>& points) {
    NodeList nodes;
    // Numbers start at 1, so a node's number is one more than its index in the list.
    for (const KWPoint point : points) nodes.push_back(&doc.Add(std::make_unique<CKWNode>(nodes.size() + 1, point)));
    return nodes;
}

TEST(NodeOrder, GivesEachNodeOfARingOnceAndNoOther) {
    MeshedRing ring({.positionAngle = Radians(37)});
    // This node lies inside the ring, off the mesh radius of 2.65, so it must be dropped.
    ring.doc.Add(std::make_unique<CKWNode>(49, KWPoint{0, 2.5}));
    NodeList nodes = ring.doc.CollectNodes();
    // The fixed seed keeps the shuffle repeatable.
    std::ranges::shuffle(nodes, std::mt19937(1));

    std::vector<int> expected(48);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(NumbersOf(OrderNodesOnCurves(nodes, ring.section.GetCurveList())), expected);
}

TEST(NodeOrder, FindsTheSidesOfTheRing) {
    // Node 1 is at the crown, and the others follow every 45°.
    const MeshedRing ring({}, 1);
    const auto side = [&](SideExtent extent, Side which) {
        return NumbersOf(ring.section.GetSideBoundary(extent, which, ring.doc.CollectNodes()));
    };
    // Sides run in numbering order and pass from 8 to 1 without a break. A half has five of the
    // eight nodes, a quarter three, both ends included.
    EXPECT_EQ(side(SideExtent::kHalf, Side::kTop), (std::vector{7, 8, 1, 2, 3}));
    EXPECT_EQ(side(SideExtent::kHalf, Side::kRight), (std::vector{5, 6, 7, 8, 1}));
    EXPECT_EQ(side(SideExtent::kQuarter, Side::kLeft), (std::vector{2, 3, 4}));
    EXPECT_EQ(side(SideExtent::kQuarter, Side::kBottom), (std::vector{4, 5, 6}));
}

TEST(NodeOrder, TakesTheMiddleOfTiedExtremes) {
    TestDocument doc;
    // Indices 1 and 2 tie for the left and the later one wins; 3, 4 and 5 tie for the bottom and 4
    // is their middle.
    const NodeList nodes = AddNodes(doc, {{0, 3}, {-2, 1}, {-2, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, 0}});
    const ExtremeNodes extremes = GetExtremeNodes(nodes).value();
    EXPECT_EQ(extremes.top, 0);
    EXPECT_EQ(extremes.left, 2);
    EXPECT_EQ(extremes.bottom, 4);
    EXPECT_EQ(extremes.right, 6);
    EXPECT_FALSE(GetExtremeNodes({}));

    // Index 4 has neighbours at its own height on both sides, while after index 5 the outline
    // turns upwards.
    EXPECT_FALSE(IsOffStraightRun(nodes, 4, Side::kRight));
    EXPECT_TRUE(IsOffStraightRun(nodes, 5, Side::kRight));
}

TEST(NodeOrder, CollectsEachEdgeOnceThroughMidSideNodes) {
    TestDocument doc;
    // The positions do not matter here, since edges come from the elements alone.
    const NodeList nodes = AddNodes(doc, std::vector<KWPoint>(8));
    doc.Add(std::make_unique<CKWElement>()).SetNodes({1, 2, 3, 4, 5, 6, 7, 8});
    doc.Add(std::make_unique<CKWElement>()).SetNodes({2, 5});
    // Nodes 5 and 8 lie between corners 1 and 2 and corners 4 and 1. Node 3 gives no edge, as its
    // neighbours 6 and 7 are not listed, and the second element repeats the edge 5-2.
    const NodeList listed{nodes[0], nodes[1], nodes[2], nodes[4], nodes[7]};
    EXPECT_EQ(CollectBoundaryEdges(doc, listed), (std::vector<MeshEdge>{{1, 5}, {5, 2}, {8, 1}}));
}

}  // namespace

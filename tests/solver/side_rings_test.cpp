#include "tests/solver/outcome.h"

namespace {

using beam::ElementGroup;

TEST(SideRings, WithoutStaggerThreeRingsEqualOne) {
    for (const int model : {3, 6}) {
        // Two records on every beam, in the lining module's direction, and one more against it.
        Deck deck = Deck{.model = model, .width = 1.5}.AddWater(30, 1).AddWater(10, -0.5);
        deck.distributedForces.push_back({15, 16, {40, 20, 5, 10, 0, 0}});
        deck.forces = {{20, 0, {30, -10, 4}}};
        deck.springs = {{44, 43, {1e5, 2e4, 0, 3e5, 0, 10}}, {57, 0, {1e4, 2e4, 3e3}}};
        ASSERT_EQ(Solve(deck), "");
        const auto thrusts = RingForces(kNi), moments = RingForces(kMi);

        deck.arrangement = 2;
        ASSERT_EQ(Solve(deck), "");
        EXPECT_EQ(beam::resultsBlock.NDF, 2 * 112 + 1 + 2 * 112);
        for (const auto ring :
             {ElementGroup::kMiddleRing, ElementGroup::kFirstSideRing, ElementGroup::kSecondSideRing}) {
            EXPECT_THAT(RingForces(kNi, ring), AllNear(thrusts, 1e-4));
            EXPECT_THAT(RingForces(kMi, ring), AllNear(moments, 1e-4));
        }
    }
}

TEST(SideRings, ArePlacedByTurningOrMirroring) {
    const struct {
        int arrangement, symmetry;
        double firstSide, secondSide;  // where node 2, at 3⅓° from the crown, comes to lie
    } cases[] = {
        {2, 0, 15 + 10.0 / 3, 15 + 10.0 / 3},
        {3, 0, 15 + 10.0 / 3, -15 + 10.0 / 3},
        {2, 1, 180 - 10.0 / 3, 180 - 10.0 / 3},
        {2, 2, -10.0 / 3, -10.0 / 3},
    };
    const auto fromCrown = [](int node) { return Angle(TurnedRight(Position(node))) / beam::kRadiansPerDegree; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arrangement << " " << c.symmetry);
        Deck deck{.model = 5, .arrangement = c.arrangement, .symmetry = c.symmetry, .stagger = 150000};
        deck.joints = {{1e9, 1e9, 1e9, 1e9}, {1e9, 1e9, 1e9, 1e9}};
        ASSERT_EQ(Solve(Unloaded(deck).AddWater(1000, 0.01)), "");
        EXPECT_EQ(NodeCount(), 360);
        EXPECT_EQ(ElementCount(), 360 + 48);
        EXPECT_NEAR(fromCrown(2), c.firstSide, 1e-9);
        EXPECT_NEAR(fromCrown(242), c.secondSide, 1e-9);
        EXPECT_EQ(Ends(2), c.symmetry == 0 ? std::pair(2, 3) : std::pair(3, 2));
        EXPECT_EQ(beam::elementsBlock.ITY[360], ElementGroup::kFirstBolts);
        EXPECT_EQ(beam::curvesBlock.ICIRE[407], 2003);
        // With rigid joints, 98 kPa from inside stretch every ring alike, whichever way its beams run.
        for (const int element : {8, 128, 248}) EXPECT_NEAR(Force(element, kNi), -98 * kExampleRadius, 5);
    }
}

TEST(SideRings, AMirroredColumnIsPushedTheSameWay) {
    // The ring's four nodes are 1 to 4; the column runs from the crown through node 5 to the invert.
    Deck deck{.arrangement = 2, .symmetry = 2, .distributedForces = {{1, 5, {10, 0, 0, 10, 0, 0}}}};
    deck.geometry = CurveRecord(1, 2) + ArcRecord(' ', 0, 2, 1800000) + ArcRecord('S', 0, 2, 1800000) +
                    CurveRecord(0, 0) + LineRecord('E', 2, {0, 2, 0, -2});
    ASSERT_EQ(Solve(deck), "");
    const auto pushAt = [](int node) -> double { return beam::meshBlock.RLOAD[3 * node - 3]; };
    EXPECT_NEAR(pushAt(5 + 5), 10, 1e-9);
    EXPECT_NEAR(pushAt(5), 5, 1e-9);
}

TEST(SideRings, SupportsStayOnTheMiddleRing) {
    ASSERT_EQ(Solve({.arrangement = 2, .stagger = 150000, .supports = {{57, 0, {0, 0, 1}}}}), "");
    EXPECT_EQ(beam::countsBlock.NEQ, 3 * 336 - 2);
    EXPECT_EQ(Displacement(112 + 57, kUy), 0);
    // A bolt joins nodes in one place, and is stiff along the ring and across it.
    const auto [middle, side] = Ends(337);
    EXPECT_LT(Distance(Position(middle), Position(side)), 1e-9);
    const beam::Vec2 gap{Displacement(middle, kUx) - Displacement(side, kUx),
                         Displacement(middle, kUy) - Displacement(side, kUy)};
    EXPECT_NEAR(std::hypot(Force(337, kNi), Force(337, kQi)), 1e5 * Length(gap), 1e-6);
}

}  // namespace

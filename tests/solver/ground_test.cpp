// Ground springs, specified springs, and the iteration that decides which of them act.
#include <fmt/format.h>

#include "tests/solver/outcome.h"

namespace {

using beam::Vec2;
using testing::HasSubstr;

/// Where a node of a single ring numbered anticlockwise faces, and the length of lining that it stands for.
struct NodeSide {
    Vec2 tangent, normal;
    double length;
};

NodeSide SideOf(int n) {
    const int count = NodeCount();
    const Vec2 before = Position(n) - Position(n == 1 ? count : n - 1), after = Position(n % count + 1) - Position(n);
    const Vec2 tangent = Unit(Unit(before) + Unit(after));
    return {tangent, TurnedRight(tangent), (Length(before) + Length(after)) / 2};
}

/// The reactions of a single free ring must balance its loads and belong to its displacements.
void ExpectSettled(double normalCoefficient) {
    const int count = NodeCount();
    Vec2 unbalanced;
    double wrong = 0, given = 0;
    for (int n = 1; n <= count; ++n) {
        const auto [tangent, normal, length] = SideOf(n);
        const Vec2 load{beam::meshBlock.RLOAD[3 * n - 3], beam::meshBlock.RLOAD[3 * n - 2]};
        unbalanced = unbalanced + load - length * (Reaction(n).x * normal + Reaction(n).y * tangent);

        const Vec2 moved{Displacement(n, kUx), Displacement(n, kUy)};
        ASSERT_LT(Length(moved), 0.1);
        wrong += length * std::abs(Reaction(n).x - normalCoefficient * std::max(Dot(normal, moved), 0.0));
        given += length * std::abs(Reaction(n).x);
    }
    EXPECT_LT(Length(unbalanced), 1e-3);
    EXPECT_LE(wrong, 0.001 * given + 1e-3);
}

// Under water the ring shrinks away from the ground, and switching springs on and off runs in cycles.
TEST(Ground, SubmergedRingsSettle) {
    for (const double head : {3.5, 10.0, 30.0, 99.0}) {
        for (const double k : {15000.0, 350000.0, 3e6}) {
            SCOPED_TRACE(fmt::format("head {} m, GKN+ {}", head, k));
            ASSERT_EQ(Solve(Deck{.groundSprings = {k, k / 3, 0, 0}}.AddWater(head, -0.6)), "");
            ExpectSettled(k);
        }
    }
}

/// The largest difference between a node's reaction and what its displacement implies in ground that acts in
/// compression only, as a fraction of the largest reaction: the full pair where it presses outward, nothing
/// where it comes away, and where it lies on the ground no normal force and at most the full tangential one.
double ContactMismatch(double normalCoefficient, double tangentialCoefficient) {
    double largest = 0, mismatch = 0, moved = 0;
    for (int n = 1; n <= NodeCount(); ++n) {
        largest = std::max({largest, std::abs(Reaction(n).x), std::abs(Reaction(n).y)});
        moved = std::max(moved, std::hypot(Displacement(n, kUx), Displacement(n, kUy)));
    }
    for (int n = 1; n <= NodeCount(); ++n) {
        const auto [tangent, normal, length] = SideOf(n);
        const Vec2 u{Displacement(n, kUx), Displacement(n, kUy)};
        const double outward = Dot(normal, u), full = tangentialCoefficient * Dot(tangent, u);
        double tangential = outward > 0 ? full : 0;
        if (std::abs(outward) <= 1e-6 * moved) {
            tangential = std::clamp(Reaction(n).y, std::min(0.0, full), std::max(0.0, full));
        }
        mismatch = std::max({mismatch, std::abs(Reaction(n).x - normalCoefficient * std::max(outward, 0.0)),
                             std::abs(Reaction(n).y - tangential)});
    }
    return mismatch / largest;
}

// In soft ground the tangential springs, far stiffer than the normal ones, decide where the ring touches: a
// node that only just comes away may carry much of the load on them.
TEST(Ground, SoftGroundTouchesWhereTheDisplacementsSay) {
    for (const int model : {3, 4}) {
        for (const double k : {60.0, 100.0, 200.0, 300.0, 500.0, 1000.0}) {
            SCOPED_TRACE(fmt::format("model {}, GKN+ {}", model, k));
            const Deck deck{.model = model, .groundSprings = {k, 5000, 7500, 2500}};
            ASSERT_EQ(Solve(deck), "");
            EXPECT_LT(ContactMismatch(k, 5000), 1e-3);
        }
    }
}

TEST(Ground, ARingThatTouchesNowhereIsRefused) {
    Deck deck = Unloaded({.geometry = QuarteredRing(6)});
    deck.vertical = deck.horizontal = {100, 100, 100, 100};
    EXPECT_THAT(Solve(deck), HasSubstr("地层弹簧迭代不收敛"));
    EXPECT_EQ(NodeCount(), 0);
}

TEST(Ground, WithoutFrictionARingIsRefusedOnlyIfTheLoadsTurnIt) {
    // A support against the turn alone carries nothing under these symmetric loads.
    Deck deck{.geometry = QuarteredRing(8), .supports = {{1, 0, {0, 1, 1}}}, .groundSprings = {15000, 0, 0, 0}};
    ASSERT_EQ(Solve(deck), "");
    const auto moments = RingForces(kMi);
    deck.supports.clear();
    ASSERT_EQ(Solve(deck), "");
    EXPECT_THAT(RingForces(kMi), AllNear(moments, 0.01));
    EXPECT_NEAR(Displacement(1, kUx), 0, 1e-8);

    deck.forces = {{1, 0, {1, 0, 0}}};
    EXPECT_THAT(Solve(deck), HasSubstr("刚度矩阵奇异"));
}

TEST(Ground, SpringsAllRoundPullWithTheirOwnCoefficient) {
    ASSERT_EQ(Solve({.partialSprings = 0}), "");
    // The crown sinks; its normal leans by a quarter of 5° − 3⅓°.
    EXPECT_NEAR(Reaction(1).x, 7500 * Displacement(1, kUy), 0.05);
    EXPECT_LT(Reaction(1).x, -1);
    ASSERT_EQ(Solve(Deck{}), "");
    EXPECT_NEAR(Reaction(1).x, 0, 1e-6);
}

TEST(Ground, StepsAddUpToTheWholeLoad) {
    ASSERT_EQ(Solve(Deck{}), "");
    const auto moments = RingForces(kMi);
    const double invert = Reaction(57).x;
    ASSERT_EQ(Solve({.steps = 3}), "");
    EXPECT_THAT(RingForces(kMi), AllNear(moments, 0.05));
    EXPECT_NEAR(Reaction(57).x, invert, 0.05);
}

TEST(Ground, ARunDoesNotDependOnAnEarlierOne) {
    const Deck deck = Deck{.model = 5, .joints = {{1e5, 1e5, 1e5, 8e4}, {1e4, 0, 0, 0}}}.AddWater(99, -1);
    ASSERT_EQ(Solve(deck), "");
    const auto moments = RingForces(kMi);
    Deck other{.model = 6, .arrangement = 3, .stagger = 150000};
    other.joints[3] = {0, 5e4, 5e4, 0};
    ASSERT_EQ(Solve(other), "");
    ASSERT_EQ(Solve(deck), "");
    EXPECT_EQ(RingForces(kMi), moments);
}

// A slab on the ground, pressed down at a kink where it turns right: with and without passing 0°.
TEST(Ground, TheNormalKeepsItsSideOnAReentrantRun) {
    for (const double endHeight : {0.03, 0.0}) {
        ASSERT_EQ(Solve(Unloaded({.geometry = CurveRecord(-1, 0) + LineRecord(' ', 4, {0, 0, 2, 0.02}) +
                                              LineRecord('E', 4, {2, 0.02, 4, endHeight}),
                                  .forces = {{5, 0, {0, -100, 0}}}})),
                  "");
        EXPECT_NEAR(Reaction(5).x, -15000 * Displacement(5, kUy), 0.01);
        EXPECT_GT(Reaction(5).x, 25);  // more than the mean of 100 kN over 4 m
    }
}

TEST(Ground, SpecifiedSpringsAllRoundEqualGroundSprings) {
    for (const int model : {3, 5}) {
        ASSERT_EQ(Solve({.model = model}), "");
        const auto moments = RingForces(kMi);
        const double invert = Reaction(57).x;

        Deck deck{.model = model, .groundSprings = {}};
        for (int n = 1; n <= 112; ++n) deck.springs.push_back({n % 112 + 1, n, {14000, 5000, 0, 16000, 5000, 0}});
        ASSERT_EQ(Solve(deck), "");
        EXPECT_THAT(RingForces(kMi), AllNear(moments, 0.1));
        EXPECT_NEAR(beam::resultsBlock.SPREF[0][55], invert, 0.1);
    }
}

TEST(Ground, ASpringAtANodeActsOnlyWhilePressed) {
    constexpr double kBeam = 3 * kExampleEI / 64, kSpring = 5000;
    for (const double load : {-10.0, 10.0}) {
        Deck deck = Cantilever(1);
        deck.geometry = CurveRecord(-1, 0) + LineRecord('E', 4, {0, 0, 4, 0});
        deck.springs = {{5, 0, {0, kSpring}}};
        deck.forces = {{5, 0, {0, load, 0}}};
        ASSERT_EQ(Solve(deck), "");
        const double spring = load < 0 ? kSpring : 0;
        EXPECT_NEAR(Displacement(5, kUy), load / (kBeam + spring), 1e-9);
        EXPECT_NEAR(beam::resultsBlock.SPREF[1][0], load * spring / (kBeam + spring), 1e-6);
    }
}

}  // namespace

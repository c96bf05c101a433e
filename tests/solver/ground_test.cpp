// Ground springs, specified springs, and the iteration that decides which of them act.
#include <numeric>
#include <random>

#include <fmt/format.h>

#include "tests/solver/outcome.h"

namespace {

using beam::Vec2;
using testing::HasSubstr;

/// Where a node of a single ring round the origin faces, and the length of lining that it stands for.
struct NodeSide {
    Vec2 tangent, normal;
    double length;
};

/// The side of every node, from the places next to it round the ring; the twin nodes of a joint share one.
std::vector<NodeSide> Sides() {
    std::vector<int> order(NodeCount());
    std::iota(order.begin(), order.end(), 1);
    // Anticlockwise from the crown.
    const auto angle = [](int n) { return std::atan2(-Position(n).x, Position(n).y); };
    std::ranges::sort(order, {}, angle);
    const int count = NodeCount();
    std::vector<NodeSide> sides(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 here = Position(order[i]);
        const auto next = [&](int step) {
            for (int j = i + step;; j += step) {
                const Vec2 there = Position(order[(j % count + count) % count]);
                if (Length(there - here) > 1e-5) return there;
            }
        };
        const Vec2 before = here - next(-1), after = next(1) - here;
        const Vec2 tangent = Unit(Unit(before) + Unit(after));
        sides[order[i] - 1] = {tangent, TurnedRight(tangent), (Length(before) + Length(after)) / 2};
    }
    return sides;
}

/// The reactions of a single free ring must balance its loads and belong to its displacements.
void ExpectSettled(double normalCoefficient) {
    const std::vector<NodeSide> sides = Sides();
    Vec2 unbalanced;
    double wrong = 0, given = 0;
    for (int n = 1; n <= NodeCount(); ++n) {
        const auto [tangent, normal, length] = sides[n - 1];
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
    const std::vector<NodeSide> sides = Sides();
    for (int n = 1; n <= NodeCount(); ++n) {
        const auto [tangent, normal, length] = sides[n - 1];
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

/// The largest part of its springs by which a node's reaction departs from what its displacement implies in
/// ground that acts in compression only: all of them where it presses outward, none where it comes away, and
/// anything from none to all where it lies on the ground. A part is measured against the reaction of all of them.
double ShareMismatch(double normalCoefficient, double tangentialCoefficient) {
    double moved = 0;
    for (int n = 1; n <= NodeCount(); ++n) {
        moved = std::max(moved, std::hypot(Displacement(n, kUx), Displacement(n, kUy)));
    }
    const std::vector<NodeSide> sides = Sides();
    double mismatch = 0;
    for (int n = 1; n <= NodeCount(); ++n) {
        const auto [tangent, normal, length] = sides[n - 1];
        const Vec2 u{Displacement(n, kUx), Displacement(n, kUy)};
        const double outward = Dot(normal, u);
        const Vec2 all{normalCoefficient * outward, tangentialCoefficient * Dot(tangent, u)};
        const Vec2 reaction = Reaction(n);
        const double share = Dot(reaction, all) / Dot(all, all);
        const double engaged = outward > 0 ? 1 : 0;
        const double beside = Length(reaction - share * all) / Length(all);
        const double off =
            std::abs(outward) <= 1e-6 * moved ? std::max({-share, share - 1, 0.0}) : std::abs(share - engaged);
        mismatch = std::max({mismatch, off, beside});
    }
    return mismatch;
}

// Under deep water a ring in hard rock may come away from the ground all round but at a point or two, often the
// twin nodes of a joint, where it rests and may turn. A contact that its displacements reproduce exists for each
// of these rings, and the solver must find it.
TEST(Ground, HardRockUnderDeepWaterRestsWhereTheDisplacementsSay) {
    std::mt19937 random(24);
    const auto between = [&](double least, double most) { return least + (most - least) * (random() / 4294967296.0); };
    for (int i = 0; i < 60; ++i) {
        const int model = 3 + static_cast<int>(between(0, 4)), divisions = 5 + static_cast<int>(between(0, 5));
        const double normal = 5e5 * std::pow(20, between(0, 1)), tangential = normal * between(0.1, 0.5);
        const double head = between(35, 120), reduction = between(0.6, 1), rock = between(15, 150);
        SCOPED_TRACE(
            fmt::format("model {}, {} divisions, GKN+ {:.4g}, GKT+ {:.4g}, water {:.2f} m × {:.3f}, rock {:.2f} kPa",
                        model, divisions, normal, tangential, head, reduction, rock));
        const Deck deck = Deck{.model = model,
                               .geometry = SegmentedRing(divisions),
                               .vertical = {rock, rock, 0, rock},
                               .horizontal = {0.3 * rock, 0.3 * rock, 0.3 * rock, 0.3 * rock},
                               .groundSprings = {normal, tangential, normal / 2, tangential / 2}}
                              .AddWater(head, -reduction);
        ASSERT_EQ(Solve(deck), "");
        EXPECT_LT(ShareMismatch(normal, tangential), 0.01);
    }
}

// The ring of the example in rock under 99 m of water rests on its invert alone. Cut through its springlines, the
// upper half carries by the thrust there the water γ·(2R·d − πR²/2), d = 99 − R the depth of the centre, the
// rock's 34.45 kPa falling to 0 at the invert, which gives 34.45·R·(1 + π/4) over the top, and the weight 7.5·πR:
// 4896.3 + 163.0 + 62.4 = 5121.7 kN, with nothing from the ground.
TEST(Ground, ARingThatRestsOnOnePointCarriesTheWaterByItsThrust) {
    const Deck deck = Deck{.groundSprings = {3e6, 1e6, 1.5e6, 5e5}}.AddWater(99, -1);
    ASSERT_EQ(Solve(deck), "");
    EXPECT_LT(ShareMismatch(3e6, 1e6), 0.01);

    constexpr double kR = kExampleRadius, kDepth = 99 - kR, kPi = beam::kPi;
    const double upperHalf = 9.8 * (2 * kR * kDepth - kPi * kR * kR / 2) + 34.45 * kR * (1 + kPi / 4) + 7.5 * kPi * kR;
    double thrust = 0;
    for (int e = 1; e <= ElementCount(); ++e) {
        const Vec2 first = Position(Ends(e).first);
        if (std::abs(first.y) < 1e-6 && std::abs(std::abs(first.x) - kR) < 1e-6) thrust += Force(e, kNi);
    }
    // The cut beams lean by half their 3⅓°, which the thrust along them feels as 0.04 %.
    EXPECT_NEAR(thrust, upperHalf, 0.001 * upperHalf);
    // An independent plane frame agrees with the thrust before the settling test to 0.3 %.
    const auto [least, most] = std::ranges::minmax(RingForces(kNi));
    EXPECT_NEAR(least, 2495, 0.003 * 2567);
    EXPECT_NEAR(most, 2567, 0.003 * 2567);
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

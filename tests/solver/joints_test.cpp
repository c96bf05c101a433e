#include "tests/solver/outcome.h"

namespace {

using Row = Deck::Row;
using testing::HasSubstr;

/// The joint element's first node minus its second.
double Across(int element, Freedom freedom) {
    return Displacement(Ends(element).first, freedom) - Displacement(Ends(element).second, freedom);
}

// A cantilever is statically determinate, so the joint's forces are known and its deformation is
// the inverse of its law. Forces are per metre; the ring is 2 m wide.
TEST(Joints, FollowTheirLaws) {
    const double exponential = 2e4 * 1e-3 + 8e4 * (1 - std::exp(-2.0)) / 2000;  // M at 1 mrad
    const struct {
        const char* name;
        int behaviour;
        Row limits, eccentric;
        double thrust, moment;
        double closure, slip, rotation;
    } cases[] = {
        {"linear, tension, negative", 1, {}, {}, -30, -40, -30 / 1e4, -20 / 1e5, -40 / 8e4},
        {"linear, stiffened by A1 / e", 1, {}, {0, 1e4, 0}, 100, 20, 1e-3, 1e-4, 20 / (1e5 + 1e4 / 0.2)},
        {"bilinear, first branch", 2, {0, 1, 1, 1}, {}, 30, 40, 3e-4, 2e-4, 4e-4},
        {"bilinear, positive", 2, {0, 1e-4, 1e-4, 2e-4}, {}, 30, 40, 3e-4, 1e-4 + 10 / 5e4, 1e-4 + 30 / 2e4},
        {"bilinear, negative", 2, {0, 1e-4, 1e-4, 2e-4}, {}, 30, -40, 3e-4, -1e-4 - 10 / 5e4, -2e-4 - 24 / 1e4},
        {"nonlinear, far up the hyperbola",
         3,
         {1e-3, 1, 2000, 0},
         {},
         900,
         exponential,
         0.9e-3,
         exponential / 2e5,
         1e-3},
        {"nonlinear, no decay", 3, {1e-3, 1, 0, 0}, {}, 100, 40, 0.5e-3, 2e-4, 4e-4},
        {"nonlinear, shut", 3, {1e-3, 1, 1e-4, 0}, {0.5}, 100, 40, 0.5e-3, 2e-4, 1e-4 + 30 / 2e4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deck deck = Cantilever(5);
        deck.width = 2;
        deck.jointBehaviour = c.behaviour;
        deck.iterateJoints = 1;
        deck.joints = {{1e5, 1e5, 1e5, 8e4}, {1e4, 5e4, 2e4, 1e4}, c.limits, c.eccentric};
        deck.forces = {{5, 0, {-2 * c.thrust, -c.moment, 0}}};
        ASSERT_EQ(Solve(deck), "");
        EXPECT_NEAR(Across(5, kUx), c.closure, 1e-8);
        EXPECT_NEAR(Across(5, kUy), c.slip, 1e-8);
        EXPECT_NEAR(Across(5, kUrot), c.rotation, 1e-8);
        EXPECT_NEAR(Force(5, kNi), 2 * c.thrust, 1e-4);
        EXPECT_NEAR(Force(5, kMi), 2 * c.moment, 1e-4);
        EXPECT_NEAR(Force(1, kMi), 4 * c.moment, 1e-4);
    }
}

TEST(Joints, AfterThePassesEveryJointAgreesWithItsLawAndItsBeams) {
    constexpr double kWidth = 1.5, kLimit = 1e-4, kFirst = 1e5, kSecond = 5e3;
    for (const int arrangement : {1, 3}) {
        for (const int steps : {1, 4}) {
            ASSERT_EQ(
                Solve({.model = 6,
                       .arrangement = arrangement,
                       .steps = steps,
                       .jointBehaviour = 2,
                       .iterateJoints = 1,
                       .joints = {{1e5, 1e5, kFirst, kFirst}, {1e4, 1e5, kSecond, kSecond}, {0, 0, kLimit, kLimit}},
                       .width = kWidth,
                       .stagger = 150000}),
                "");
            for (int ring = 0; ring < (arrangement == 1 ? 1 : 3); ++ring) {
                for (int j = 0; j < 8; ++j) {
                    const int joint = 120 * ring + 113 + j, beamAfter = 120 * ring + 14 * j + 1;
                    const double r = Across(joint, kUrot), elastic = std::clamp(r, -kLimit, kLimit);
                    EXPECT_NEAR(Force(joint, kMi), kWidth * (kFirst * elastic + kSecond * (r - elastic)), 1e-3);
                    EXPECT_NEAR(Force(joint, kMi), Force(beamAfter, kMi), 1e-3);
                }
            }
        }
    }
}

// Internal water nearly cancels the thrust, so that some joints open while others stay shut.
TEST(Joints, LinearJointsEndWithTheStiffnessOfTheirSign) {
    ASSERT_EQ(Solve(Deck{.model = 5, .groundSprings = {350000, 350000.0 / 3, 0, 0}}.AddWater(10, 1)), "");
    for (int joint = 113; joint <= 120; ++joint) {
        const beam::Vec2 tangent = TurnedLeft(Unit(Position(Ends(joint).first)));
        const double closure = Dot(tangent, {Across(joint, kUx), Across(joint, kUy)});
        EXPECT_NEAR(Force(joint, kNi), closure * (closure >= 0 ? 1e5 : 1e4), 0.2) << joint;
    }
}

TEST(Joints, ALawWithoutAnEquilibriumIsRefused) {
    Deck deck = Cantilever(5);
    deck.jointBehaviour = 3;
    deck.iterateJoints = 1;
    // Shut, the joint is stiff and draws enough moment to open; open, it is soft and shuts.
    deck.joints = {{1e5, 1e5, 1e5, 1e5}, {1e5, 1e5, 1e3, 1e3}, {1, 1, 1e6, 1e6}, {0.1, 0, 0, 0}};
    deck.supports.push_back({5, 0, {1, 2, 1}, {0, -0.01, 0}});
    deck.forces = {{5, 0, {-200, 0, 0}}};
    EXPECT_THAT(Solve(deck), HasSubstr("接头迭代经 20 次仍不收敛：节点 3"));
}

TEST(Joints, MayStandAtTheStartOfAnOpenRun) {
    Deck deck = Cantilever(5);
    deck.geometry = CurveRecord(1, 0) + LineRecord('E', 1, {0, 0, 4, 0}, true);
    deck.groundSprings = {};
    deck.forces = {{2, 0, {0, -10, 0}}};
    ASSERT_EQ(Solve(deck), "");
    EXPECT_NEAR(Across(2, kUrot), 40 / 1e5, 1e-12);
}

TEST(Joints, AreInsertedAfterTheBeams) {
    ASSERT_EQ(Solve({.model = 5, .geometry = QuarteredRing(5, true)}), "");
    EXPECT_EQ(NodeCount(), 24);
    EXPECT_EQ(ElementCount(), 24);
    EXPECT_EQ(Ends(22), std::pair(6, 22));
    EXPECT_EQ(Ends(6), std::pair(22, 7));
    EXPECT_EQ(beam::elementsBlock.IMD[21], beam::ElementKind::kJoint);
}

TEST(Joints, TheFirstBeamOfASegmentKeepsItsDistributedForce) {
    ASSERT_EQ(Solve(Deck{.model = 3}.AddWater(30, 1)), "");
    const auto shears = RingForces(kQi);
    Deck deck{.model = 5};
    deck.joints[1][0] = 1e5;  // end springs know no softer stiffness in tension
    ASSERT_EQ(Solve(deck.AddWater(30, 1)), "");
    EXPECT_THAT(RingForces(kQi), AllNear(shears, 0.2));
}

}  // namespace

// The example without water, with its top-left corner pressures moved. At each of these rings the moment a beam's
// length from the joint at 45° is about zero and turns with the side of the joint's law, while the joint's own moment
// is some −7 kN·m: end springs that follow the former never settle. A separate plane frame with the joint's own
// moment (that of the verification document's first row) gives N 41.77 … 108.39 kN and M −32.25 … 36.47 kN·m for the
// first; the others lie between their neighbours on the grid.
TEST(Joints, EndSpringsFollowTheMomentAtTheirJoint) {
    const struct {
        int model;
        double vertical, horizontal;
    } cases[] = {{3, 32.0, 7.75}, {3, 33.5, 7.5}, {3, 36.5, 6.75}, {3, 37.5, 6.5},
                 {4, 31.5, 7.75}, {4, 33.0, 7.5}, {4, 36.5, 6.75}, {4, 37.5, 6.5}};
    for (const auto& c : cases) {
        Deck deck{.model = c.model};
        deck.vertical[0] = c.vertical;
        deck.horizontal[0] = c.horizontal;
        EXPECT_EQ(Solve(deck), "") << c.model << ": " << c.vertical << ", " << c.horizontal;
        if (&c != &cases[0]) continue;
        const auto [leastN, mostN] = std::ranges::minmax(RingForces(kNi));
        const auto [leastM, mostM] = std::ranges::minmax(RingForces(kMi));
        EXPECT_NEAR(leastN, 41.77, 0.01);
        EXPECT_NEAR(mostN, 108.39, 0.01);
        EXPECT_NEAR(leastM, -32.25, 0.01);
        EXPECT_NEAR(mostM, 36.47, 0.01);
    }
}

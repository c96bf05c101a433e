/*
 * Checks pressures, distributed forces and prescribed displacements against hand calculation. The
 * first test evaluates a pressure pattern directly; the others solve a small deck and read end
 * forces or the tip's displacement from the shared result blocks, which the next solve overwrites.
 */
#include "solver/loads.h"

#include "tests/solver/outcome.h"

namespace {

TEST(Loads, PressurePatterns) {
    const struct {
        int pattern;
        double horizontal, vertical;
    } cases[] = {
        {1, 1, 10},
        {2, 1 + 1 * 0.25, 10 + 30 * 0.25},
        {3, 1 + 1 * 0.25 + 3 * 0.5, 10 + 30 * 0.25 + 10 * 0.5},
        // The parabola through 1, 8 and 2 is 6.125 at a quarter; that through 10, 80 and 20 is at its middle.
        {4, 6.125 + 3 * 0.5, 80 + 30 * 0.25},
    };
    for (const auto& c : cases) {
        const beam::Ground ground{.vertical = {10, 20, 40, 80}, .horizontal = {1, 2, 4, 8}, .pattern = c.pattern};
        // The box starts at (1, 1) and measures 2 by 4, so the point lies (2 − 1)/2 = 0.5 across
        // and 1 − (4 − 1)/4 = 0.25 down.
        const beam::Vec2 pressure = beam::PressurePattern(ground, {{1, 1}, {2, 4}}).At({2, 4});
        EXPECT_DOUBLE_EQ(pressure.x, c.horizontal) << c.pattern;
        EXPECT_DOUBLE_EQ(pressure.y, c.vertical) << c.pattern;
    }
}

// On the last metre: 6 rising to 12 kN/m upward, 3 kN/m towards the tip and 5 kN·m/m.
TEST(Loads, ADistributedForceKeepsItsResultantInEitherDirection) {
    // Reversing the edge turns its axes: both force components change sign and the end values
    // swap, but the moment keeps its sign.
    for (const Deck::Edge& force : {Deck::Edge{4, 5, {6, 3, 5, 12, 3, 5}}, Deck::Edge{5, 4, {-12, -3, 5, -6, -3, 5}}}) {
        Deck deck = Cantilever(1);
        deck.width = 2;
        deck.distributedForces = {force};
        ASSERT_EQ(Solve(deck), "");
        EXPECT_NEAR(Force(1, kNi), 2 * -3, 1e-9);
        EXPECT_NEAR(Force(1, kQi), 2 * -9, 1e-9);
        // Per metre of width 6·3.5 + 3·3.667 + 5 = 37, the triangle acting at two thirds of the
        // last metre.
        EXPECT_NEAR(Force(1, kMi), 2 * -(6 * 3.5 + 3 * (3 + 2.0 / 3) + 5), 1e-9);
    }
}

TEST(Loads, APrescribedDisplacementIsReachedOnceHoweverManyStepsAndSolves) {
    Deck deck = Cantilever(5);
    deck.steps = 3;
    deck.iterateJoints = 1;
    deck.jointBehaviour = 2;
    deck.joints[2] = {0, 1, 1e-4, 1e-4};
    // Applied in full at each of the three steps, this would leave the tip at −0.03.
    deck.supports.push_back({5, 0, {2, 2, 1}, {0, -0.01, 0}});
    ASSERT_EQ(Solve(deck), "");
    EXPECT_NEAR(Displacement(5, kUy), -0.01, 1e-12);
    // P comes to about 26.7 kN, so the joint's moment 2·P is well past the 10 kN·m where its law
    // bends.
    EXPECT_NEAR(Force(1, kNi), 0, 1e-9);
    // 0.01 = P·(L³/3EI + 1/Kq) + 2·r with r = Sita + (2·P − Kst1·Sita) / Kst2
    const double force = (0.01 - 2 * (1e-4 - 10 / 8e4)) / (64 / (3 * kExampleEI) + 1e-5 + 4 / 8e4);
    EXPECT_NEAR(Force(1, kQi), force, 1e-5);
}

TEST(Loads, ABeamWithoutHeightGetsNeitherPressureNorWeight) {
    // The deck keeps its default loads, so an exact zero at the tip shows that none reached the
    // beams.
    ASSERT_EQ(Solve({.model = 1,
                     .geometry = CurveRecord(-1, 0) + LineRecord('E', 4, {0, 0, 4, 0}),
                     .supports = {{1, 0, {0, 0, 0}}}}),
              "");
    EXPECT_EQ(Displacement(5, kUy), 0);
}

}  // namespace

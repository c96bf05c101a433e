// The solver against closed forms and an independent calculation. Every comparison is printed. The example's
// lining has EA = 3e7·0.3 = 9e6 kN and EI = 3e7·0.00225 = 67500 kN·m² for a width of 1 m, on a radius R = 2.65 m.
#include <fmt/format.h>

#include "tests/solver/conventional_method.h"
#include "tests/solver/outcome.h"

namespace {

using beam::kPi;
constexpr double kR = kExampleRadius;

void Compare(const std::string& what, double computed, double expected, double tolerance) {
    fmt::print("{:<46} computed {:>12.6g}  expected {:>12.6g}  tolerance {:.2g}\n", what, computed, expected,
               tolerance);
    EXPECT_NEAR(computed, expected, tolerance) << what;
}

void CompareExactly(const std::string& what, double computed, double expected) {
    Compare(what, computed, expected, 1e-6 * std::abs(expected));
}

struct Range {
    double least, most;
};

void CompareRange(const std::string& what, EndForce force, Range expected, double fraction) {
    const auto [least, most] = std::ranges::minmax(RingForces(force));
    const double tolerance = fraction * std::max(std::abs(expected.least), std::abs(expected.most));
    Compare(what + ", least", least, expected.least, tolerance);
    Compare(what + ", most", most, expected.most, tolerance);
}

// A segmented ring in compression-only ground has no closed form. The first row of each group stands from a
// separate plane-frame calculation of the deck, described beside it (the full input is in the verification
// document); the rows that repeat it hold because the models must agree.
TEST(Verification, ExampleRingMeetsAnIndependentCalculation) {
    const struct {
        std::string name;
        Deck deck;
        Range thrust, moment;
        double tolerance;
    } cases[] = {
        // Separate plane frame: 112 straight beams, EA 9e6 kN, EI 67500 kN·m²; each beam end at the 8 joints tied to
        // its node by 2e5 kN/m along and across and 2e5 kN·m/rad (1.6e5 under a negative moment); at each node 15000
        // and 5000 kN/m³ normal and tangential over half its chords, both off while it moves inwards; pressures on
        // the chords' projections lumped as (2pi + pj)/6, weight on the arcs; gives 43.64 … 111.04, −32.69 … 37.46.
        {"straight, end springs", {.model = 3}, {43.6, 111.0}, {-32.7, 37.4}, 0.01},
        // The row above: curved beams on the same nodes describe the same ring.
        {"curved, end springs", {.model = 4}, {43.6, 111.0}, {-32.7, 37.4}, 0.01},
        // The first row: a joint element of the same stiffness is the same joint.
        {"straight, joint elements", {.model = 5}, {43.6, 111.0}, {-32.7, 37.4}, 0.01},
        // The first row, for both reasons.
        {"curved, joint elements", {.model = 6}, {43.6, 111.0}, {-32.7, 37.4}, 0.01},
        // The same frame with a half-width copy of the ring on each side turned by 15°, tied at the 24 coincident
        // bolt nodes by 1e5 kN/m along and across; gives 28.39 … 156.08, −32.94 … 36.63.
        {"A-B-A, staggered by 15 deg", {.arrangement = 2, .stagger = 150000}, {28.4, 156.0}, {-32.9, 36.6}, 0.01},
        // The first row's frame on ground of 30000 and 10000 kN/m³, plus 0.6 · 9.8·(30 − h) kPa inwards on each chord,
        // lumped as in the internal-water row: the ground takes it at 127°–232°, whatever contact the iteration starts
        // from; gives 424.25 … 509.66, −38.39 … 41.47.
        {"external water 30 m, firmer ground",
         Deck{.groundSprings = {30000, 10000, 7500, 2500}}.AddWater(30, -0.6),
         {424.25, 509.66},
         {-38.39, 41.47},
         0.01},
        // The first row's frame plus 9.8·(99 − h) kPa inwards on each chord, lumped as in the internal-water row: with
        // whole springs at 166°–196° and none elsewhere every node in contact moves out (the one at 196° by 7.35e-5 m)
        // and every other node in, so that state settles; gives 2495.25 … 2567.02, −24.39 … 35.76.
        {"external water 99 m", Deck{}.AddWater(99, -1), {2495.25, 2567.02}, {-24.39, 35.76}, 0.01},
        // The first row's frame, alone or as three rings without stagger, plus 9.8·(30 − h) kPa outwards on each
        // chord, h above the invert, lumped as (2pi + pj)/6; gives −454.43 … −432.85, −5.33 … 7.75.
        {"internal water 30 m, A-B-A", Deck{.arrangement = 2}.AddWater(30, 1), {-454.4, -432.9}, {-5.3, 7.8}, 0.01},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Solve(c.deck), "") << c.name;
        CompareRange(c.name + ": Ni", kNi, c.thrust, c.tolerance);
        CompareRange(c.name + ": Mi", kMi, c.moment, c.tolerance);
    }
}

// Curved beams are exact, so four of them make the ring. A thin ring pressed by two opposite loads P, by Castigliano
// on a quarter: M = PR/π under a load and PR(1/π − 1/2) at the springline, where N = P/2; the loads approach by
// (π/4 − 2/π)·PR³/EI + π·PR/(4EA). With P = 100: M = 84.3521 and −48.1479, N = 50, and 0.00412492 m.
TEST(Verification, RingUnderAPairOfPointLoads) {
    constexpr double kP = 100;
    ASSERT_EQ(Solve(Unloaded({.model = 2,
                              .geometry = QuarteredRing(1),
                              .supports = {{1, 0, {0, 1, 1}}, {3, 0, {0, 0, 1}}},
                              .forces = {{1, 0, {0, -kP, 0}}}})),
              "");
    CompareExactly("point loads: M under the load, PR/pi", Force(1, kMi), kP * kR / kPi);
    CompareExactly("point loads: M at the springline", Force(2, kMi), kP * kR * (1 / kPi - 0.5));
    CompareExactly("point loads: N at the springline", Force(2, kNi), kP / 2);
    CompareExactly("point loads: shortening", -Displacement(1, kUy),
                   (kPi / 4 - 2 / kPi) * kP * kR * kR * kR / kExampleEI + kPi * kP * kR / (4 * kExampleEA));
}

// A cantilever of L = 4 m with P = 10 kN across and N = 50 kN along its tip: M = PL = 40 at the clamp and the tip
// deflects by PL³/(3EI) = 10·4³/(3·67500) = 0.00316049 m. A joint 2 m from the tip, of flexibility 1e-5 in each
// sense, turns by 2P·1e-5 and slides by P·1e-5, which adds P·(2² + 1)·1e-5 = 0.0005 m; it shortens the member by
// N·1e-5 on top of NL/EA.
TEST(Verification, Cantilever) {
    constexpr double kP = 10, kN = 50, kL = 4, kArm = 2;
    for (const int model : {1, 2, 3, 4, 5, 6}) {
        Deck deck = Cantilever(model);
        deck.forces = {{5, 0, {-kN, -kP, 0}}};
        ASSERT_EQ(Solve(deck), "");
        const double joint = model > 2 ? 1e-5 : 0;  // flexibility in all three senses
        const std::string name = fmt::format("cantilever, model {}: ", model);
        CompareExactly(name + "M at the clamp", Force(1, kMi), kP * kL);
        CompareExactly(name + "deflection", -Displacement(5, kUy),
                       kP * kL * kL * kL / (3 * kExampleEI) + kP * (kArm * kArm + 1) * joint);
        CompareExactly(name + "shortening", -Displacement(5, kUx), kN * (kL / kExampleEA + joint));
        EXPECT_NEAR(Force(1, kNj), -kN, 1e-6);
        EXPECT_NEAR(Force(1, kQj), -kP, 1e-6);
        EXPECT_NEAR(Force(1, kMj), -kP * 3, 1e-6);
    }
}

// The crown of the conventional method: uniform pressures, the lining's weight with its reaction, and
// the triangular side reaction.
TEST(Verification, HomogeneousRingFollowsTheConventionalMethod) {
    constexpr double kVertical = 200, kHorizontal = 80;
    const ConventionalRing ring{.radius = kR,
                                .bendingStiffness = 0.8 * kExampleEI,
                                .momentIncrease = 0.3,
                                .ground = 15000,
                                .top = kVertical,
                                .side = kHorizontal,
                                .weight = 7.5};
    const CrownForces crown = ConventionalCrown(ring);
    // The force method on the half ring, which the cases with water take, meets the tables' coefficients.
    const CrownForces integrated = ConventionalHalfRing(ring, {}).At(0);
    Compare("conventional method, crown M by the force method", integrated.moment, crown.moment, 1e-3 * crown.moment);
    Compare("conventional method, crown N by the force method", integrated.thrust, crown.thrust, 1e-3 * crown.thrust);
    for (const int model : {1, 2}) {
        ASSERT_EQ(Solve({.model = model,
                         .steps = 2,
                         .width = 1.5,
                         .geometry = QuarteredRing(60),
                         .supports = {{1, 0, {0, 1, 1}}, {61, 0, {1, 0, 1}}, {121, 0, {0, 1, 1}}, {181, 0, {1, 0, 1}}},
                         .vertical = {kVertical, kVertical, kVertical, kVertical},
                         .horizontal = {kHorizontal, kHorizontal, kHorizontal, kHorizontal}}),
                  "");
        const std::string name = fmt::format("conventional method, model {}: ", model);
        Compare(name + "crown M", Force(1, kMi), 1.5 * crown.moment, 0.003 * 1.5 * crown.moment);
        Compare(name + "crown N", Force(1, kNi), 1.5 * crown.thrust, 0.003 * 1.5 * crown.thrust);
    }
}

// A homogeneous ring of four quarters held as the lining module holds it: horizontally at the crown and the invert,
// vertically at the springlines.
constexpr int kCrown = 1, kLeft = 61, kInvert = 121, kRight = 181;
const std::vector<Deck::Support> kHeldAtFour{
    {kCrown, 0, {0, 1, 1}}, {kLeft, 0, {1, 0, 1}}, {kInvert, 0, {0, 1, 1}}, {kRight, 0, {1, 0, 1}}};

/// The reactions of the four supports: vertical at the left and the right, horizontal at the crown and the invert.
/// Each is what the elements take from its node less the load on it, which they take alone where the node is free.
std::array<double, 4> Reactions(Deck deck) {
    EXPECT_EQ(Solve(deck), "");
    const std::array<beam::Vec2, 4> held{TakenFromNode(kLeft), TakenFromNode(kRight), TakenFromNode(kCrown),
                                         TakenFromNode(kInvert)};
    deck.supports = {{kCrown, 0, {0, 1, 1}}, {kInvert, 0, {0, 0, 1}}};
    EXPECT_EQ(Solve(deck), "");
    const std::array<beam::Vec2, 2> sidesFree{TakenFromNode(kLeft), TakenFromNode(kRight)};
    deck.supports = {{kLeft, 0, {0, 0, 1}}, {kRight, 0, {1, 0, 1}}};
    EXPECT_EQ(Solve(deck), "");
    return {held[0].y - sidesFree[0].y, held[1].y - sidesFree[1].y, held[2].x - TakenFromNode(kCrown).x,
            held[3].x - TakenFromNode(kInvert).x};
}

// The conventional method carries every vertical load on the ground, water's included, and the ground never pulls:
// not at the springline when the side pressure exceeds the top one, nor from below when the water lifts the ring.
// Against the force method on the half ring with the data file's water; the supports then carry nothing.
TEST(Verification, HomogeneousRingStandsOnTheGroundWithWater) {
    constexpr double kTop = 34.45, kSide = 10.335, kWeight = 7.5;
    const struct {
        std::string name;
        double top, side;
        std::vector<std::pair<double, double>> water;  // head above the invert, factor
    } cases[] = {
        {"internal water 2 m", kTop, kSide, {{2, 1}}},
        {"external water 3.5 m x 0.25", kTop, kSide, {{3.5, -0.25}}},
        {"both waters", kTop, kSide, {{2, 1}, {3.5, -0.25}}},
        {"internal water 2 m, no rock", 0, 0, {{2, 1}}},
        {"external water 3.5 m x 0.25, no rock", 0, 0, {{3.5, -0.25}}},
        {"external water 10 m, no rock: it floats", 0, 0, {{10, -1}}},
        {"external water 10 m, light rock: it floats", 5, 5, {{10, -1}}},
        {"external water 10 m: the rock holds it down", kTop, kSide, {{10, -1}}},
        {"side pressure 90 kPa: the springline moves in", kTop, 90, {}},
    };
    for (const auto& c : cases) {
        for (const int model : {1, 2}) {
            Deck deck{.model = model,
                      .geometry = QuarteredRing(60),
                      .supports = kHeldAtFour,
                      .vertical = {c.top, c.top, c.top, c.top},
                      .horizontal = {c.side, c.side, c.side, c.side}};
            for (const auto& [head, factor] : c.water) deck.AddWater(head, factor);
            const std::array<double, 4> reactions = Reactions(deck);
            const ConventionalHalfRing expected({.radius = kR,
                                                 .bendingStiffness = 0.8 * kExampleEI,
                                                 .momentIncrease = 0.3,
                                                 .ground = 15000,
                                                 .top = c.top,
                                                 .side = c.side,
                                                 .weight = kWeight},
                                                DistributedForcesOfTheRun());
            const std::string name = fmt::format("{}, model {}: ", c.name, model);
            fmt::print("{}W = {:.2f} kN, k·delta = {:.2f} kPa, ground below {:.2f} kPa\n", name, expected.downward,
                       expected.sideReaction, expected.groundBelow);
            // Under 10 m of water the moments are small beside the thrust, and the pressure on the chords, which lie
            // up to R·(1 − cos 0.75°) inside the arc, bends the ring by some 0.1 kN·m: hence the tolerance's least.
            const double vertical = 2 * kR * c.top + 2 * kPi * kR * kWeight + std::abs(expected.downward);
            const double tolerance =
                std::max({0.003 * std::abs(expected.At(0).moment), 0.003 * std::abs(expected.At(kPi / 2).moment),
                          0.003 * std::abs(expected.At(kPi).moment), 0.0002 * vertical * kR});
            Compare(name + "crown M", Force(kCrown, kMi), expected.At(0).moment, tolerance);
            Compare(name + "springline M", Force(kLeft, kMi), expected.At(kPi / 2).moment, tolerance);
            Compare(name + "invert M", Force(kInvert, kMi), expected.At(kPi).moment, tolerance);
            Compare(name + "crown N", Force(kCrown, kNi), expected.At(0).thrust, 0.003 * expected.At(kPi / 2).thrust);
            for (const double reaction : reactions) Compare(name + "a support", reaction, 0, 0.001 * vertical);
        }
    }
}

// The lining and the ground share an internal pressure as EA/R² to k: the ring widens by u = p/(EA/R² + k)
// = 300/(9e6/2.65² + 1e6) = 1.3149e-4 m, the hoop force is −b·EA·u/R = −1.2·9e6·u/2.65 = −535.87 kN, and the
// ground takes b·k·u = 157.78 kN/m.
TEST(Verification, InternalPressureIsSharedWithTheGround) {
    constexpr double kPressure = 300, kGround = 1e6, kWidth = 1.2;
    Deck deck = Unloaded({.width = kWidth, .geometry = QuarteredRing(45), .groundSprings = {kGround, 1e5, 0, 0}});
    for (int n = 1; n <= 180; ++n) {
        deck.distributedForces.push_back({n % 180 + 1, n, {kPressure, 0, 0, kPressure, 0, 0}});
    }
    ASSERT_EQ(Solve(deck), "");
    const double outward = kPressure / (kExampleEA / (kR * kR) + kGround);
    Compare("internal pressure: hoop force", Force(7, kNi), -kWidth * kExampleEA * outward / kR, 0.2);
    Compare("internal pressure: ground reaction", Reaction(7).x, kWidth * kGround * outward, 0.1);
}

}  // namespace

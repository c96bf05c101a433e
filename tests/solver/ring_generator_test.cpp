/*
 * Checks how the mesh generator turns angle, curve, arc and line records into nodes and elements.
 * A test assembles geometry text, passes it to Generate or Solve, where an empty string means
 * success, and then reads the resulting mesh through helpers such as Ends and NodeCount. That mesh
 * is shared state, so what is read belongs to the latest run.
 */
#include "solver/input_file.h"
#include "tests/solver/outcome.h"

namespace {

using testing::ElementsAre;

TEST(RingGenerator, UnpacksAngles) {
    // A packed angle holds degrees, minutes and seconds as digit pairs: 451530 is 45°15'30", or 45
    // + 15.5/60, and the sign covers all three. The last two cases lie just under a whole value
    // and must not be split into 44°99'99".
    const std::pair<double, double> cases[] = {
        {900000, 90}, {451530, 45 + 15.5 / 60}, {-223000, -22.5}, {449999.9999999, 45}, {2999.9999999, 0.5}};
    for (const auto& [packed, degrees] : cases) EXPECT_NEAR(beam::UnpackDegrees(packed), degrees, 1e-9) << packed;
}

TEST(RingGenerator, ClosesARingOnlyWithAMergeDistance) {
    ASSERT_EQ(Generate(QuarteredRing(5)), "");
    EXPECT_EQ(NodeCount(), 20);
    EXPECT_EQ(Ends(20), std::pair(20, 1));
    EXPECT_LT(Distance(Position(6), {-kExampleRadius, 0}), 1e-12);
    // With a merge distance of 0 the end of element 20 stays a node of its own, 21, though it
    // coincides with node 1.
    ASSERT_EQ(Generate(QuarteredRing(5), 0), "");
    EXPECT_EQ(Ends(20), std::pair(20, 21));
}

TEST(RingGenerator, ClosesOnTheFirstNodeHoweverCloseTheOthers) {
    const std::pair<std::string, int> cases[] = {
        {SegmentedRing(8), 8 * (5 + 16 + 2)},
        {SegmentedRing(30), 8 * (20 + 60 + 10)},
        {CurveRecord(1, 3) + ArcRecord('E', 0, 36, 3600000), 36},
        {CurveRecord(1, 2) + ArcRecord(' ', 0, 20, 3580000) + ArcRecord('E', 0, 2, 20000), 22},  // a key of 7 cm
    };
    for (const auto& [geometry, count] : cases) {
        ASSERT_EQ(Generate(geometry), "");
        ASSERT_EQ(NodeCount(), count);
        // The modulo sends the last element back to node 1: with 22 elements, element 21 ends at
        // 22 and element 22 at 1.
        for (int e = 1; e <= count; ++e) ASSERT_EQ(Ends(e), std::pair(e, e % count + 1));
    }
}

TEST(RingGenerator, MarginsLoseNoElementToRounding) {
    for (int margin = 1; margin <= 20; ++margin) {
        // Three bolts leave two spacings of `divisions` elements and two margins of half as many,
        // so 4 gives 2·4 + 2 + 2 = 12. Only even divisions halve evenly.
        for (int divisions = 2; divisions <= 12; divisions += 2) {
            // The margins are half the spacing.
            ASSERT_EQ(
                Generate(CurveRecord(1, 3) + ArcRecord('E', 3, divisions, 6e4 * margin, 1e4 * margin, 1e4 * margin)),
                "");
            ASSERT_EQ(ElementCount(), 3 * divisions) << margin << "°, NUD " << divisions;
        }
    }
}

TEST(RingGenerator, ListsArcsLinesJointsAndBolts) {
    // A quarter with one bolt, closed by its chord; then a column from the crown to the centre.
    ASSERT_EQ(Solve({.arrangement = 2}), "");  // so that joints and bolts count
    ASSERT_EQ(Generate(CurveRecord(1, 2, 0, 10, 20) + ArcRecord('L', 1, 9, 900000, 300000, 600000) +
                       LineRecord('S', 2, {-2, 0, 0, 2}) + CurveRecord(0, 0, 0, 10, 20) +
                       LineRecord('E', 1, {0, 2, 0, 0}, true)),
              "");
    // Whole lines are compared, blanks included. Node 2 is the bolt at 30°, at (10 − 2·sin 30°, 20
    // + 2·cos 30°), and node 4 halves the chord.
    EXPECT_THAT(
        LinesOf("QPD.O1"),
        ElementsAre("   5", "      1     1   2   1      2     2   3   1      3     3   4   1      4     4   1   1",
                    "      5     1   5   1",  //
                    "   5",                   //
                    "     1     10.0000     22.0000     2      9.0000     21.7321",
                    "     3      8.0000     20.0000     4      9.0000     21.0000",
                    "     5     10.0000     20.0000",  //
                    "   2", "   1   1",                //
                    "   1", "      1     2",           //
                    "   2", "      2.0000     10.0000     20.0000", "      0.0000     10.0000     20.0000",
                    "      1    14      2    14      3    10      4    10", "      5     0"));
    EXPECT_EQ(LinesOf("QPD.O2").at(1), "L        1    9    1    0  900000.0  300000.0  600000.0    4");
    EXPECT_EQ(beam::jointsBlock.JODE, 2);
    EXPECT_EQ(beam::boltsBlock.JOBE, 1);
}

}  // namespace

/*
 * Checks the geometry of arcs and lines against values worked out by hand: packed angles, points
 * on a curve, distances along it, the order of joined curves, and bounds. The two helpers take
 * degrees and place their results around the origin.
 */
#include <gmock/gmock.h>

#include "platform/foundation/angle.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/mesh/curve_functions.h"

namespace {

using testing::ElementsAre;

CKWArc ArcInDegrees(double radius, double start, double end) { return {{}, radius, Radians(start), Radians(end)}; }
KWPoint At(double radius, double degrees) { return Polar({}, radius, Radians(degrees)); }

TEST(To_DuFenMiao, PacksRoundsAndKeepsTheSign) {
    // Degrees, minutes and seconds are packed as decimal digits: 12.5 is 12 degrees 30 minutes, or
    // 123000.0 after the factor of 10000. Seconds of 59.96 round to 60.0 and must carry, which
    // turns 7 degrees 29 minutes into 7 degrees 30.
    const std::pair<double, const char*> cases[] = {
        {12.5, "123000.0"},
        {10 + 20 / 60.0 + 30.46 / 3600, "102030.5"},
        {44.999999999, "450000.0"},
        {7 + 29 / 60.0 + 59.96 / 3600, "73000.0"},
        {-44.999999999, "-450000.0"},
        {-0.25, "-1500.0"},
        {-1e-12, "0.0"},
        {360.0 / 7, "512542.9"},
    };
    for (auto [angle, packed] : cases) {
        To_DuFenMiao(angle);
        EXPECT_EQ(Format("%.1f", angle * 10000), packed);
    }
}

TEST(PointOnCurve, AcceptsAMeshRoundedToTheMillimetreOnAnArcAcrossAngleZero) {
    // Diameters of 5605 and 5000 mm put the centre line at 2651.25 mm; 2651.5 is the worst case of rounding.
    const CKWArc arc = ArcInDegrees(2.6515, 337, 22);
    const double tenthOfSecond = 0.1 / 3600;
    // Both radii are half a millimetre off the arc and pass; 2.654 below is 2.5 mm off and does
    // not.
    for (const double radius : {2.651, 2.652}) {
        for (const double degrees : {337 - tenthOfSecond, 350.0, 0.0, 22 + tenthOfSecond}) {
            EXPECT_TRUE(PointOnCurve(arc, At(radius, degrees))) << radius << " at " << degrees;
        }
    }
    for (const KWPoint off : {At(2.6515, 336.9), At(2.6515, 22.1), At(2.6515, 180), At(2.654, 0), KWPoint{}}) {
        EXPECT_FALSE(PointOnCurve(arc, off)) << off.x << ", " << off.y;
    }
}

TEST(PointOnCurve, TakesEndAnglesBeyondAFullTurnAndLines) {
    EXPECT_TRUE(PointOnCurve(ArcInDegrees(2, 270, 450), At(2, 90)));
    EXPECT_FALSE(PointOnCurve(ArcInDegrees(2, 270, 450), At(2, 91)));
    const CKWLine line({1, 1}, {4, 5});
    EXPECT_TRUE(PointOnCurve(line, {2.5, 3}));
    // This point is on the line through both ends, but at twice its length from the start.
    EXPECT_FALSE(PointOnCurve(line, {7, 9}));
}

TEST(BroadDistance, RunsAlongTheCurveAndNeverAcrossItsStart) {
    const CKWArc wide = ArcInDegrees(2, 10, 350);
    // The way along the arc is 340 degrees, though the gap between its ends is only 20.
    EXPECT_NEAR(BroadDistance(wide, At(2, 10), At(2, 350)), 2 * Radians(340), 1e-9);

    // Equal start and end angles mean a full circle. A point just before the start counts as the
    // start, or the first distance would be too long by almost a turn; from 90 to 85 the way is
    // 355 degrees, not 5 back.
    const CKWArc ring = ArcInDegrees(2, 90, 90);
    EXPECT_NEAR(BroadDistance(ring, At(2, 90 - 1e-5), At(2, 95)), 2 * Radians(5), 1e-9);
    EXPECT_NEAR(BroadDistance(ring, At(2, 90), At(2, 85)), 2 * Radians(355), 1e-9);
}

TEST(ConvertToContinousCurve, OrdersRingsAndOpenChainsAndRefusesGaps) {
    CKWArc a = ArcInDegrees(2, 90, 210), b = ArcInDegrees(2, 210, 330), c = ArcInDegrees(2, 330, 90);
    std::vector ring{&b, &a, &c};
    EXPECT_TRUE(ConvertToContinousCurve(ring));
    // A ring has no free end, so it keeps its first curve, while the open chain below begins at
    // its free end.
    EXPECT_THAT(ring, ElementsAre(&b, &c, &a));

    CKWLine first({0, 0}, {1, 0}), second({1, 0}, {2, 0}), third({2, 0}, {3, 0}), apart({3.01, 0}, {4, 0});
    std::vector open{&second, &first, &third};
    EXPECT_TRUE(ConvertToContinousCurve(open));
    EXPECT_THAT(open, ElementsAre(&first, &second, &third));

    std::vector broken{&third, &second, &apart};
    EXPECT_FALSE(ConvertToContinousCurve(broken));
    // A gap of 0.01 is refused, and the order given is left as it was.
    EXPECT_THAT(broken, ElementsAre(&third, &second, &apart));

    std::vector<CKWArc*> none;
    EXPECT_TRUE(ConvertToContinousCurve(none));
}

TEST(Bounding, OfAnArcHoldsItsEndsAndTheAxesItCrosses) {
    // The arc runs from 300 through 0 and 90 to 120 degrees. The crossed axes give both maxima of
    // 2, its end gives x = -1 and its start y = -1.732.
    const KWRect bounds = ArcInDegrees(2, 300, 120).GetBounding({});
    EXPECT_NEAR(bounds.xmin, -1, 1e-12);
    EXPECT_NEAR(bounds.ymin, -std::sqrt(3), 1e-12);
    EXPECT_EQ(bounds.xmax, 2);
    EXPECT_EQ(bounds.ymax, 2);
    EXPECT_FALSE(CKWPolyLine().HasBounding({}));
}

}  // namespace

/*
 * A ring is laid out from the bolts and first bolt angle of its segments, and the tests check the
 * arcs that result, the refusal of impossible layouts, and how the arcs are copied and handed to a
 * document. SetParameters returns 0 when it accepts a layout and otherwise a number that points to
 * the segment at fault. The helpers let the cases be written and compared in degrees, while the
 * section itself works in radians.
 */
#include <gmock/gmock.h>

#include "tests/support/meshed_ring.h"

namespace {

/// Rows of {bolts, θ1 in degrees}.
SegmentLayoutParam Layout(std::vector<SegmentLayoutRow> rows, double positionDegrees = 90) {
    // The rows were taken by value, so converting them in place leaves the caller's list alone.
    for (SegmentLayoutRow& row : rows) row.theta1 = Radians(row.theta1);
    return {.positionAngle = Radians(positionDegrees), .rows = std::move(rows)};
}

std::vector<double> IncludedDegrees(const CKWSTGeneralSect& section) {
    std::vector<double> angles;
    for (int i = 0; i < section.GetSegmentCount(); ++i) angles.push_back(Degrees(section.GetSegIncludedAngle(i)));
    return angles;
}

// Pointwise also fails when the lengths differ, so this checks the number of segments as well. The
// tolerance absorbs the conversion between degrees and radians.
auto AreNear(std::vector<double> expected) {
    return testing::Pointwise(testing::DoubleNear(1e-9), std::move(expected));
}

TEST(Section, SpacesAllBoltsEvenlyAndClosesTheRing) {
    const struct {
        SegmentLayoutParam layout;
        int bolts;
        std::vector<double> included;
    } cases[]{
        {{}, 24, std::vector(8, 45.0)},
        // Bolts every 30°. The first segment has θ2 = 30 - 20, and so spans 3·30 + 10 + 10.
        {Layout({{4, 10}, {4, 20}, {4, 5}}, 37), 12, {110, 135, 115}},
        // The run without bolts goes on past the last segment: the third has θ2 = 30 - 8 - 7 - 10.
        {Layout({{0, 7}, {6, 10}, {6, 10}, {0, 8}}, -400), 12, {7, 180, 165, 8}},
        {Layout({{4, 45}}), 4, {360}},
    };
    for (const auto& [layout, bolts, included] : cases) {
        CKWSTGeneralSect section;
        ASSERT_EQ(section.SetParameters(layout), 0);
        EXPECT_THAT(IncludedDegrees(section), AreNear(included));
        EXPECT_DOUBLE_EQ(section.GetStdBoltAngle(), kTwoPi / bolts);
        // Compared without a tolerance: the last arc must end exactly on the position angle, with
        // no rounding error left from adding up the segments.
        EXPECT_EQ(section.GetSegmentArc(section.GetSegmentCount() - 1)->GetEndAngle(), section.GetPositionAngle());

        std::vector<KWPoint> positions;
        for (int i = 0; i < section.GetSegmentCount(); ++i) {
            for (const KWPoint bolt : section.GetSegmentArc(i)->GetBoltPositions()) positions.push_back(bolt);
        }
        ASSERT_EQ(std::ssize(positions), bolts);
        for (int i = 0; i < bolts; ++i) {
            // The chord between neighbouring bolts on a circle of diameter 5.3 is 5.3·sin(π/n),
            // about 0.692 for 24 bolts. The modulo brings in the gap between the last bolt and the
            // first.
            EXPECT_NEAR(Distance(positions[i], positions[(i + 1) % bolts]), 5.3 * std::sin(kPi / bolts), 1e-9);
        }
    }
}

TEST(Section, WithoutBoltsTheLastSegmentTakesTheRestAndTheBoltAngleIsZero) {
    CKWSTGeneralSect section;
    // The sign of an angle is dropped, and the 5 of the last segment is ignored: 360 - 100 - 120 =
    // 140.
    ASSERT_EQ(section.SetParameters(Layout({{0, 100}, {0, -120}, {0, 5}})), 0);
    EXPECT_THAT(IncludedDegrees(section), AreNear({100, 120, 140}));
    EXPECT_EQ(section.GetStdBoltAngle(), 0);
}

TEST(Section, RefusesALayoutByTheSegmentAtFaultAndKeepsItsOwn) {
    // Twelve bolts, 30° apart.
    const std::pair<SegmentLayoutParam, int> cases[]{
        {Layout({{4, 10}, {4, 0}, {4, 10}}), 2},
        {Layout({{4, 10}, {4, 10}, {4, 30}}), 3},
        {Layout({{6, 5}, {0, 20}, {0, 10}, {6, 5}}), -2},
        {Layout({{6, 5}, {0, 10}, {0, 15}, {6, 5}}), 4},
        {Layout({{6, 15}, {6, 5}, {0, 20}}), 1},
        {Layout({{0, 200}, {0, 200}, {0, 10}}), 2},  // no bolts, and more than a full turn
    };
    CKWSTGeneralSect section{SegmentLayoutParam{}};
    const auto before = section.Clone();
    for (const auto& [layout, fault] : cases) EXPECT_EQ(section.SetParameters(layout), fault);
    EXPECT_TRUE(section.IsEqual(*before));
}

TEST(Section, MeasuresTheRingWhicheverRadiusIsTheGreater) {
    for (const auto& [inner, outer] : {std::pair{2.5, 2.8}, {2.8, 2.5}}) {
        const CKWSTGeneralSect s(SegmentLayoutParam{inner, outer});
        // The greater radius counts as the outer one. The crown height is measured from the bottom
        // of the centre line: 2.65 + 2.5 = 5.15.
        EXPECT_THAT((std::vector{s.GetInnerDiameter(), s.GetOuterRadius(), s.GetCalcDiameter(), s.GetHalfThickness(),
                                 s.GetCentreLineBottom(), s.GetInnerCrownHeight()}),
                    AreNear({5, 2.8, 5.3, 0.15, -2.65, 5.15}));
    }
}

TEST(Section, ACloneIsEqualUntilItsShapeChanges) {
    MeshedRing ring;
    ring.section.GetSegmentArc(0)->SetMaterialNo(2);
    const auto clone = ring.section.Clone();
    EXPECT_NE(clone->GetName(), ring.section.GetName());
    EXPECT_EQ(clone->GetSegmentArc(0)->GetMaterialNo(), 2);

    // The division count is not part of the comparison, whereas a radius is. The original keeps
    // its radius of 2.65, so the clone has arcs of its own.
    clone->GetSegmentArc(0)->SetDivisionCount(9);
    EXPECT_TRUE(ring.section.IsEqual(*clone));
    clone->SetParameters({.outerRadius = 2.9});
    EXPECT_TRUE(ring.section.IsDifferent(*clone));
    EXPECT_DOUBLE_EQ(ring.section.GetSegmentArc(0)->GetRadius(), 2.65);
}

TEST(Section, HandsItsArcsToTheDocumentAndTakesThemOutAgain) {
    TestDocument doc;
    CKWSTGeneralSect section{SegmentLayoutParam{}};
    section.AttachToDocument(doc);
    // Attaching again must not enter the arcs twice: the list holds 8, not 16.
    section.ReattachToDocument(doc);
    ASSERT_EQ(doc.GetDrawList().size(), 8);
    EXPECT_EQ(doc.GetObjects<CKWSegmentArc>()[7], section.GetSegmentArc(7));
    EXPECT_EQ(section.GetSegmentArc(7)->GetName(), "管片 8");
    EXPECT_EQ(doc.displayUpdates, 2);

    // An attached section exchanges its arcs in the document by itself when its layout changes.
    section.SetParameters(Layout({{4, 10}, {4, 10}}));
    EXPECT_EQ(doc.GetObjects<CKWSegmentArc>().size(), 2);
    section.SetParameters({});
    section.ReattachToDocument(doc);
    EXPECT_EQ(doc.GetObjects<CKWSegmentArc>().size(), 8);

    // Detaching empties the section too, not just the document's list.
    section.DetachFromDocument(doc);
    EXPECT_EQ(doc.GetDrawList().size(), 0);
    EXPECT_EQ(section.GetSegmentCount(), 0);
}

}  // namespace

/*
 * Checks how boundary objects draw and extend themselves, how they are copied, and which saved
 * drawings open again. Loads are described onto a recording canvas that turns a line followed by a
 * fill into one arrow, and its ends are compared with positions worked out by hand. The last test
 * goes another way: it serializes a whole document to bytes and reads them into a fresh one, where
 * a CArchiveException counts as refusal.
 */
#include <gtest/gtest.h>

#include "platform/foundation/archive.h"
#include "tests/platform/host/sample_drawing.h"

namespace {

/// Finds the arrows among what is drawn: each is a line followed by a filled head.
class ArrowFinder final : public CKWCanvas {
public:
    using CKWCanvas::CKWCanvas;

    struct Arrow {
        KWPoint tail;
        KWPoint tip;
    };
    std::vector<Arrow> arrows;

    // Keeps just the two ends, and a later polyline overwrites an earlier one. The span must not
    // be empty, because front() and back() are read.
    void Polyline(std::span<const KWPoint> points) override { m_lastLine = {points.front(), points.back()}; }
    void Fill(std::span<const KWPoint> corners) override {
        // The head has to start exactly at the end of the shaft drawn just before it, which ties
        // the two together. A mismatch is reported but the arrow is still recorded, so the later
        // checks go on.
        EXPECT_EQ(corners.front(), m_lastLine.tip);
        arrows.push_back(m_lastLine);
    }
    void SetPen(const KWPen&) override {}
    void Dot(KWPoint) override {}
    void Text(const KWText&) override {}
    void Label(KWPoint, const CString&) override {}

private:
    Arrow m_lastLine;
};

void ExpectOneArrow(const CKWBndFrc& force, KWPoint tail, KWPoint tip) {
    // With a greatest load of 100, a load of 100 gives an arrow 1 unit long and a load of 50 one
    // of 0.5.
    ArrowFinder canvas({.greatestLoad = 100});
    force.Describe(canvas);
    // ASSERT leaves the function here, so that arrows[0] is not read from an empty vector.
    ASSERT_EQ(canvas.arrows.size(), 1U);
    EXPECT_LT(Distance(canvas.arrows[0].tail, tail), 1e-12);
    EXPECT_LT(Distance(canvas.arrows[0].tip, tip), 1e-12);
}

TEST(BoundaryForce, ArrowsAreToScaleAndPointTheWayTheLoadActs) {
    // The edge at the crown of a ring numbered anticlockwise runs towards -x.
    const struct {
        // In local axes a positive first value pushes to the right of the edge's direction and a
        // positive second one against it. Here that means +y and +x. Pressures of -40 and -60
        // average -50 at the middle (0, 2), so the tail stands 0.5 above the tip, at (0, 2.5).
        const char* load;
        KWCoordOption axes;
        KWBndValue atFrom, atTo;
        KWPoint tail;
    } cases[] = {
        {"external pressure", KWCoordOption::kLocal, {-40}, {-60}, {0, 2.5}},
        {"internal pressure", KWCoordOption::kLocal, {100}, {100}, {0, 1}},
        {"clockwise shear", KWCoordOption::kLocal, {0, 20}, {0, 20}, {-0.2, 2}},
        {"weight", KWCoordOption::kGlobal, {0, -10}, {0, -10}, {0, 2.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        CKWBndFrc force;
        force.SetCoordOption(c.axes);
        Distribute(force, {0.1, 2}, {-0.1, 2}, c.atFrom, c.atTo);
        ExpectOneArrow(force, c.tail, {0, 2});
    }

    CKWBndFrc concentrated;
    // The magnitude of (30, -40) is 50, so the arrow is 0.5 long: its tail lies at (-0.3, 0.4) and
    // its tip at the force's own position, the origin.
    concentrated.SetFrcValue({30, -40});
    ExpectOneArrow(concentrated, {-0.3, 0.4}, {0, 0});

    CKWBndFrc unloaded;
    Distribute(unloaded, {0.1, 2}, {-0.1, 2}, {}, {});
    // Zero at both ends leaves nothing to draw, hence no box either.
    EXPECT_FALSE(unloaded.HasBounding({}));
}

TEST(SideForce, StandsClearOfTheStructureWhicheverWayItActs) {
    CKWDrwBndFrcFS side;
    // The box spans x from 0 to 2 and the side stands at x = 3. Both directions must fill x from 3
    // to 3.5: a load towards the structure ends at 3, one away from it starts there.
    side.SetSide(KWSideOrientation::kVertical, {0, -0.1, 2, 0.1}, 3);
    Distribute(side, {}, {}, {-50}, {-50});
    ExpectOneArrow(side, {3.5, 0}, {3, 0});
    Distribute(side, {}, {}, {50}, {50});
    ExpectOneArrow(side, {3, 0}, {3.5, 0});
}

TEST(SideForce, HasItsOwnValueAtTheLeftEnd) {
    CKWDrwBndFrcFS side;
    side.SetSide(KWSideOrientation::kHorizontal, {0, 0, 0.5, 2}, 3);
    // The side is 0.5 long and gets two arrows, at the middle of each half. Between -100 at x = 0
    // and -20 at x = 0.5 the value is -80 at 0.125 and -40 at 0.375, so the tails stand 0.8 and
    // 0.4 above y = 3.
    Distribute(side, {}, {}, {0, -100}, {0, -20});
    ArrowFinder canvas({.greatestLoad = 100});
    side.Describe(canvas);
    ASSERT_EQ(canvas.arrows.size(), 2U);
    EXPECT_LT(Distance(canvas.arrows[0].tail, {0.125, 3.8}), 1e-12);
    EXPECT_LT(Distance(canvas.arrows[1].tail, {0.375, 3.4}), 1e-12);
}

TEST(BoundarySymbols, SpringsStandInTheGroundAndSupportsInTheDirectionTheyHold) {
    CKWBndSpr spring;
    Distribute(spring, {0.1, 2}, {-0.1, 2});
    // The spring lies wholly above the edge at y = 2, on the outer side of the crown.
    EXPECT_EQ(spring.GetBounding({}).ymin, 2);

    CKWBndDsp constraint;
    constraint.SetPosition({-2, 0});
    constraint.SetConstraintType(CKWBndDsp::kVertical);
    EXPECT_EQ(constraint.GetBounding({}).ymax, 0);
    constraint.SetConstraintType(CKWBndDsp::kHorizontal);
    EXPECT_EQ(constraint.GetBounding({}).xmax, -2);
}

TEST(BoundaryForce, CopyHasAPartnerOfItsOwnAndNoPlaceInTheDocument) {
    CKWDoc document;
    auto& force = AddNew<CKWBndFrc>(document);
    Distribute(force, {0, 0}, {1, 0}, {1}, {2});
    const auto copy = Downcast<CKWBndFrc>(force.Copy());
    // Changing the original's far end shows whether the copy shares it; the copy must still read
    // 2.
    force.GetNextFrc()->SetFrcValue({9});
    EXPECT_EQ(copy->GetNextFrc()->GetFrcValue()[0], 2);
    EXPECT_EQ(copy->GetID(), CKWDrwGeneral::kNoId);
}

}  // namespace

/// A drawing with nodes 2 and 1, in this order, and a force along the edge from 1 to 2, at the positions given.
std::string DrawingWithAForce(KWPoint from, KWPoint to, int fromNode = 1) {
    CKWDoc document;
    AddNew<CKWNode>(document, 2, KWPoint{1, -2.6});
    AddNew<CKWNode>(document, 1, KWPoint{0, 0});
    auto& force = AddNew<CKWBndFrc>(document);
    Distribute(force, from, to, {1}, {2});
    force.SetNodeNum(fromNode);
    force.GetNextFrc()->SetNodeNum(2);
    auto& side = AddNew<CKWDrwBndFrcFS>(document);
    Distribute(side, {}, {}, {0, -50}, {0, -20});
    CArchive ar;
    document.Serialize(ar);
    return ar.GetBytes();
}

// Reports a refusal as false. An exception of another type passes through and fails the calling
// test.
bool Opens(const std::string& bytes) {
    CKWDoc document;
    CArchive ar(bytes);
    try {
        document.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

TEST(BoundaryForce, OpensOnlyWhereItsNodesStand) {
    // A side force stands at no node; it opens in every case.
    const struct {
        // Each row varies one thing. A shift of 0.0009 is accepted and one of 0.3 refused. Node 0
        // is refused even with matching positions, while a number that no node in the drawing has
        // cannot be compared, so the force opens even at (5, 5).
        const char* damage;
        KWPoint from, to;
        int fromNode;
        bool opens;
    } cases[] = {
        {"none", {0, 0}, {1, -2.6}, 1, true},
        {"within the tolerance", {0, 0.0009}, {1, -2.6009}, 1, true},
        {"far end moved a little", {0, 0}, {1, -2.9}, 1, false},
        {"far end moved far", {0, 0}, {1, -3e77}, 1, false},
        {"near end on the other node", {1, -2.6}, {1, -2.6}, 1, false},
        {"node 0", {0, 0}, {1, -2.6}, 0, false},
        {"a node that is not there", {5, 5}, {1, -2.6}, 3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Opens(DrawingWithAForce(c.from, c.to, c.fromNode)), c.opens) << c.damage;
    }
}

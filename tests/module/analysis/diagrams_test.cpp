/*
 * Draws the results of the solved example onto a canvas that records instead of painting, then
 * checks the number, place and length of the lines and the wording of the labels. A test calls
 * Solve first, because Draw dereferences the results of the document. Each Draw works on a fresh
 * canvas and returns it, so counts from two diagrams never mix.
 */
#include "module/analysis/diagrams.h"

#include "tests/module/analysis/example_document.h"

namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::MatchesRegex;
using testing::Not;
using testing::UnorderedElementsAre;

// Polylines and labels are all it keeps. The points are copied because a span does not own them.
// An entry of labels and the entry of texts at the same index come from one call: the number
// serves for values, the text for digits and sign. A label therefore has to parse as a number.
class RecordingCanvas : public CKWCanvas {
public:
    RecordingCanvas() : CKWCanvas({}) {}

    void SetPen(const KWPen&) override {}
    void Polyline(std::span<const KWPoint> points) override { lines.emplace_back(points.begin(), points.end()); }
    void Fill(std::span<const KWPoint>) override {}
    void Dot(KWPoint) override {}
    void Text(const KWText&) override {}
    void Label(KWPoint, const CString& text) override {
        labels.push_back(ParseDouble(text).value());
        texts.push_back(text);
    }

    /// The longest of the ordinates, which run from the first point of a line to the second.
    double LongestOrdinate() const {
        double longest = 0;
        // Needs at least two points in each line. Without lines the result is 0.
        for (const auto& line : lines) longest = std::max(longest, Distance(line[0], line[1]));
        return longest;
    }

    std::vector<std::vector<KWPoint>> lines;
    std::vector<double> labels;
    std::vector<CString> texts;
};

class Diagrams : public ExampleDocument {
protected:
    // At scale 0.01 a moment of 36.2 is drawn 0.362 long, which the position checks on the ring of
    // radius 2.65 build on.
    RecordingCanvas Draw(auto draw, RingPosition ring = RingPosition::kRingB) {
        return Draw(draw, {.ring = ring, .scale = 0.01});
    }

    RecordingCanvas Draw(auto draw, const DiagramStyle& style) {
        RecordingCanvas canvas;
        ResultDiagrams diagrams(*m_doc.GetResults(), style, canvas);
        draw(diagrams);
        return canvas;
    }

    RecordingCanvas DrawForces(MemberKind kind, ForceComponent component, RingPosition ring = RingPosition::kRingB) {
        return Draw([&](auto& diagrams) { diagrams.DrawForceDiagram(kind, component, ForceLabels::kExtremesOnly); },
                    ring);
    }
};

TEST_F(Diagrams, TheMomentIsOneLineOnTheStretchedSideWithTwoLabels) {
    Solve();
    const RecordingCanvas moment = DrawForces(MemberKind::kSegment, ForceComponent::kMoment);
    EXPECT_THAT(moment.labels, UnorderedElementsAre(DoubleNear(-31.4, 0.4), DoubleNear(36.2, 0.4)));
    ASSERT_EQ(moment.lines.size(), 112);
    // Points 1 and 2 of an element's line are the tips of its ordinates at start and end. The end
    // tip has to meet the start tip of the next element, and the modulo joins the last element to
    // the first. The 0.03 allowed is a step of 3 in the moment at this scale.
    for (std::size_t i = 0; i < 112; ++i) EXPECT_LT(Distance(moment.lines[i][2], moment.lines[(i + 1) % 112][1]), 0.03);

    // The first element starts at the crown, which sags and is compressed.
    EXPECT_LT(moment.lines[0][1].y, 2.65 - 0.3);
    // The axial force goes outward instead: more than 0.4 beyond the ring stands for a force above
    // 40.
    EXPECT_GT(DrawForces(MemberKind::kSegment, ForceComponent::kAxial).lines[0][1].y, 2.65 + 0.4);
    EXPECT_LT(Draw(std::mem_fn(&ResultDiagrams::DrawDisplacementVectors)).lines[0][1].y, 2.65);
}

TEST_F(Diagrams, EachPositionShowsItsOwnMembers) {
    m_model.m_controlParams = {
        .IMODL = CalculationModel::kStraightJoint, .IRIN = RingAssembly::kStaggeredABA, .DALF = 1};
    Solve();
    const auto countLines = [&](MemberKind kind, RingPosition ring) {
        return DrawForces(kind, ForceComponent::kShear, ring).lines.size();
    };
    // Segments have one line per element and no line round them. Joints and bolts have one
    // ordinate each plus the enclosing line, which is left out too where the position has no such
    // members, hence 0 and not 1 for bolts at ring B.
    EXPECT_EQ(countLines(MemberKind::kSegment, RingPosition::kRingA), 112);
    EXPECT_EQ(countLines(MemberKind::kJoint, RingPosition::kRingB), 8 + 1) << "the ordinates, and a line round them";
    EXPECT_EQ(countLines(MemberKind::kBolt, RingPosition::kBetweenBC), 24 + 1);
    EXPECT_EQ(countLines(MemberKind::kBolt, RingPosition::kRingB), 0);

    const auto reaction = [](auto& diagrams) { diagrams.DrawGroundReaction(ReactionComponent::kNormal); };
    EXPECT_EQ(Draw(reaction).labels.size(), 112);
    EXPECT_TRUE(Draw(reaction, RingPosition::kBetweenAB).lines.empty());
    EXPECT_TRUE(Draw(std::mem_fn(&ResultDiagrams::DrawDisplacementVectors), RingPosition::kBetweenAB).lines.empty());
}

TEST_F(Diagrams, DisplacementsKeepThreeDigitsAndNoLabelReadsMinusZero) {
    Solve();
    // One decimal, as in a new document: a displacement of millimetres would read 0.0.
    const DiagramStyle oneDecimal{.scale = 10, .labelDigits = 1};
    const RecordingCanvas vectors = Draw(std::mem_fn(&ResultDiagrams::DrawDisplacementVectors), oneDecimal);
    // The pattern covers the whole label: three digits from the first nonzero one, or a bare 0. A
    // displacement of 7.8557 mm thus reads 0.00786 despite labelDigits = 1. Vectors show lengths,
    // so only the component check below admits a minus.
    EXPECT_THAT(vectors.texts, Each(MatchesRegex(R"(0\.0*[1-9][0-9][0-9]|0)")));
    // A separate plane frame of the example (its mesh and nodal loads, its springs switched until none changes) moves
    // the crown by 7.8557 mm.
    EXPECT_THAT(vectors.texts, Contains("0.00786")) << "the crown's 7.86 mm";
    const auto uy = [](auto& diagrams) { diagrams.DrawDisplacementComponent(DisplacementComponent::kUy); };
    EXPECT_THAT(Draw(uy, oneDecimal).texts, Each(MatchesRegex(R"(-?0\.0*[1-9][0-9][0-9]|0)")));

    const auto reactions = [](auto& diagrams) { diagrams.DrawGroundReaction(ReactionComponent::kNormal); };
    const RecordingCanvas normal = Draw(reactions, oneDecimal);
    EXPECT_THAT(normal.texts, Contains("0.0")) << "the springs that the ring pulls on carry nothing";
    // Reactions do follow labelDigits. A value such as -0.04 would round to -0.0 at one decimal,
    // and that is what must not appear.
    EXPECT_THAT(normal.texts, Each(Not(MatchesRegex(R"(-0\.?0*)"))));
}

TEST_F(Diagrams, AnUntypedScaleKeepsTheOrdinatesWithinHalfTheRadius) {
    Solve();
    // The largest moment is 36.2 kN·m, and half the ring's radius of 2.65 m is 1.325 m.
    const double largest = kExampleMoment.max;
    // With fitToRing, 0.01 gives 0.362 and stays, while 1 would give 36.2 and is cut to 1.325. The
    // case of -1 shows that the limit applies to the length whatever the sign of the scale.
    const struct {
        double scale;
        bool fitToRing;
        double longest;
    } cases[] = {
        {0.01, true, 0.01 * largest},  // short enough as it is
        {1, true, 1.325},
        {-1, true, 1.325},
        {1, false, largest},  // a typed scale is kept
    };
    const auto moment = [](auto& diagrams) {
        diagrams.DrawForceDiagram(MemberKind::kSegment, ForceComponent::kMoment, ForceLabels::kExtremesOnly);
    };
    for (const auto& [scale, fitToRing, longest] : cases) {
        const DiagramStyle style{.scale = scale, .fitToRing = fitToRing};
        EXPECT_NEAR(Draw(moment, style).LongestOrdinate(), longest, 0.01 * longest) << scale << fitToRing;
    }
    // The crown's 7.86 mm alone would be drawn 7.86 m long at this scale, so the limit has to act
    // on displacements as well.
    const DiagramStyle fitted{.scale = 1000, .fitToRing = true};
    EXPECT_NEAR(Draw(std::mem_fn(&ResultDiagrams::DrawDisplacementVectors), fitted).LongestOrdinate(), 1.325, 1e-3);
}

}  // namespace

#include "module/analysis/diagrams.h"

#include "tests/module/analysis/example_document.h"

namespace {

using testing::DoubleNear;
using testing::UnorderedElementsAre;

class RecordingCanvas : public CKWCanvas {
public:
    RecordingCanvas() : CKWCanvas({}) {}

    void SetPen(const KWPen&) override {}
    void Polyline(std::span<const KWPoint> points) override { lines.emplace_back(points.begin(), points.end()); }
    void Fill(std::span<const KWPoint>) override {}
    void Dot(KWPoint) override {}
    void Text(const KWText&) override {}
    void Label(KWPoint, const CString& text) override { labels.push_back(ParseDouble(text).value()); }

    std::vector<std::vector<KWPoint>> lines;
    std::vector<double> labels;
};

class Diagrams : public ExampleDocument {
protected:
    RecordingCanvas Draw(auto draw, RingPosition ring = RingPosition::kRingB) {
        RecordingCanvas canvas;
        ResultDiagrams diagrams(*m_doc.GetResults(), {.ring = ring, .scale = 0.01}, canvas);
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
    for (std::size_t i = 0; i < 112; ++i) EXPECT_LT(Distance(moment.lines[i][2], moment.lines[(i + 1) % 112][1]), 0.03);

    // The first element starts at the crown, which sags and is compressed.
    EXPECT_LT(moment.lines[0][1].y, 2.65 - 0.3);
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
    EXPECT_EQ(countLines(MemberKind::kSegment, RingPosition::kRingA), 112);
    EXPECT_EQ(countLines(MemberKind::kJoint, RingPosition::kRingB), 8 + 1) << "the ordinates, and a line round them";
    EXPECT_EQ(countLines(MemberKind::kBolt, RingPosition::kBetweenBC), 24 + 1);
    EXPECT_EQ(countLines(MemberKind::kBolt, RingPosition::kRingB), 0);

    const auto reaction = [](auto& diagrams) { diagrams.DrawGroundReaction(ReactionComponent::kNormal); };
    EXPECT_EQ(Draw(reaction).labels.size(), 112);
    EXPECT_TRUE(Draw(reaction, RingPosition::kBetweenAB).lines.empty());
    EXPECT_TRUE(Draw(std::mem_fn(&ResultDiagrams::DrawDisplacementVectors), RingPosition::kBetweenAB).lines.empty());
}

}  // namespace

// The diagrams of the results. Each value stands as an ordinate square to its element, and a positive one points out
// of the ring; only the moment is drawn on the side that it stretches.
#pragma once

#include <optional>

#include "module/analysis/results.h"
#include "platform/host/drawing/canvas.h"

struct DiagramStyle {
    RingPosition ring = RingPosition::kRingB;
    double scale = 1;  ///< metres in the drawing to one unit of the result
    COLORREF color = kBlue;
    int labelDigits = 1;
};

enum class DisplacementComponent { kUx = 0, kUy = 1, kUrot = 2 };
enum class ReactionComponent { kNormal = 0, kTangential = 1 };
enum class ForceLabels { kExtremesOnly = 0, kAllNodes = 1 };

/// The first nodes of the members with the largest and the smallest force.
struct ExtremeForceNodes {
    int largest = 0;
    int smallest = 0;
};

/// Draws the diagrams of one set of results, in one style. What the results do not have is not drawn.
class ResultDiagrams {
public:
    ResultDiagrams(const CBeamFEMPost& results, const DiagramStyle& style, CKWCanvas& canvas);

    void DrawForceDiagram(MemberKind kind, ForceComponent component, ForceLabels labels);
    void DrawDisplacementComponent(DisplacementComponent component);
    /// The displaced ring, and the way of each node to it.
    void DrawDisplacementVectors();
    void DrawGroundReaction(ReactionComponent component);

    std::optional<ExtremeForceNodes> FindExtremeNodes(MemberKind kind, ForceComponent component) const;

private:
    struct Label {
        KWPoint tip;
        double value = 0;
    };

    /// The indices of the ring's elements, or of those of one kind.
    std::vector<std::size_t> Members(std::optional<MemberKind> kind) const;
    KWPoint Position(int node) const { return m_results.GetNodes()[node]; }
    /// The ordinate of a unit value on this element.
    KWPoint UnitOrdinate(const ResultElement& element) const;

    template <class IsLabelled>
    void DrawBeamForces(ForceComponent component, IsLabelled isLabelled);
    template <class IsLabelled>
    void DrawJointForces(MemberKind kind, ForceComponent component, IsLabelled isLabelled);
    template <class ValueAtNode>
    void DrawNodeValues(ValueAtNode valueAt);

    /// Draws the two ordinates of an element and the line between their tips, and returns the first tip.
    KWPoint DrawOrdinates(const ResultElement& element, KWPoint atStart, KWPoint atEnd);
    /// Labels come last, so that no line runs through them.
    void DrawLabels();

    const CBeamFEMPost& m_results;
    DiagramStyle m_style;
    CKWCanvas& m_canvas;
    std::vector<Label> m_labels;
};

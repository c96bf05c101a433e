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
    int labelDigits = 1;  ///< decimals of the force and reaction labels; displacements have significant digits
    /// Draws a diagram whose largest ordinate would reach farther than half the ring's radius at the scale that makes
    /// it reach exactly that far, so that no ordinate crosses the ring.
    bool fitToRing = false;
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

    /// The scale of the diagram drawn last: the style's, or the smaller one that `fitToRing` chose for it.
    double GetDrawnScale() const { return m_scale; }

private:
    /// What a label reads: forces and reactions at the style's decimals, displacements at significant digits.
    enum class Quantity { kForce, kDisplacement };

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
    void DrawNodeValues(ValueAtNode valueAt, Quantity quantity);

    /// Draws the two ordinates of an element and the line between their tips, and returns the first tip.
    KWPoint DrawOrdinates(const ResultElement& element, KWPoint atStart, KWPoint atEnd);
    /// The style's scale, or the smaller one that `fitToRing` asks for a diagram whose largest value is `largest`.
    void FitScale(double largest);
    /// Half the radius of the ring that the diagrams stand on; 0 when its elements have no extent.
    double HalfRingRadius() const;
    /// Labels come last, so that no line runs through them.
    void DrawLabels(Quantity quantity = Quantity::kForce);

    const CBeamFEMPost& m_results;
    DiagramStyle m_style;
    double m_scale;  ///< that of the diagram being drawn
    CKWCanvas& m_canvas;
    std::vector<Label> m_labels;
};

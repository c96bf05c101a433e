// The results of an analysis, in kN, m and rad, for the whole width of a ring.
#pragma once

#include <vector>

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"
#include "platform/host/drawing/geometry.h"

struct NodeDisplacement {
    double Ux = 0, Uy = 0, Urot = 0;
};

enum class ForceComponent { kAxial = 0, kShear = 1, kMoment = 2 };

/// What the two nodes exert on an element. Ni > 0 is compression, and Mi > 0 stretches the inner face.
struct ElementEndForces {
    double Ni = 0, Qi = 0, Mi = 0;
    double Nj = 0, Qj = 0, Mj = 0;

    /// The internal force at either end, both with the sign convention of the first.
    double AtStart(ForceComponent component) const;
    double AtEnd(ForceComponent component) const;
};

/// Per length of lining; the normal one is positive where the lining presses on the ground.
struct NodeGroundReaction {
    double normal = 0, tangential = 0;
};

/// A ring, or the bolts between two rings. The ring that the document shows is B, the only one when none is staggered.
enum class RingPosition { kRingB = 1, kRingA = 2, kRingC = 3, kBetweenAB = 4, kBetweenBC = 5 };

enum class MemberKind { kSegment = 1, kJoint = 2, kBolt = 3 };

/// An element as the solver had it. Its nodes are counted from 0.
struct ResultElement {
    int nodeI = 0;
    int nodeJ = 0;
    RingPosition ring = RingPosition::kRingB;
    MemberKind kind = MemberKind::kSegment;
};

/// The results of one document, with the mesh that they belong to: the document's own, and whatever joints, side rings
/// and bolts the solver added to it. The entry of node or element n is at index n - 1.
class CBeamFEMPost : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    /// Copies what the analysis that has just finished left in the solver's blocks.
    void ReadSolverResults();

    /// The model's `DigestAnalysisInput` at the time of the analysis.
    const CString& GetInputDigest() const { return m_inputDigest; }
    void SetInputDigest(CString digest) { m_inputDigest = std::move(digest); }

    const std::vector<NodeDisplacement>& GetDisplacements() const { return m_displacements; }
    const std::vector<ElementEndForces>& GetEndForces() const { return m_endForces; }
    const std::vector<NodeGroundReaction>& GetGroundReactions() const { return m_reactions; }
    const std::vector<KWPoint>& GetNodes() const { return m_nodes; }
    const std::vector<ResultElement>& GetElements() const { return m_elements; }

    /// The index of the element of ring B that the document's mesh knows by this number, or -1 when there is none.
    int FindElementOfRingB(int elementNumber) const;

    /// The three tables of results.
    void Serialize(CArchive& ar) override;
    /// Their mesh and the digest, which a file keeps after all its other records. Results are of no use without them.
    void SerializeMesh(CArchive& ar);

private:
    std::vector<NodeDisplacement> m_displacements;
    std::vector<ElementEndForces> m_endForces;
    std::vector<NodeGroundReaction> m_reactions;
    std::vector<KWPoint> m_nodes;
    std::vector<ResultElement> m_elements;
    CString m_inputDigest;
};

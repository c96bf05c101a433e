#pragma once

/// The model of one run. Nodes and elements are indexed from 0 here; files, messages and the
/// shared blocks number them from 1.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/algebra.h"
#include "solver/beam.h"

namespace beam {

enum class JointBehaviour { kLinear = 1, kBilinear = 2, kNonlinear = 3 };
enum class Mirror { kNone = 0, kAboutHorizontal = 1, kAboutVertical = 2 };

/// The control record.
struct Control {
    int model = 0;           ///< IMODL
    int arrangement = 0;     ///< IRIN
    int symmetry = 0;        ///< KSYM, a `Mirror`
    int generateMesh = 0;    ///< IAUTO
    int steps = 0;           ///< NSTE
    int partialSprings = 0;  ///< IRAC
    int jointBehaviour = 0;  ///< ILIN, a `JointBehaviour`
    int iterateJoints = 0;   ///< ITER
    int tableInterval = 0;   ///< IOUT

    /// A ring of reduced stiffness that has neither joints nor ground springs.
    bool IsHomogeneous() const { return model <= 2; }
    bool HasCurvedBeams() const { return model % 2 == 0; }
    bool HasJointElements() const { return model >= 5; }
    /// End springs are linear whatever `jointBehaviour` says.
    JointBehaviour JointsBehave() const {
        return HasJointElements() ? static_cast<JointBehaviour>(jointBehaviour) : JointBehaviour::kLinear;
    }
    int RingCount() const { return arrangement > 1 ? 3 : 1; }
};

/// A segment's section, per metre of ring width.
struct Material {
    double modulus = 0, inertia = 0, area = 0;
};

/// Four values that the data file gives in one record.
using Row = std::array<double, 4>;
using RowNames = std::array<std::string_view, 4>;

/// The joint rows of the data file, and what stands where.
using JointTable = std::array<Row, kMaxJointRows>;
inline constexpr std::array<RowNames, kMaxJointRows> kJointValueNames{{
    {"Kn0+", "Kq1", "Kst1+", "Kst1-"},
    {"Kn0-", "Kq2", "Kst2+", "Kst2-"},
    {"Um", "Vm", "Sita+", "Sita-"},
    {"Ecc0", "A1", "A2", "JM(4,4)"},
}};

/// The bolt record, which also holds what applies to the ring as a whole.
struct RingProperties {
    double boltAlong = 0;       ///< Knq, kN/m
    double boltAcross = 0;      ///< Ksq, kN/m
    double bendingFactor = 0;   ///< Ata
    double momentIncrease = 0;  ///< Zata
    double width = 0;           ///< THICK, m
};

inline constexpr RowNames kGroundSpringNames{"GKN+", "GKT+", "GKN-", "GKT-"};

/// What the ground does to the ring.
struct Ground {
    Row vertical{};           ///< Pew1-4, kPa
    Row horizontal{};         ///< Qew1-4, kPa
    Row springs{};            ///< GKN+, GKT+, GKN-, GKT-, kN/m³
    double liningWeight = 0;  ///< Pg, kPa
    int pattern = 0;          ///< IPAT
};

struct Curve {
    double radius = 0;
    Vec2 centre;

    /// The point at `angle`, which is measured anticlockwise from the +y axis.
    Vec2 PointAt(double angle) const { return centre + radius * TurnedLeft(Direction(angle)); }
};

/// One displacement or force for each node.
using NodeField = std::vector<Vec3>;

double LargestTranslation(const NodeField& displacements);

struct Node {
    static constexpr int kRestrained = 0, kFree = 1;

    Vec2 position;
    std::array<int, kFreedoms> boundaryCode{kFree, kFree, kFree};
    Vec3 prescribed{};
    Vec3 load{};

    bool IsRestrained(int freedom) const { return boundaryCode[freedom] == kRestrained; }
    bool IsPrescribed(int freedom) const {
        return !IsRestrained(freedom) && boundaryCode[freedom] != kFree && std::abs(prescribed[freedom]) > 1e-5;
    }
};

struct Element {
    static constexpr int kFirstBoltsCode = 1002, kSecondBoltsCode = 2003;

    std::array<int, 2> nodes{};
    int material = 0;   ///< from 1; 0 in a beam means that of the beam before it
    int curveCode = 0;  ///< ICIRE
    ElementGroup group = ElementGroup::kMiddleRing;
    ElementKind kind = ElementKind::kBeam;

    bool IsBeam() const { return kind == ElementKind::kBeam; }
    bool HasArcCode() const { return curveCode >= 1 && curveCode < kFirstBoltsCode; }
    int CurveIndex() const { return curveCode / 10 - 1; }
    /// False for bolts and middle columns, which neither pressure nor springs reach.
    bool FacesGround() const { return curveCode != 0 && curveCode != kFirstBoltsCode && curveCode != kSecondBoltsCode; }
};

/// A distributed force or a specified spring: normal, shear and rotational values that vary
/// linearly from one node to another.
struct EdgeRecord {
    std::array<int, 2> nodes{};
    std::array<Vec3, 2> values{};
    std::optional<int> beam{};  ///< the beam between the nodes; none when they are one place
    bool reversed = false;      ///< the record runs from the beam's second node to its first
};

struct Mesh {
    std::vector<Node> nodes;
    std::vector<Element> elements;
    std::vector<Curve> curves;
    std::vector<int> jointNodes;
    std::vector<int> boltNodes;

    Vec2 Position(const Element& element, int end) const { return nodes[element.nodes[end]].position; }
    Vec2 Chord(const Element& element) const { return Position(element, 1) - Position(element, 0); }
    Vec2 Midpoint(const Element& element) const { return 0.5 * (Position(element, 0) + Position(element, 1)); }
    const Curve& CurveOf(const Element& arc) const { return curves[arc.CurveIndex()]; }
    /// A curve of line pieces has no radius, whatever the sign of its number.
    bool IsArc(const Element& element) const { return element.HasArcCode() && CurveOf(element).radius != 0; }
    /// The angle that an arc element subtends.
    double ArcAngle(const Element& arc) const;

    /// Both return the index of the new entry and refuse one more than the shared blocks hold.
    int Add(const Node& node);
    int Add(const Element& element);
};

struct Box {
    Vec2 corner;  ///< lower left
    Vec2 size;

    bool HasArea() const { return size.x != 0 && size.y != 0; }
};

Box BoundingBox(const Mesh& mesh);

struct Model {
    std::string title;
    Control control;
    std::vector<Material> materials;
    JointTable joints{};
    int jointRows = 0;  ///< how many rows the data file gave; the others are 0
    RingProperties ring;
    double keyAngle = 0;      ///< ALF0, degrees
    double staggerAngle = 0;  ///< DALF, degrees
    Mesh mesh;
    Ground ground;
    std::vector<EdgeRecord> distributedForces;
    std::vector<EdgeRecord> springs;

    /// The section of the beam with the given index.
    const Material& MaterialOf(int element) const;
    /// Whether a beam is built as an arc: one that lies on a curve, where the model has curved beams.
    bool IsCurved(const Element& beam) const { return control.HasCurvedBeams() && mesh.IsArc(beam); }
    /// What turns an element's values per metre into those of its ring: the ring width, or 1 for
    /// a bolt.
    double FullWidth(const Element& element) const { return element.kind == ElementKind::kBolt ? 1 : ring.width; }
    /// The width with which an element takes part in the structure.
    double Weight(const Element& element) const { return ModelledShare(element.group) * FullWidth(element); }
    /// The model is cut through the middle of each side ring, so it holds half of either.
    static double ModelledShare(ElementGroup group) {
        return group == ElementGroup::kFirstSideRing || group == ElementGroup::kSecondSideRing ? 0.5 : 1;
    }
};

/// Refuses beams whose stiffness is undefined: no length, no such material or curve, and the like.
void CheckBeams(const Model& model);

}  // namespace beam

/*
 * Builds and solves the linear system K·u = f of the ring's members, supports and ground springs.
 * The constructor makes the members, numbers the equations and sizes the skyline once. `Solve`
 * then turns the contact into springs, checks that no part can move as a rigid body, assembles and
 * factors the element matrices, and hands over to `SolveAgain`, which works on the factors kept in
 * `m_skyline` and so needs a `Solve` before it. Where the springs leave a part free, a trace of
 * friction is tried, and the result stands only if that friction carries next to nothing.
 */
#include "solver/structure.h"

#include <algorithm>

#include "solver/error.h"

namespace beam {
namespace {

/// The tangential stiffness that stands in for none, as a fraction of the normal one, and the largest
/// fraction of the ground's reaction that it may carry.
constexpr double kTraceOfFriction = 1e-4, kMostFriction = 1e-3;

// An element that is no beam becomes a pair of springs, with axes taken from the ground's normal
// at its first node.
Member MakeMember(const Model& model, const GroundSprings& springs, int e) {
    const Element& element = model.mesh.elements[e];
    if (!element.IsBeam()) return Member::Springs(TurnedLeft(springs.Normal(element.nodes[0])));

    const Material& material = model.MaterialOf(e);
    const double axial = material.modulus * material.area;
    // The ring's bending factor scales the bending stiffness alone, and only for a homogeneous
    // ring; the axial stiffness stays as the material gives it.
    const double bending =
        material.modulus * material.inertia * (model.control.IsHomogeneous() ? model.ring.bendingFactor : 1);
    const Vec2 chord = model.mesh.Chord(element);
    return model.IsCurved(element) ? Member::CurvedBeam(chord, model.mesh.ArcAngle(element), axial, bending)
                                   : Member::StraightBeam(chord, axial, bending);
}

// Adds to what is there, so that members and ground springs can share a matrix. With three
// freedoms, row end 1 and column end 0 fill rows 3 to 5 and columns 0 to 2.
void AddBlock(ElementMatrix& matrix, int rowEnd, int columnEnd, const Mat3& block) {
    for (int i = 0; i < kFreedoms; ++i) {
        for (int j = 0; j < kFreedoms; ++j) matrix[kFreedoms * rowEnd + i][kFreedoms * columnEnd + j] += block[i][j];
    }
}

}  // namespace

// `NumberEquations` runs while `m_skyline` is being initialized and fills the vectors of
// equations, so these must stay declared before `m_skyline` in the class.
Structure::Structure(const Model& model, ScratchFile& scratch)
    : m_model(model), m_springs(model), m_bodies(model.mesh), m_skyline(NumberEquations(), scratch) {
    for (int e = 0; e < std::ssize(model.mesh.elements); ++e) m_members.push_back(MakeMember(model, m_springs, e));
}

Vec3 Structure::Deformation(int element, const NodeField& displacements) const {
    const auto [first, second] = m_model.mesh.elements[element].nodes;
    return m_members[element].Deformation(displacements[first], displacements[second]);
}

// A load on a restrained freedom is dropped, as it has no equation and goes straight into the
// support.
std::vector<double> Structure::LoadVector(const NodeField& loads) const {
    std::vector<double> vector(EquationCount());
    for (std::size_t n = 0; n < loads.size(); ++n) {
        for (int d = 0; d < kFreedoms; ++d) {
            if (m_equations[n][d] != kNoEquation) vector[m_equations[n][d]] = loads[n][d];
        }
    }
    return vector;
}

// True means that `Solve` gets past its rigid body checks. It can still throw afterwards, when the
// friction turns out to carry load or the factoring fails.
bool Structure::Holds(std::span<const Contact> contact) const {
    const std::vector<NodeSpring> springs = m_springs.All(contact);
    return !m_bodies.FreeNode(springs) || !m_bodies.FreeNode(WithTraceOfFriction(springs));
}

NodeField Structure::Solve(const Stiffness& stiffness, const NodeField& loads, double prescribedFraction) {
    const std::vector<NodeSpring> springs = m_springs.All(stiffness.contact);
    const std::optional<int> freeNode = m_bodies.FreeNode(springs);
    if (!freeNode) {
        Factor(stiffness, springs);
        return SolveAgain(loads, prescribedFraction);
    }
    // If even friction leaves a node free, no solve is tried.
    const std::vector<NodeSpring> withFriction = WithTraceOfFriction(springs);
    if (const std::optional<int> node = m_bodies.FreeNode(withFriction)) throw SingularError(*node);
    Factor(stiffness, withFriction);
    NodeField displacements = SolveAgain(loads, prescribedFraction);
    // The node named is the one that was free without friction, since friction has just proved no
    // substitute for a real hold.
    if (Slides(springs, displacements)) throw SingularError(*freeNode);
    return displacements;
}

NodeField Structure::SolveAgain(const NodeField& loads, double prescribedFraction) {
    std::vector<double> vector = LoadVector(loads);
    // A prescribed displacement enters as a load on its own equation. The fraction scales only
    // these values, not `loads`: half of a prescribed 0.01 imposes 0.005.
    for (std::size_t i = 0; i < m_imposedEquations.size(); ++i) {
        const int equation = m_imposedEquations[i];
        vector[equation] += m_skyline.ImposingLoad(equation, prescribedFraction * m_imposedValues[i]);
    }
    m_skyline.Solve(vector);

    NodeField displacements(loads.size());
    for (std::size_t n = 0; n < displacements.size(); ++n) {
        for (int d = 0; d < kFreedoms; ++d) {
            if (m_equations[n][d] != kNoEquation) displacements[n][d] = vector[m_equations[n][d]];
        }
        // The message counts nodes from 1, the code from 0.
        if (!IsFinite(displacements[n])) Fail("节点 ", n + 1, " 的位移不是有限值，请检查荷载和刚度");
    }
    return displacements;
}

/// Numbers the free and the prescribed freedoms node by node.
Connectivity Structure::NumberEquations() {
    for (const Node& node : m_model.mesh.nodes) {
        const int index = static_cast<int>(m_equations.size());
        NodeEquations& equations = m_equations.emplace_back();
        for (int d = 0; d < kFreedoms; ++d) {
            // `EquationCount` is the size of `m_nodeOfEquation`, so the number must be read before
            // the push below. If the first node is restrained in its second freedom only, it gets
            // 0, none and 1, and the next node starts at 2.
            equations[d] = node.IsRestrained(d) ? kNoEquation : EquationCount();
            if (!node.IsRestrained(d)) m_nodeOfEquation.push_back(index);
            if (node.IsPrescribed(d)) {
                m_imposedEquations.push_back(equations[d]);
                m_imposedValues.push_back(node.prescribed[d]);
            }
        }
    }
    Connectivity connectivity{EquationCount(), {}};
    for (const Element& element : m_model.mesh.elements) {
        const NodeEquations &first = m_equations[element.nodes[0]], &second = m_equations[element.nodes[1]];
        // The order, first node and then second, must match the rows and columns that `AddBlock`
        // fills.
        connectivity.elements.push_back({first[0], first[1], first[2], second[0], second[1], second[2]});
    }
    return connectivity;
}

/// In ground without tangential springs a ring is free to turn and a straight beam to slide. That
/// changes no force as long as the loads do not drive it, so a trace of friction may settle it.
std::vector<NodeSpring> Structure::WithTraceOfFriction(std::vector<NodeSpring> springs) const {
    for (NodeSpring& spring : springs) {
        // A larger tangential stiffness is kept. A normal stiffness of 1000 gives at least 0.1,
        // and one of 0 gives nothing, so a node off the ground gains no hold.
        spring.stiffness[1] = std::max(spring.stiffness[1], kTraceOfFriction * spring.stiffness[0]);
    }
    return springs;
}

/// Whether the trace of friction carries load, which the ground as it was given cannot.
bool Structure::Slides(const std::vector<NodeSpring>& springs, const NodeField& displacements) const {
    // Magnitudes are summed, so that opposite forces around the ring do not cancel. With equal
    // springs the limit is passed once the nodes slide more than ten times as far as they press,
    // as 1e-4 · 10 = 1e-3.
    double normal = 0, friction = 0;
    for (const NodeSpring& spring : springs) {
        const int node = m_model.mesh.elements[spring.element].nodes[spring.end];
        const Vec3 moved = ToLocalAxes(spring.axis) * displacements[node];
        normal += spring.length * spring.stiffness[0] * std::abs(moved[0]);
        friction += spring.length * kTraceOfFriction * spring.stiffness[0] * std::abs(moved[1]);
    }
    return friction > kMostFriction * normal;
}

void Structure::Factor(const Stiffness& stiffness, const std::vector<NodeSpring>& springs) {
    const std::vector<Element>& elements = m_model.mesh.elements;
    // The matrices are cleared first because the blocks below are added to them.
    m_matrices.assign(elements.size(), {});
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const Mat3 weighted = m_model.Weight(elements[e]) * stiffness.members[e];
        for (const int row : {0, 1}) {
            for (const int column : {0, 1}) {
                AddBlock(m_matrices[e], row, column, m_members[e].GlobalStiffness(row, column, weighted));
            }
        }
    }
    for (const NodeSpring& spring : springs) {
        const double weight = m_model.Weight(elements[spring.element]);
        // A ground spring ties one node to fixed ground, so it touches only the diagonal block of
        // its end.
        AddBlock(m_matrices[spring.element], spring.end, spring.end, weight * spring.GlobalStiffness());
    }
    if (const auto equation = m_skyline.Factor(m_matrices, m_imposedEquations)) {
        // The skyline reports an equation, which is traced back to its node for the message.
        throw SingularError(m_nodeOfEquation[*equation]);
    }
}

}  // namespace beam

#pragma once

#include <array>
#include <span>
#include <vector>

#include "solver/ground_springs.h"
#include "solver/member.h"
#include "solver/model.h"
#include "solver/rigid_bodies.h"
#include "solver/skyline.h"

namespace beam {

/// Everything that varies from one linear solve to the next.
struct Stiffness {
    std::vector<Contact> contact;  ///< of each node
    std::vector<Mat3> members;     ///< k of each element, per metre of ring width

    bool operator==(const Stiffness&) const = default;
};

/// A displacement increment and the stiffness that it was solved with; the two are in equilibrium.
struct Increment {
    Stiffness stiffness;
    NodeField displacements;
};

/// The model as a linear system K·u = f. What depends on the mesh alone is worked out once; the
/// model's joint and ground values may change between solves.
class Structure {
public:
    using NodeEquations = std::array<int, kFreedoms>;

    Structure(const Model& model, ScratchFile& scratch);

    const Model& GetModel() const { return m_model; }
    const GroundSprings& Springs() const { return m_springs; }
    const Member& MemberOf(int element) const { return m_members[element]; }
    Vec3 Deformation(int element, const NodeField& displacements) const;

    /// The equations of each node, from 0, and `kNoEquation` where it is restrained.
    const std::vector<NodeEquations>& Equations() const { return m_equations; }
    int EquationCount() const { return static_cast<int>(m_nodeOfEquation.size()); }
    int BlockCount() const { return m_skyline.BlockCount(); }
    /// The loads in the order of the equations.
    std::vector<double> LoadVector(const NodeField& loads) const;

    /// Whether the supports and the springs of `contact` hold every part of the structure against its rigid
    /// motions, as `Solve` asks.
    bool Holds(std::span<const Contact> contact) const;
    /// The displacements under `loads` and the given fraction of the prescribed displacements.
    /// Throws a `SingularError` when nothing holds the structure.
    NodeField Solve(const Stiffness& stiffness, const NodeField& loads, double prescribedFraction);
    /// The same with the stiffness of the last solve, which need not be factored anew.
    NodeField SolveAgain(const NodeField& loads, double prescribedFraction);

private:
    Connectivity NumberEquations();
    std::vector<NodeSpring> WithTraceOfFriction(std::vector<NodeSpring> springs) const;
    bool Slides(const std::vector<NodeSpring>& springs, const NodeField& displacements) const;
    void Factor(const Stiffness& stiffness, const std::vector<NodeSpring>& springs);

    const Model& m_model;
    GroundSprings m_springs;
    RigidBodies m_bodies;
    std::vector<Member> m_members;
    std::vector<NodeEquations> m_equations;
    std::vector<int> m_nodeOfEquation;
    std::vector<int> m_imposedEquations;
    std::vector<double> m_imposedValues;
    Skyline m_skyline;
    std::vector<ElementMatrix> m_matrices;
};

}  // namespace beam

#pragma once

/// The Winkler springs round the lining and the specified springs, lumped at the nodes. Both
/// depend on whether a node presses against the ground.

#include <span>
#include <vector>

#include "solver/member.h"
#include "solver/model.h"

namespace beam {

/// How far the springs of a node are engaged, from 0 to 1. The two shares differ only for a node
/// that rests on the ground without pressing.
struct Contact {
    /// The least share that a node keeps while the iteration lets its springs go by degrees. It also holds
    /// a ring that rests on a single point against the turn about it, which then no load drives: such
    /// springs keep the matrix regular and carry nothing that shows.
    static constexpr double kLeastShare = 1e-9;

    double ground = 1;     ///< c: the share of the compression pair; 1 − c is that of the other
    double specified = 0;  ///< the share of the specified springs

    /// The contact of a node that has moved outward by `outward`.
    static Contact After(double outward) { return {outward >= 0 ? 1.0 : 0.0, outward > 0 ? 1.0 : 0.0}; }
    /// Whether the compression pair is off, or at no more than the least share.
    bool IsReleased() const { return ground <= kLeastShare; }
    bool operator==(const Contact&) const = default;
};

/// Stands in for a ground spring that is not there, kN/m³. It holds nothing.
inline constexpr double kTokenSpring = 1e-7;

/// A spring between the ground and one end of an element.
struct NodeSpring {
    int element, end;
    Vec2 axis;       ///< of the first stiffness; the second acts to its left, the third in rotation
    Vec3 stiffness;  ///< per metre of ring width and per `length`
    double length;   ///< of lining that it stands for; 1 for a spring at a single node

    Mat3 GlobalStiffness() const {
        return Transposed(ToLocalAxes(axis)) * Diagonal(length * stiffness) * ToLocalAxes(axis);
    }
    Vec3 Force(const Vec3& displacement) const { return Diagonal(stiffness) * (ToLocalAxes(axis) * displacement); }
};

class GroundSprings {
public:
    explicit GroundSprings(const Model& model);

    /// The unit normal that points away from the centre of a ring numbered anticlockwise.
    Vec2 Normal(int node) const { return m_normals[node]; }
    double Outward(const NodeField& displacements, int node) const {
        return Dot(m_normals[node], displacements[node].Planar());
    }
    /// The length of lining that a node stands for; 0 when it has no spring that could switch.
    double ContactLength(int node) const { return m_contactLengths[node]; }

    /// The Winkler spring at one end of an element that faces the ground.
    NodeSpring Winkler(int element, int end, std::span<const Contact> contact) const;
    /// What a specified spring comes to at its first and, along a beam, at its second node.
    std::vector<NodeSpring> Specified(const EdgeRecord& spring, std::span<const Contact> contact) const;
    /// Every spring of both kinds.
    std::vector<NodeSpring> All(std::span<const Contact> contact) const;

private:
    const Model& m_model;
    std::vector<Vec2> m_normals;
    std::vector<int> m_firstElement;  ///< at each node, −1 for none
    std::vector<double> m_contactLengths;
};

/// Refuses a negative coefficient among those that the model uses.
void CheckGroundSprings(const Model& model);

}  // namespace beam

#include "solver/rigid_bodies.h"

#include <algorithm>
#include <numeric>

namespace beam {
namespace {

/// Whether a sum of outer products has all three directions in it.
bool HasFullRank(const Mat3& restraint) {
    const double scale = restraint[0][0] + restraint[1][1] + restraint[2][2];
    return Determinant(restraint) > 1e-14 * scale * scale * scale;
}

}  // namespace

RigidBodies::RigidBodies(const Mesh& mesh)
    : m_mesh(mesh), m_size(Length(BoundingBox(mesh).size)), m_bodyOf(mesh.nodes.size()) {
    std::iota(m_bodyOf.begin(), m_bodyOf.end(), 0);
    const auto rootOf = [&](int node) {
        while (m_bodyOf[node] != node) node = m_bodyOf[node];
        return node;
    };
    for (const Element& element : mesh.elements) {
        const int first = rootOf(element.nodes[0]), second = rootOf(element.nodes[1]);
        m_bodyOf[std::max(first, second)] = std::min(first, second);
    }
    for (int& body : m_bodyOf) body = rootOf(body);
}

std::optional<int> RigidBodies::FreeNode(std::span<const NodeSpring> springs) const {
    std::vector<Mat3> restraints(m_bodyOf.size());
    const auto hold = [&](int node, const Vec3& direction) {
        restraints[m_bodyOf[node]] += Outer(Motion(node, direction));
    };
    const Mat3 globalAxes = ToLocalAxes({1, 0});
    for (int n = 0; n < std::ssize(m_bodyOf); ++n) {
        for (int d = 0; d < kFreedoms; ++d) {
            if (m_mesh.nodes[n].IsRestrained(d) || m_mesh.nodes[n].IsPrescribed(d)) hold(n, globalAxes[d]);
        }
    }
    for (const NodeSpring& spring : springs) {
        const int node = m_mesh.elements[spring.element].nodes[spring.end];
        for (int d = 0; d < kFreedoms; ++d) {
            if (spring.stiffness[d] > 2 * kTokenSpring) hold(node, ToLocalAxes(spring.axis)[d]);
        }
    }
    for (int n = 0; n < std::ssize(m_bodyOf); ++n) {
        if (m_bodyOf[n] == n && !HasFullRank(restraints[n])) return n;
    }
    return std::nullopt;
}

/// How far a node moves in `direction` when its part shifts in x, shifts in y, and turns. The turn
/// is scaled so that the three are of one order.
Vec3 RigidBodies::Motion(int node, const Vec3& direction) const {
    const Vec2 arm = m_mesh.nodes[node].position - m_mesh.nodes[m_bodyOf[node]].position;
    return {direction.Planar(), Dot(direction.Planar(), TurnedLeft(arm)) / m_size + direction[2]};
}

}  // namespace beam

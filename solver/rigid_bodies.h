#pragma once

#include <optional>
#include <span>
#include <vector>

#include "solver/ground_springs.h"
#include "solver/model.h"

namespace beam {

/// The connected parts of a mesh, each of which must be held against its three rigid motions.
///
/// The pivots of the stiffness matrix cannot tell this reliably: those of a free ring and those of
/// a fine mesh on soft ground are both tiny. Geometry can.
class RigidBodies {
public:
    explicit RigidBodies(const Mesh& mesh);

    /// A node of a part that the supports and the springs leave free to move, if there is one.
    std::optional<int> FreeNode(std::span<const NodeSpring> springs) const;

private:
    Vec3 Motion(int node, const Vec3& direction) const;

    const Mesh& m_mesh;
    double m_size;
    std::vector<int> m_bodyOf;  ///< for each node, the first node of its part
};

}  // namespace beam

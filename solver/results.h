#pragma once

#include <vector>

#include "solver/member.h"
#include "solver/model.h"

namespace beam {

/// The totals after some load steps. Forces are for the full width of their ring.
struct Results {
    NodeField displacements;
    std::vector<AtEnds<Vec3>> endForces;  ///< (N, Q, M); a joint or a bolt has the first end only
    std::vector<Vec2> reactions;          ///< of the ground at each node: normal, tangential
    /// Of each specified spring, per metre of ring width: (Fx, Fy, M) of one at a node, or the
    /// normal, tangential and rotational force per length at both nodes of one along a beam.
    std::vector<AtEnds<Vec3>> springForces;
    NodeField lastIncrement;
    std::vector<double> selectingMoments;  ///< Mi of the last step's increment, where there are end springs
    std::vector<double> loadVector;
};

}  // namespace beam

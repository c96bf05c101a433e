#pragma once

#include <utility>
#include <vector>

#include "solver/joint_law.h"
#include "solver/results.h"
#include "solver/structure.h"

namespace beam {

/// One Newton correction of the joint elements.
///
/// The results are always in equilibrium: a joint carries what its beams hand to it. What it carries
/// beyond the force that its law gives at its deformation is released onto the structure.
class JointPass {
public:
    JointPass(Structure& structure, const JointLaw& law, const Results& results);

    struct Disagreement {
        double fraction = 0;  ///< of the largest moment, or force, in the joint's ring
        int node = 0;
    };
    Disagreement Worst() const;

    struct Correction {
        Increment increment;
        /// For each joint element, the change of its force on top of that of the increment.
        std::vector<std::pair<int, Vec3>> released;
    };
    /// Solves with the given stiffness, but for that of the joints.
    Correction Correct(Stiffness stiffness) const;

private:
    /// Forces are per metre of ring width.
    struct Joint {
        int element;
        Vec3 deformation, carried;
        JointLaw::Response response;

        Vec3 Excess() const { return carried - response.force; }
    };

    double StepLength(const NodeField& correction) const;

    Structure& m_structure;
    const Model& m_model;
    const JointLaw& m_law;
    const Results& m_results;
    std::vector<Joint> m_joints;
};

}  // namespace beam

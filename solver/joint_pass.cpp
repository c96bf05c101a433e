/*
 * Compares the force each joint element carries with the force its law gives, and turns the
 * difference into one Newton correction. The constructor takes a snapshot of the joints from the
 * results, and the other methods work from it, so changed results need a new pass. Worst gives the
 * largest disagreement; Correct loads the structure with the differences, solves, and scales the
 * solution by the length from StepLength.
 */
#include "solver/joint_pass.h"

#include <algorithm>
#include <map>

namespace beam {

JointPass::JointPass(Structure& structure, const JointLaw& law, const Results& results)
    : m_structure(structure), m_model(structure.GetModel()), m_law(law), m_results(results) {
    for (int e = 0; e < std::ssize(m_model.mesh.elements); ++e) {
        if (m_model.mesh.elements[e].kind != ElementKind::kJoint) continue;
        const Vec3 deformation = structure.Deformation(e, results.displacements);
        // End forces are for the whole ring width, the law is per metre: 300 on a ring 1.5 wide
        // becomes 200.
        const Vec3 carried = 1 / m_model.ring.width * results.endForces[e][0];
        m_joints.push_back({e, deformation, carried, law.Respond(deformation, carried)});
    }
}

JointPass::Disagreement JointPass::Worst() const {
    struct Largest {
        double force = 0, moment = 0;
    };
    // The scale comes from both ends of all elements in the ring, so a joint where the moment
    // passes through zero is not judged by its own small moment.
    std::map<ElementGroup, Largest> rings;
    for (std::size_t e = 0; e < m_results.endForces.size(); ++e) {
        Largest& largest = rings[m_model.mesh.elements[e].group];
        for (const Vec3& force : m_results.endForces[e]) {
            largest.force = std::max(largest.force, Length(force.Planar()));
            largest.moment = std::max(largest.moment, std::abs(force[2]));
        }
    }
    // A ring in pure thrust or pure bending has only rounding errors of the other to compare with.
    constexpr double kNoise = 1e-6;
    Disagreement worst;
    for (const Joint& joint : m_joints) {
        const Element& element = m_model.mesh.elements[joint.element];
        const Largest& largest = rings[element.group];
        // With a force of 500 and a moment near 0, the moment's excess is divided by about 5e-4
        // instead of by noise. The constant covers a ring without any force.
        const double floor = kNoise * (largest.force + largest.moment) + 1e-12;
        const Vec3 excess = m_model.ring.width * joint.Excess();
        const double fraction =
            std::max(std::abs(excess[2]) / (largest.moment + floor), Length(excess.Planar()) / (largest.force + floor));
        if (fraction > worst.fraction) worst = {fraction, element.nodes[0]};
    }
    return worst;
}

JointPass::Correction JointPass::Correct(Stiffness stiffness) const {
    NodeField loads(m_model.mesh.nodes.size());
    for (const Joint& joint : m_joints) {
        const Element& element = m_model.mesh.elements[joint.element];
        stiffness.members[joint.element] = Diagonal(joint.response.tangent);
        for (const int end : {0, 1}) {
            loads[element.nodes[end]] +=
                m_structure.MemberOf(joint.element).NodalForce(end, m_model.Weight(element) * joint.Excess());
        }
    }
    NodeField displacements = m_structure.Solve(stiffness, loads, 0);
    const double length = StepLength(displacements);
    for (Vec3& displacement : displacements) displacement = length * displacement;

    Correction correction{{std::move(stiffness), std::move(displacements)}, {}};
    for (const Joint& joint : m_joints) {
        // The increment gives the joint tangent times change, and taking off the excess completes
        // its force. Both parts need the same length, or a shortened step would lose equilibrium.
        correction.released.emplace_back(joint.element, -length * m_model.ring.width * joint.Excess());
    }
    return correction;
}

/// A full correction can overshoot a kink of the law and come back in the next pass for ever. It is
/// cut at the least potential energy, where the remaining excess does no more work on it.
double JointPass::StepLength(const NodeField& correction) const {
    // The carried force varies linearly with the length, while the law is evaluated afresh with
    // the eccentricity held. A linear law therefore leaves no work at length 1.
    const auto work = [&](double length) {
        double sum = 0;
        for (const Joint& joint : m_joints) {
            const Vec3 change = m_structure.Deformation(joint.element, correction);
            const Vec3 carried = joint.carried + length * (Diagonal(joint.response.tangent) * change - joint.Excess());
            const Vec3 excess = carried - m_law.Respond(joint.deformation + length * change, joint.carried).force;
            sum += m_model.Weight(m_model.mesh.elements[joint.element]) * Dot(excess, change);
        }
        return sum;
    };
    if (work(1) >= -1e-6 * work(0)) return 1;
    double under = 0, over = 1;
    for (int halving = 0; halving < 20; ++halving) {
        const double middle = (under + over) / 2;
        (work(middle) > 0 ? under : over) = middle;
    }
    // Twenty halvings narrow the bracket to about 1e-6. Its upper end is returned, so the length
    // is never zero.
    return over;
}

}  // namespace beam

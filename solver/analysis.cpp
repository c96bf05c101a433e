#include "solver/analysis.h"

#include <algorithm>

#include "solver/error.h"
#include "solver/joint_law.h"
#include "solver/joint_pass.h"
#include "solver/loads.h"
#include "solver/spring_iteration.h"

namespace beam {
namespace {

constexpr int kMostJointPasses = 20;

/// The joints' disagreement with their beams, as a fraction of the ring's largest force: the passes
/// aim at the first, so that they leave nothing visible, and must reach the second.
constexpr double kJointTarget = 1e-7;
constexpr double kJointTolerance = 0.01;

/// The largest fraction of the loads' work that may go into springs as weak as the token ones.
constexpr double kMostTokenWork = 1e-3;

/// A joint's moment below this fraction of the ring's largest is no evidence of the side of its law: a step
/// is settled when a further solve changes no force by more than this much of the largest.
constexpr double kUndecidedMoment = 1e-3;

class Analysis {
public:
    explicit Analysis(Structure& structure)
        : m_structure(structure),
          m_model(structure.GetModel()),
          m_elements(m_model.mesh.elements),
          m_law(m_model.joints, m_model.control.JointsBehave()),
          m_hasEndSpring(m_model.mesh.nodes.size()),
          m_opensInside(m_model.mesh.nodes.size(), true) {
        const std::size_t nodes = m_model.mesh.nodes.size();
        m_results.displacements.resize(nodes);
        m_results.reactions.resize(nodes);
        m_results.endForces.resize(m_elements.size());
        m_results.selectingMoments.resize(m_elements.size());
        m_results.springForces.resize(m_model.springs.size());
        for (const int node : m_model.mesh.jointNodes) m_hasEndSpring[node] = !m_model.control.HasJointElements();
    }

    Results Run(const StepObserver& afterStep) {
        const double fraction = 1.0 / m_model.control.steps;
        LoadStep step{0, NodalLoads(m_model), fraction, [this](const Increment& last) { return MembersAfter(last); }};
        m_results.loadVector = m_structure.LoadVector(step.loads);
        for (Vec3& load : step.loads) load = fraction * load;

        SpringIteration springs(m_structure);
        Increment increment{{{}, std::vector<Mat3>(m_elements.size())}, NodeField(step.loads.size())};
        for (step.number = 1; step.number <= m_model.control.steps; ++step.number) {
            increment = springs.Settle(step, increment);
            Accumulate(increment);
            for (int e = 0; e < std::ssize(m_elements); ++e) {
                m_results.selectingMoments[e] = m_model.FullWidth(m_elements[e]) * SelectingMoment(e, increment);
            }
            if (m_model.control.iterateJoints != 0) BalanceJoints(step.number, increment.stiffness);
            CheckFinite();
            CheckNoMechanism(step);
            afterStep(step.number, m_results);
        }
        return std::move(m_results);
    }

private:
    /// The force at an element's first end, per metre of ring width.
    Vec3 Force(int e, const Increment& increment) const {
        return increment.stiffness.members[e] * m_structure.Deformation(e, increment.displacements);
    }

    double SelectingMoment(int e, const Increment& increment) const {
        return m_model.control.IsHomogeneous() || m_model.control.HasJointElements() ? 0 : Force(e, increment)[2];
    }

    /// The bending moment at each end of a beam, positive where it stretches the inner face.
    AtEnds<double> EndMoments(int e, const Increment& increment) const {
        const Vec3 first = Force(e, increment);
        return {first[2], -m_structure.MemberOf(e).SecondEndForce(first)[2]};
    }

    /// Decides for every joint the side of its law that both its end springs take: that of the joint's own
    /// moment, the mean of what the beams on its two sides carry there, which agree but for a moment
    /// applied at the node. A joint's moment keeps the sign of its rotation under a hinge whatever
    /// stiffness the joint is given, so its choice cannot undo itself, as the moment a beam's length away
    /// can. Only where it is about zero may rounding, or the switching of other joints and of the ground,
    /// turn it to and fro; there the two sides give the same forces, and the joint keeps the side it has.
    void ChooseSides(const Increment& increment) {
        std::vector<double> moment(m_hasEndSpring.size()), ends(m_hasEndSpring.size());
        double largest = 0;
        for (int e = 0; e < std::ssize(m_elements); ++e) {
            if (!m_elements[e].IsBeam()) continue;
            const AtEnds<double> moments = EndMoments(e, increment);
            for (const int end : {0, 1}) {
                const int node = m_elements[e].nodes[end];
                largest = std::max(largest, std::abs(moments[end]));
                if (!m_hasEndSpring[node]) continue;
                moment[node] += moments[end];
                ends[node] += 1;
            }
        }
        for (std::size_t node = 0; node < moment.size(); ++node) {
            if (ends[node] == 0) continue;
            const double mean = moment[node] / ends[node];
            if (std::abs(mean) > kUndecidedMoment * largest) m_opensInside[node] = mean > 0;
        }
    }

    Mat3 BeamAfter(int e) const {
        AtEnds<Vec3> flexibility;
        for (const int end : {0, 1}) {
            const int node = m_elements[e].nodes[end];
            if (m_hasEndSpring[node]) flexibility[end] = m_law.EndFlexibility(m_opensInside[node]);
        }
        return m_structure.MemberOf(e).BeamStiffness(flexibility);
    }

    Mat3 JointAfter(int e, const Increment& increment) const {
        const Vec3 before = m_structure.Deformation(e, m_results.displacements);
        const Vec3 after = before + m_structure.Deformation(e, increment.displacements);
        return Diagonal(m_law.StepStiffness(before, after, 1 / m_model.ring.width * m_results.endForces[e][0]));
    }

    std::vector<Mat3> MembersAfter(const Increment& increment) {
        ChooseSides(increment);
        std::vector<Mat3> members(m_elements.size());
        for (int e = 0; e < std::ssize(m_elements); ++e) {
            switch (m_elements[e].kind) {
            case ElementKind::kBeam: members[e] = BeamAfter(e); break;
            case ElementKind::kJoint: members[e] = JointAfter(e, increment); break;
            case ElementKind::kBolt: members[e] = Diagonal({m_model.ring.boltAlong, m_model.ring.boltAcross, 0}); break;
            }
        }
        return members;
    }

    /// Corrects the step until the joints carry what their law gives. The ground springs stay as
    /// the step left them: a correction is no load, and its sign says nothing about contact.
    void BalanceJoints(int step, const Stiffness& stiffness) {
        for (int pass = 0;; ++pass) {
            const JointPass joints(m_structure, m_law, m_results);
            const JointPass::Disagreement worst = joints.Worst();
            if (worst.fraction <= (pass < kMostJointPasses ? kJointTarget : kJointTolerance)) return;
            if (pass == kMostJointPasses) {
                Fail("第 ", step, " 荷载步的接头迭代经 ", kMostJointPasses, " 次仍不收敛：节点 ", worst.node + 1,
                     " 处的接头与管片内力不平衡，请增加荷载步数或检查接头参数");
            }
            const JointPass::Correction correction = joints.Correct(stiffness);
            Accumulate(correction.increment);
            for (const auto& [e, force] : correction.released) m_results.endForces[e][0] += force;
        }
    }

    void Accumulate(const Increment& increment) {
        m_results.lastIncrement = increment.displacements;
        for (std::size_t n = 0; n < increment.displacements.size(); ++n) {
            m_results.displacements[n] += increment.displacements[n];
        }
        for (int e = 0; e < std::ssize(m_elements); ++e) {
            AccumulateEndForces(e, increment);
            if (!m_model.control.IsHomogeneous() && m_elements[e].FacesGround()) AccumulateReactions(e, increment);
        }
        for (std::size_t s = 0; s < m_model.springs.size(); ++s) {
            const auto springs = m_structure.Springs().Specified(m_model.springs[s], increment.stiffness.contact);
            for (std::size_t i = 0; i < springs.size(); ++i) {
                const int node = m_elements[springs[i].element].nodes[springs[i].end];
                m_results.springForces[s][i] += springs[i].Force(increment.displacements[node]);
            }
        }
    }

    void AccumulateEndForces(int e, const Increment& increment) {
        const Vec3 first = m_model.FullWidth(m_elements[e]) * Force(e, increment);
        const Vec3 second = m_elements[e].IsBeam() ? m_structure.MemberOf(e).SecondEndForce(first) : Vec3();
        // In the homogeneous ring a segment also takes the moment that the joint beside it sheds.
        const Mat3 increase = Diagonal({1, 1, m_model.control.IsHomogeneous() ? 1 + m_model.ring.momentIncrease : 1});
        m_results.endForces[e][0] += increase * first;
        m_results.endForces[e][1] += increase * second;
    }

    /// A node gets half from each of the two elements that meet there, a joint being one of them.
    void AccumulateReactions(int e, const Increment& increment) {
        for (const int end : {0, 1}) {
            const int node = m_elements[e].nodes[end];
            const NodeSpring spring = m_structure.Springs().Winkler(e, end, increment.stiffness.contact);
            const Vec2 pressure = spring.Force(increment.displacements[node]).Planar();
            m_results.reactions[node] = m_results.reactions[node] + m_model.ring.width / 2 * pressure;
        }
    }

    void CheckFinite() const {
        const auto check = [](const std::vector<AtEnds<Vec3>>& forces, std::string_view subject) {
            for (std::size_t i = 0; i < forces.size(); ++i) {
                if (!IsFinite(forces[i][0]) || !IsFinite(forces[i][1])) Fail(subject, i + 1, " 的内力不是有限值");
            }
        };
        check(m_results.endForces, "单元 ");
        check(m_results.springForces, "指定弹簧 ");
        for (std::size_t n = 0; n < m_results.displacements.size(); ++n) {
            if (!IsFinite(m_results.displacements[n]) || !IsFinite({m_results.reactions[n], 0})) {
                Fail("节点 ", n + 1, " 的位移或地层反力不是有限值");
            }
        }
    }

    /// Hinges, or bolts without stiffness, can leave a part free in a structure that is held as a whole.
    /// The token springs may then keep the pivots positive, and stop the part a long way off.
    void CheckNoMechanism(const LoadStep& step) const {
        const NodeField& u = m_results.displacements;
        const double size = Length(BoundingBox(m_model.mesh).size), largest = LargestTranslation(u);
        if (largest <= size) return;
        double work = 0;
        for (std::size_t n = 0; n < u.size(); ++n) work += step.number * Dot(step.loads[n], u[n]);
        if (kTokenSpring * size * Square(largest) <= kMostTokenWork * std::abs(work)) return;
        const auto farthest = std::ranges::max_element(u, {}, [](const Vec3& moved) { return Length(moved.Planar()); });
        throw SingularError(static_cast<int>(farthest - u.begin()));
    }

    Structure& m_structure;
    const Model& m_model;
    const std::vector<Element>& m_elements;
    JointLaw m_law;
    std::vector<bool> m_hasEndSpring;  ///< at each node
    /// Whether the end springs at each node take the side of the joint law for a joint that opens at the inner
    /// face (a moment ≥ 0). Kept from one choice to the next.
    std::vector<bool> m_opensInside;
    Results m_results;
};

}  // namespace

Results Analyse(Structure& structure, const StepObserver& afterStep) {
    CheckJoints(structure.GetModel());
    CheckGroundSprings(structure.GetModel());
    return Analysis(structure).Run(afterStep);
}

}  // namespace beam

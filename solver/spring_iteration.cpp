#include "solver/spring_iteration.h"

#include <algorithm>
#include <utility>

#include "solver/error.h"
#include "solver/implicit_contact.h"

namespace beam {
namespace {

constexpr int kFewestSolves = 3;
constexpr int kMostSwitchedSolves = 21;
constexpr int kMostDampedSolves = 1000;
/// From the first of these on, the damped solves are interrupted at the second for an attempt to
/// finish implicitly, of at most the third.
constexpr int kFirstAttempt = 200, kAttemptInterval = 100, kMostImplicitSolves = 60;
constexpr double kMeasureTolerance = 1e-5;
constexpr double kSettledMismatch = 1e-3;
/// An outward displacement below this fraction of the largest displacement is rounding error.
constexpr double kRounding = 1e-8;

/// A node's share c of the compression springs, which creeps up while the node presses outward and
/// down while it does not. Its stride, in ln c, shrinks whenever it overshoots.
class DampedShare {
public:
    Contact Follow(double outward, int solve) {
        const int sense = outward >= 0 ? 1 : -1;
        if (m_sense != 0) m_stride *= sense == m_sense ? 1.1 : 0.7;
        m_stride = std::min(m_stride, kLongestStride * std::min(1.0, 40.0 / solve));
        m_sense = sense;
        m_share = std::clamp(m_share * std::exp(sense * m_stride), 1e-9, 1.0);
        return {m_share, m_share};
    }

private:
    static constexpr double kLongestStride = std::numbers::ln2;

    double m_share = 1;
    double m_stride = kLongestStride;
    int m_sense = 0;
};

}  // namespace

/// Watches the mean change of the outward displacements and of the rotations from solve to solve,
/// and tells when both have stopped changing. A cycle passes too, so this is no proof of rest.
class SpringIteration::Measures {
public:
    Measures(const Structure& structure, double& toleranceRatio)
        : m_structure(structure), m_ratio(toleranceRatio), m_previous(structure.Equations().size()) {}

    bool AreSteadyAfter(const NodeField& displacements) {
        const Model& model = m_structure.GetModel();
        if (model.control.IsHomogeneous()) return true;
        double outward = 0, rotation = 0;
        for (std::size_t n = 0; n < displacements.size(); ++n) {
            const Vec3 change = displacements[n] - m_previous[n];
            outward += std::abs(Dot(m_structure.Springs().Normal(n), change.Planar())) / displacements.size();
            rotation += std::abs(change[2]) / displacements.size();
        }
        if (model.ground.springs[0] == 0) outward = 0;
        m_previous = displacements;

        // The larger of the two is given a tolerance in proportion.
        const auto [smaller, larger] = std::minmax({std::abs(outward - std::exchange(m_outward, outward)),
                                                    std::abs(rotation - std::exchange(m_rotation, rotation))});
        if (smaller != 0) m_ratio = std::floor(larger / smaller);
        return smaller <= kMeasureTolerance && larger <= m_ratio * kMeasureTolerance;
    }

private:
    const Structure& m_structure;
    double& m_ratio;
    NodeField m_previous;
    double m_outward = 0, m_rotation = 0;
};

Increment SpringIteration::Settle(const LoadStep& step, const Increment& previous) {
    std::optional<Increment> switched = Switch(step, previous);
    return switched && IsSettled(*switched) ? std::move(*switched) : Damp(step, previous);
}

/// Switches every spring on or off at once. Gives nothing if that lets go of the structure.
std::optional<Increment> SpringIteration::Switch(const LoadStep& step, const Increment& previous) try {
    Measures measures(m_structure, m_toleranceRatio);
    Stiffness stiffness = StiffnessAfter(step, previous);
    for (int solve = 1;; ++solve) {
        Increment increment = Solve(step, std::move(stiffness));
        stiffness = StiffnessAfter(step, increment);
        const bool wouldRepeat = stiffness == increment.stiffness;
        const bool steady = measures.AreSteadyAfter(increment.displacements) && solve >= kFewestSolves;
        if (wouldRepeat || solve == kMostSwitchedSolves) return increment;
        if (steady && !JointsSwitch(increment.stiffness, stiffness)) return increment;
    }
} catch (const SingularError&) {
    return std::nullopt;
}

/// Starts again with all springs in compression, and lets each node's share drift.
Increment SpringIteration::Damp(const LoadStep& step, const Increment& previous) {
    std::vector<DampedShare> shares(previous.displacements.size());
    Stiffness stiffness{std::vector(shares.size(), Contact{1, 1}), step.membersAfter(previous)};
    for (int solve = 1; solve <= kMostDampedSolves; ++solve) {
        Increment increment = Solve(step, stiffness);
        stiffness.members = step.membersAfter(increment);
        // A joint whose force is about zero may switch for ever, and to no effect.
        const bool waitForJoints = solve < kMostSwitchedSolves && JointsSwitch(increment.stiffness, stiffness);
        if (solve >= kFewestSolves && !waitForJoints && IsSettled(increment)) return increment;
        if (solve >= kFirstAttempt && solve % kAttemptInterval == 0) {
            if (std::optional<Increment> finished = Finish(step, increment)) return std::move(*finished);
        }
        for (std::size_t n = 0; n < shares.size(); ++n) {
            stiffness.contact[n] = shares[n].Follow(m_structure.Springs().Outward(increment.displacements, n), solve);
        }
    }
    Fail("第 ", step.number, " 荷载步的地层弹簧迭代不收敛：衬砌与地层的接触状态无法确定，请检查荷载和地层弹簧参数");
}

/// Goes on from a damped state with implicit steps. Gives nothing if they do not lead to rest.
std::optional<Increment> SpringIteration::Finish(const LoadStep& step, Increment increment) try {
    ImplicitContact implicit(m_structure, increment);
    std::optional<std::vector<Contact>> contact = increment.stiffness.contact;
    for (Contact& node : *contact) {
        if (node.ground < 1e-4) node = {0, 0};
    }
    for (int solve = 1; contact && solve <= kMostImplicitSolves; ++solve) {
        increment = Solve(step, {std::move(*contact), step.membersAfter(increment)});
        if (IsSettled(increment)) return increment;
        contact = implicit.Next(increment);
    }
    return std::nullopt;
} catch (const SingularError&) {
    return std::nullopt;
}

Increment SpringIteration::Solve(const LoadStep& step, Stiffness stiffness) {
    NodeField displacements = m_structure.Solve(stiffness, step.loads, step.prescribedFraction);
    return {std::move(stiffness), std::move(displacements)};
}

Stiffness SpringIteration::StiffnessAfter(const LoadStep& step, const Increment& increment) const {
    const GroundSprings& springs = m_structure.Springs();
    Stiffness stiffness{std::vector<Contact>(increment.displacements.size()), step.membersAfter(increment)};
    for (std::size_t n = 0; n < stiffness.contact.size(); ++n) {
        if (springs.ContactLength(n) > 0) {
            stiffness.contact[n] = Contact::After(springs.Outward(increment.displacements, n));
        }
    }
    return stiffness;
}

/// Whether a linear joint was solved with the stiffness for the wrong sign of its force. The other
/// laws need not come to rest within a step: the joint passes see to them.
bool SpringIteration::JointsSwitch(const Stiffness& used, const Stiffness& next) const {
    return m_structure.GetModel().control.JointsBehave() == JointBehaviour::kLinear && used.members != next.members;
}

/// Σ a·|(c − H)·l| ≤ 0.001·Σ a·c·|l|, with H = 1 where l ≥ 0 and 0 elsewhere: the reaction that the
/// springs get wrong is a negligible part of the reaction that they give.
bool SpringIteration::IsSettled(const Increment& increment) const {
    const GroundSprings& springs = m_structure.Springs();
    const double rounding = kRounding * LargestTranslation(increment.displacements);
    double wrong = 0, given = 0;
    for (std::size_t n = 0; n < increment.displacements.size(); ++n) {
        const double outward = springs.Outward(increment.displacements, n);
        if (std::abs(outward) < rounding) continue;
        const double share = increment.stiffness.contact[n].ground;
        wrong += springs.ContactLength(n) * std::abs((share - Contact::After(outward).ground) * outward);
        given += springs.ContactLength(n) * share * std::abs(outward);
    }
    return wrong <= kSettledMismatch * given;
}

}  // namespace beam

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
/// After a damped state seemed settled but was not, it is tried again no sooner than this many solves later.
constexpr int kRetryInterval = 20;
/// The first rate of the implicit steps, times the largest displacement. Far into the damping, where many
/// nodes may be undecided, a tenth of the largest displacement switches a node fully. From a state that was
/// nearly settled, few nodes are left and the steps may be nearly as long as Newton's.
constexpr double kCautiousRate = 10, kBoldRate = 1e6;
constexpr double kMeasureTolerance = 1e-5;
constexpr double kSettledMismatch = 1e-3;
/// The largest change of a force, as a fraction of the largest of its kind, that a settled step may
/// see in a further solve with the contact that its displacements imply.
constexpr double kSettledChange = 1e-3;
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
        m_share = std::clamp(m_share * std::exp(sense * m_stride), Contact::kLeastShare, 1.0);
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
    m_refuted.reset();
    std::optional<Increment> switched = Switch(step, previous);
    if (switched && IsSettled(*switched)) {
        if (Reproduces(step, *switched)) return std::move(*switched);
        // Switching stops where a few nodes go to and fro; implicit steps let them rest on the ground.
        if (std::optional<Increment> finished = Finish(step, *switched, kBoldRate)) {
            return std::move(*finished);
        }
    }
    return Damp(step, previous);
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
    int nextTrial = 0;
    for (int solve = 1; solve <= kMostDampedSolves; ++solve) {
        Increment increment = Solve(step, stiffness);
        stiffness.members = step.membersAfter(increment);
        // A joint whose force is about zero may switch for ever, and to no effect.
        const bool waitForJoints = solve < kMostSwitchedSolves && JointsSwitch(increment.stiffness, stiffness);
        if (solve >= std::max(kFewestSolves, nextTrial) && !waitForJoints && IsSettled(increment)) {
            if (Reproduces(step, increment)) return increment;
            // Shares that have crept close to their state but not onto it: implicit steps take them there.
            if (std::optional<Increment> finished = Finish(step, increment, kBoldRate)) return std::move(*finished);
            nextTrial = solve + kRetryInterval;
        }
        if (solve >= kFirstAttempt && solve % kAttemptInterval == 0) {
            if (std::optional<Increment> finished = Finish(step, increment, kCautiousRate)) return std::move(*finished);
        }
        for (std::size_t n = 0; n < shares.size(); ++n) {
            stiffness.contact[n] = shares[n].Follow(m_structure.Springs().Outward(increment.displacements, n), solve);
        }
    }
    Fail("第 ", step.number, " 荷载步的地层弹簧迭代不收敛：衬砌与地层的接触状态无法确定，请检查荷载和地层弹簧参数");
}

/// Goes on from a switched or damped state with implicit steps. Gives nothing if they do not lead to rest.
std::optional<Increment> SpringIteration::Finish(const LoadStep& step, Increment increment, double firstRate) try {
    ImplicitContact implicit(m_structure, increment, firstRate);
    std::optional<std::vector<Contact>> contact = increment.stiffness.contact;
    for (Contact& node : *contact) {
        if (node.ground < 1e-4) node = {0, 0};
    }
    for (int solve = 1; contact && solve <= kMostImplicitSolves; ++solve) {
        increment = Solve(step, Held({std::move(*contact), step.membersAfter(increment)}));
        // Until the nodes that rest with a part of their springs lie on the ground, the steps have work to do.
        if (IsSettled(increment) && PartsLieOnGround(increment)) {
            if (Reproduces(step, increment)) return increment;
            // The implicit steps go on from the factors of this increment.
            increment = Solve(step, std::move(increment.stiffness));
        }
        contact = implicit.Next(increment);
    }
    return std::nullopt;
} catch (const SingularError&) {
    return std::nullopt;
}

/// The stiffness, with every released node at the least share where releasing them entirely would leave the
/// structure free to move, as a ring that rests on a single point is free to turn about it. What the finishing
/// steps and the reproduction test then measure is the contact, not a singular matrix. The switching keeps its
/// whole shares: a contact that lets go of the ring ends it, and the damping, whose shares never fall below the
/// least, takes the step over.
Stiffness SpringIteration::Held(Stiffness stiffness) const {
    if (m_structure.Holds(stiffness.contact)) return stiffness;
    for (std::size_t n = 0; n < stiffness.contact.size(); ++n) {
        Contact& node = stiffness.contact[n];
        if (m_structure.Springs().ContactLength(n) > 0 && node.IsReleased()) {
            node = {Contact::kLeastShare, Contact::kLeastShare};
        }
    }
    return stiffness;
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

/// Whether every node that holds a part of its springs lies on the ground, within rounding.
bool SpringIteration::PartsLieOnGround(const Increment& increment) const {
    const GroundSprings& springs = m_structure.Springs();
    const double rounding = kRounding * LargestTranslation(increment.displacements);
    for (std::size_t n = 0; n < increment.displacements.size(); ++n) {
        const Contact& contact = increment.stiffness.contact[n];
        const bool partial = !contact.IsReleased() && contact.ground < 1;
        if (partial && std::abs(springs.Outward(increment.displacements, n)) >= rounding) return false;
    }
    return true;
}

/// Whether the contact that the increment's displacements imply gives the same forces: a further solve
/// with it changes no end force by more than a small part of the largest of its kind. The weighted
/// mismatch alone cannot tell, since a tangential spring far stiffer than the normal one carries much
/// on a node whose normal displacement is small. A node that rests with a part of its springs must lie
/// on the ground, within rounding, and keeps that part.
bool SpringIteration::Reproduces(const LoadStep& step, const Increment& increment) try {
    const GroundSprings& springs = m_structure.Springs();
    const double rounding = kRounding * LargestTranslation(increment.displacements);
    Stiffness implied = increment.stiffness;
    for (std::size_t n = 0; n < implied.contact.size(); ++n) {
        const double outward = springs.Outward(increment.displacements, n);
        if (springs.ContactLength(n) > 0 && std::abs(outward) >= rounding) implied.contact[n] = Contact::After(outward);
    }
    implied = Held(std::move(implied));
    if (implied == increment.stiffness) return true;
    // The same stiffness gives the same displacements under the step's loads.
    if (m_refuted == increment.stiffness) return false;

    const NodeField again = m_structure.Solve(implied, step.loads, step.prescribedFraction);
    Vec3 largest, change;
    for (int e = 0; e < std::ssize(implied.members); ++e) {
        const Vec3 before = increment.stiffness.members[e] * m_structure.Deformation(e, increment.displacements);
        const Vec3 after = implied.members[e] * m_structure.Deformation(e, again);
        for (int i = 0; i < kFreedoms; ++i) {
            largest[i] = std::max(largest[i], std::abs(before[i]));
            change[i] = std::max(change[i], std::abs(after[i] - before[i]));
        }
    }
    for (int i = 0; i < kFreedoms; ++i) {
        if (change[i] > kSettledChange * largest[i]) {
            m_refuted = increment.stiffness;
            return false;
        }
    }
    return true;
} catch (const SingularError&) {
    return false;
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

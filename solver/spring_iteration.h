#pragma once

/// Finds where the lining presses against the ground during one load step.
///
/// The springs of a node depend on the sign of its outward displacement l, so the step is solved
/// again and again with the springs that the solve before it suggests. That usually comes to rest
/// in a few solves. It can also run in a cycle, because the tangential spring switches with a jump;
/// the contact is then found by small changes, which lets a node rest at l ≈ 0 with a part of its
/// springs.

#include <functional>
#include <optional>

#include "solver/structure.h"

namespace beam {

/// One load step, as the iteration sees it.
struct LoadStep {
    int number;
    NodeField loads;
    double prescribedFraction;
    /// The stiffness of every element, if the step came out as the given increment.
    std::function<std::vector<Mat3>(const Increment&)> membersAfter;
};

class SpringIteration {
public:
    explicit SpringIteration(Structure& structure) : m_structure(structure) {}

    /// An increment whose springs agree with its displacements, starting from the guess `previous`.
    /// Fails when there is none to be found.
    Increment Settle(const LoadStep& step, const Increment& previous);

private:
    class Measures;

    std::optional<Increment> Switch(const LoadStep& step, const Increment& previous);
    Increment Damp(const LoadStep& step, const Increment& previous);
    std::optional<Increment> Finish(const LoadStep& step, Increment increment, double firstRate);
    Stiffness Held(Stiffness stiffness) const;
    Increment Solve(const LoadStep& step, Stiffness stiffness);
    Stiffness StiffnessAfter(const LoadStep& step, const Increment& increment) const;
    bool JointsSwitch(const Stiffness& used, const Stiffness& next) const;
    bool IsSettled(const Increment& increment) const;
    bool PartsLieOnGround(const Increment& increment) const;
    bool Reproduces(const LoadStep& step, const Increment& increment);

    Structure& m_structure;
    double m_toleranceRatio = 0;
    std::optional<Stiffness> m_refuted;  ///< the last stiffness of this step whose contact its solve refuted
};

}  // namespace beam

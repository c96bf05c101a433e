#pragma once

#include <optional>
#include <vector>

#include "solver/structure.h"

namespace beam {

/// Moves the spring shares c of all undecided nodes together.
///
/// In stiff ground a ring may hang on the tangential springs of a few nodes that only just touch.
/// Their shares then depend so much on each other that changing each by its own outward displacement
/// l circles the answer for ever. This takes the implicit step δ = τ·l(c + δ) instead, linearised as
/// (1/τ − ∂l/∂c)·δ = l. The rate τ grows as the steps get small, which ends in Newton's method for
/// l = 0.
class ImplicitContact {
public:
    /// `start` gives the scale of the displacements: the rate starts at `firstRate` over the largest of them.
    ImplicitContact(Structure& structure, const Increment& start, double firstRate);

    /// The contact to try after `increment`, which must be the structure's last solve. Nothing when
    /// too many nodes are undecided for the step to be worth its cost.
    std::optional<std::vector<Contact>> Next(const Increment& increment);

private:
    Structure& m_structure;
    std::vector<Mat3> m_switchedStiffness;  ///< ∂K/∂c of each node
    double m_rate;                          ///< τ, 1/m
};

}  // namespace beam

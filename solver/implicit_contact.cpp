#include "solver/implicit_contact.h"

#include <algorithm>
#include <cmath>

namespace beam {
namespace {

constexpr std::size_t kMostUndecided = 100;
/// Changes of a share: the rate doubles below the first and halves above the second; the linearised
/// step is not trusted beyond the third.
constexpr double kSmallChange = 0.15, kLargeChange = 0.3, kLargestChange = 0.5;

/// Linear equations by rows, each with its right-hand side last.
using Equations = std::vector<std::vector<double>>;

/// Gaussian elimination with row pivoting.
std::vector<double> SolveDense(Equations rows) {
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto size = [i](const std::vector<double>& row) { return std::abs(row[i]); };
        std::swap(rows[i], *std::ranges::max_element(rows.begin() + i, rows.end(), {}, size));
        for (std::size_t r = i + 1; r < n; ++r) {
            const double factor = rows[r][i] / rows[i][i];
            for (std::size_t c = i; c <= n; ++c) rows[r][c] -= factor * rows[i][c];
        }
    }
    std::vector<double> solution(n);
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t c = i + 1; c < n; ++c) rows[i][n] -= rows[i][c] * solution[c];
        solution[i] = rows[i][n] / rows[i][i];
    }
    return solution;
}

/// The changes that solve `rows` while every share stays within 0 and 1. The share that would leave
/// first stops at its bound, and the others are solved for again.
std::vector<double> BoundedChanges(Equations rows, const std::vector<double>& shares) {
    std::vector<bool> stopped(shares.size());
    while (true) {
        const std::vector<double> changes = SolveDense(rows);
        std::optional<std::size_t> first;
        double reach = 1;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const double room = changes[i] > 0 ? 1 - shares[i] : shares[i];
            if (!stopped[i] && room < reach * std::abs(changes[i])) {
                reach = room / std::abs(changes[i]);
                first = i;
            }
        }
        if (!first) return changes;
        stopped[*first] = true;
        std::ranges::fill(rows[*first], 0.0);
        rows[*first][*first] = 1;
        rows[*first].back() = (changes[*first] > 0 ? 1 : 0) - shares[*first];
    }
}

}  // namespace

ImplicitContact::ImplicitContact(Structure& structure, const Increment& start, double firstRate)
    : m_structure(structure),
      m_switchedStiffness(start.displacements.size()),
      m_rate(firstRate / LargestTranslation(start.displacements)) {
    const Model& model = structure.GetModel();
    for (const double share : {0.0, 1.0}) {
        for (const NodeSpring& spring :
             structure.Springs().All(std::vector(start.displacements.size(), Contact{share, share}))) {
            const Element& element = model.mesh.elements[spring.element];
            const double sign = share == 1 ? 1 : -1;
            m_switchedStiffness[element.nodes[spring.end]] += sign * model.Weight(element) * spring.GlobalStiffness();
        }
    }
}

std::optional<std::vector<Contact>> ImplicitContact::Next(const Increment& increment) {
    const GroundSprings& springs = m_structure.Springs();
    const NodeField& u = increment.displacements;
    std::vector<Contact> contact = increment.stiffness.contact;
    std::vector<int> nodes;
    std::vector<double> shares;
    for (int n = 0; n < std::ssize(u); ++n) {
        // A node released to the least share is as decided as one released entirely.
        const double share = contact[n].IsReleased() ? 0 : contact[n].ground;
        if (springs.ContactLength(n) == 0 || share == Contact::After(springs.Outward(u, n)).ground) continue;
        nodes.push_back(n);
        shares.push_back(contact[n].ground);
    }
    if (nodes.empty() || nodes.size() > kMostUndecided) return std::nullopt;

    // From K·u = f: K·∂u/∂c = −∂K/∂c·u.
    Equations rows(nodes.size(), std::vector<double>(nodes.size() + 1));
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        NodeField loads(u.size());
        loads[nodes[j]] = m_switchedStiffness[nodes[j]] * u[nodes[j]];
        const NodeField response = m_structure.SolveAgain(loads, 0);
        for (std::size_t i = 0; i < nodes.size(); ++i) rows[i][j] = springs.Outward(response, nodes[i]);
        rows[j][j] += 1 / m_rate;
        rows[j].back() = springs.Outward(u, nodes[j]);
    }
    const std::vector<double> changes = BoundedChanges(std::move(rows), shares);

    double largest = 0;
    for (const double change : changes) {
        if (!std::isfinite(change)) return std::nullopt;
        largest = std::max(largest, std::abs(change));
    }
    const double cut = kLargestChange / std::max(largest, kLargestChange);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A share that was stopped at a bound must lie on it, not a rounding error beside it.
        double share = std::clamp(shares[i] + cut * changes[i], 0.0, 1.0);
        if (std::abs(share - std::round(share)) < 1e-12) share = std::round(share);
        contact[nodes[i]] = {share, share};
    }
    m_rate *= largest < kSmallChange ? 2 : largest > kLargeChange ? 0.5 : 1;
    return contact;
}

}  // namespace beam

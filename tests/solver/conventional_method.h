#pragma once

/// The conventional method for a homogeneous ring: its forces at the crown as closed forms, and at any section
/// by the force method on the half ring, for loads that the closed forms do not cover, such as water.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "solver/algebra.h"
#include "solver/beam.h"

struct ConventionalRing {
    double radius;             ///< R of the centre line, m
    double bendingStiffness;   ///< η·EI, kN·m²
    double momentIncrease;     ///< ζ
    double ground;             ///< k, kN/m³
    double top = 0, side = 0;  ///< p from above with an equal reaction below, q from both sides, kPa
    double weight = 0;         ///< g, the lining's weight per area of its centre line, kPa
};

struct CrownForces {
    double moment, thrust;  ///< kN·m and kN per metre of ring; the moment stretches the inner face
};

/// The peak k·δ of the triangular side reaction: the springline's outward movement δ follows from the loads
/// resisted by the triangle itself, and the ground gives nothing where the ring moves inwards:
///   k·δ = max(0, k·(2p − 2q + π·g)·R⁴ / (24·(η·EI + 0.0454·k·R⁴))).
inline double ConventionalSideReaction(const ConventionalRing& ring) {
    const double r4 = std::pow(ring.radius, 4), k = ring.ground;
    return std::max(0.0, k * (2 * ring.top - 2 * ring.side + std::numbers::pi * ring.weight) * r4 /
                             (24 * (ring.bendingStiffness + 0.0454 * k * r4)));
}

/// Sums the closed forms of the force method on the ring, each at the crown (θ = 0):
///   p on the top and an equal reaction below:   M = p·R²/4,              N = 0
///   q on both sides:                            M = −q·R²/4,             N = q·R
///   g round the ring, π·g on the lower half:    M = (3π/8 − 5/6)·g·R²,   N = −g·R/6
///   k·δ as a triangle over 45° … 135°:          M = (0.2346 − 0.3536)·k·δ·R²,   N = 0.3536·k·δ·R
/// The moment is then raised by ζ for what the joints shed into the segments: M·(1 + ζ).
inline CrownForces ConventionalCrown(const ConventionalRing& ring) {
    const double r = ring.radius, r2 = r * r;
    const double p = ring.top, q = ring.side, g = ring.weight, sideReaction = ConventionalSideReaction(ring);
    const double moment =
        r2 * ((p - q) / 4 + g * (3 * std::numbers::pi / 8 - 5.0 / 6) + sideReaction * (0.2346 - 0.3536));
    return {(1 + ring.momentIncrease) * moment, r * (q - g / 6 + 0.3536 * sideReaction)};
}

/// A pressure on a straight piece of the ring, varying linearly from one end to the other: `normal` to the left
/// of the direction from `from` to `to`, `along` that direction, kPa. Points are relative to the ring's centre.
struct ChordPressure {
    beam::Vec2 from, to;
    double normalFrom = 0, normalTo = 0, alongFrom = 0, alongTo = 0;
};

/// The conventional method, by the force method on the half ring. The loads are those of the closed forms above,
/// the chord pressures, and the ground's reaction to their net downward resultant W: a uniform W/(2R) on the
/// horizontal projection of the lower half. Where p + π·g + W/(2R) < 0 the ground pulls nothing from below: the
/// lower half gets none of these three, and the upper half −(p + π·g + W/(2R)) from above, on top of p.
///
/// The loads are taken symmetric about the vertical axis (a chord pressure on the left counts half, mirrored
/// onto the right). Cut at the crown, where the shear vanishes, the right half is held at the invert, which
/// symmetry keeps from turning and moving sideways. The crown's moment X1 and thrust X2 are those that leave it
/// likewise, bending alone: with y = R·(1 − cos θ) and M = X1 + X2·y + M₀(θ),
///   ∫ M dθ = 0 and ∫ M·y dθ = 0 over 0 … π,
/// where M₀ is the moment of the loads between the crown and the section θ, and ∫dθ = π, ∫y dθ = π·R,
/// ∫y² dθ = 3π·R²/2. Loads and integrals are sums over fine pieces.
class ConventionalHalfRing {
public:
    ConventionalHalfRing(const ConventionalRing& ring, const std::vector<ChordPressure>& pressures)
        : m_radius(ring.radius), m_increase(1 + ring.momentIncrease) {
        using std::numbers::pi;
        const double r = ring.radius;
        for (const ChordPressure& chord : pressures) AddChord(chord);
        for (const Load& load : m_loads) downward -= 2 * load.force.y;

        sideReaction = ConventionalSideReaction(ring);
        groundBelow = ring.top + pi * ring.weight + downward / (2 * r);
        const bool lifts = groundBelow < 0;
        const double reach = r * std::sin(pi / 4);
        constexpr int pieces = 4000;
        for (int i = 0; i < pieces; ++i) {
            const double angle = (i + 0.5) * pi / pieces, step = pi / pieces;
            const beam::Vec2 at{r * std::sin(angle), r * std::cos(angle)};
            const double across = r * std::abs(std::cos(angle)) * step, height = r * std::sin(angle) * step;
            const double triangle = sideReaction * std::max(0.0, 1 - std::abs(at.y) / reach);
            beam::Vec2 force{-(ring.side + triangle) * height, -ring.weight * r * step};
            if (at.y > 0) force.y -= (ring.top + (lifts ? -groundBelow : 0)) * across;
            if (at.y < 0 && !lifts) force.y += groundBelow * across;
            m_loads.push_back({angle, at, force});
        }

        std::ranges::sort(m_loads, {}, &Load::angle);
        Load sum{};
        for (const Load& load : m_loads) {
            m_sums.push_back(sum);
            sum.force = sum.force + load.force;
            sum.angle += load.at.x * load.force.y - load.at.y * load.force.x;  // the moment about the centre
        }
        m_sums.push_back(sum);

        double moment = 0, momentTimesY = 0;
        constexpr int kSteps = 20000;
        for (int i = 0; i < kSteps; ++i) {
            const double angle = (i + 0.5) * pi / kSteps, y = r * (1 - std::cos(angle));
            moment += LoadMoment(angle) * pi / kSteps;
            momentTimesY += LoadMoment(angle) * y * pi / kSteps;
        }
        const double a11 = pi, a12 = pi * r, a22 = 1.5 * pi * r * r, det = a11 * a22 - a12 * a12;
        m_crownMoment = (a12 * momentTimesY - a22 * moment) / det;
        m_crownThrust = (a12 * moment - a11 * momentTimesY) / det;
    }

    /// At `angle` from the crown, either way round: the moment raised by ζ, and the thrust along the tangent.
    CrownForces At(double angle) const {
        const beam::Vec2 loads = Sum(angle).force;
        const double moment = m_crownMoment + m_crownThrust * m_radius * (1 - std::cos(angle)) + LoadMoment(angle);
        return {m_increase * moment, (m_crownThrust + loads.x) * std::cos(angle) - loads.y * std::sin(angle)};
    }

    double downward = 0;      ///< W, kN per metre
    double sideReaction = 0;  ///< k·δ, kPa
    double groundBelow = 0;   ///< p + π·g + W/(2R), kPa

private:
    struct Load {
        double angle;  ///< from the crown; for a sum, the moment about the centre
        beam::Vec2 at, force;
    };

    void AddChord(const ChordPressure& chord) {
        constexpr int kPieces = 40;
        const beam::Vec2 run = chord.to - chord.from;
        const beam::Vec2 along = beam::Unit(run), normal = beam::TurnedLeft(along);
        for (int i = 0; i < kPieces; ++i) {
            const double s = (i + 0.5) / kPieces;
            const double n = chord.normalFrom + (chord.normalTo - chord.normalFrom) * s;
            const double t = chord.alongFrom + (chord.alongTo - chord.alongFrom) * s;
            const beam::Vec2 at = chord.from + s * run, force = beam::Length(run) / kPieces * (n * normal + t * along);
            // Its share of the symmetric load on the right half: half of itself, or of its mirror image.
            const double side = at.x < 0 ? -1 : 1;
            m_loads.push_back(
                {std::atan2(std::abs(at.x), at.y), {side * at.x, at.y}, 0.5 * beam::Vec2{side * force.x, force.y}});
        }
    }

    /// The loads between the crown and `angle`: their resultant, and their moment about the centre.
    const Load& Sum(double angle) const {
        const auto after = std::ranges::lower_bound(m_loads, std::abs(angle), {}, &Load::angle);
        return m_sums[after - m_loads.begin()];
    }

    /// M₀: the moment at the section `angle` of the loads between it and the crown, stretching the inner face.
    double LoadMoment(double angle) const {
        const Load& sum = Sum(angle);
        const beam::Vec2 section{m_radius * std::sin(std::abs(angle)), m_radius * std::cos(angle)};
        return -(sum.angle - (section.x * sum.force.y - section.y * sum.force.x));
    }

    double m_radius, m_increase;
    std::vector<Load> m_loads, m_sums;
    double m_crownMoment = 0, m_crownThrust = 0;
};

/// The distributed forces that the solver read in its last run, about the centre of its first curve.
inline std::vector<ChordPressure> DistributedForcesOfTheRun() {
    const beam::ResultsBlock& read = beam::resultsBlock;
    const auto at = [&](int node) {
        return beam::Vec2{beam::meshBlock.XY[0][node - 1] - beam::curvesBlock.CUR[1][0],
                          beam::meshBlock.XY[1][node - 1] - beam::curvesBlock.CUR[2][0]};
    };
    std::vector<ChordPressure> pressures;
    for (int k = 0; k < read.NDF; ++k) {
        pressures.push_back(
            {at(read.DFN1[k]), at(read.DFN2[k]), read.DFV[0][k], read.DFV[3][k], read.DFV[1][k], read.DFV[4][k]});
    }
    return pressures;
}

/// What the elements of the last run take from a node, in x and y: the load on it plus what holds it there.
inline beam::Vec2 TakenFromNode(int node) {
    const beam::ResultsBlock& results = beam::resultsBlock;
    beam::Vec2 taken;
    for (int e = 0; e < beam::countsBlock.NNEL; ++e) {
        const int ends[] = {beam::meshBlock.NODI[e], beam::meshBlock.NODJ[e]};
        const beam::Vec2 along =
            beam::Unit(beam::Vec2{beam::meshBlock.XY[0][ends[1] - 1], beam::meshBlock.XY[1][ends[1] - 1]} -
                       beam::Vec2{beam::meshBlock.XY[0][ends[0] - 1], beam::meshBlock.XY[1][ends[0] - 1]});
        for (const int end : {0, 1}) {
            if (ends[end] != node) continue;
            taken = taken + results.FE[3 * end][e] * along + results.FE[3 * end + 1][e] * beam::TurnedLeft(along);
        }
    }
    return taken;
}

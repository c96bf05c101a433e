// Each face that may crush bounds the loads that the section carries by a curve of states, one for each depth x of
// the compression block. Along it N is piecewise linear in x and M piecewise quadratic: the pieces end where the
// block fills the section and where a layer of steel starts or stops yielding. The two curves meet where all steel
// yields in tension (x = 0) and where all of the section is crushed, and close the set of loads that it carries.
// A load grown in proportion leaves that set where its line crosses a curve, which is a root of a quadratic on
// some piece.
#include "module/design/section_capacity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

/// The relative depth at which the stress in a layer of steel passes through zero.
constexpr double kXiNeutral = 0.8;

/// mm.
constexpr double kLeastDepth = 1e-9;

struct Layer {
    double depth;  ///< from the crushed face
    double area;
};

/// The section seen from the face that crushes.
class CrushedFace {
public:
    CrushedFace(const SectionStrength& strength, bool faceOfAs)
        : m_strength(strength),
          m_sign(faceOfAs ? -1 : 1),
          m_layers{{{faceOfAs ? strength.section.a : strength.section.h - strength.section.a, strength.steel.As},
                    {faceOfAs ? strength.section.h - strength.section.a2 : strength.section.a2, strength.steel.As2}}} {}

    /// The layer that lies farther from the crushed face.
    const Layer& Far() const { return m_layers[0].depth >= m_layers[1].depth ? m_layers[0] : m_layers[1]; }

    /// Positive in tension.
    double Stress(const Layer& layer, double x) const {
        const SectionStrength& s = m_strength;
        // A layer on the face itself is crushed as soon as the block has any depth.
        const double depth = std::max(layer.depth, kLeastDepth);
        return std::clamp(s.fy * (kXiNeutral - x / depth) / (kXiNeutral - s.xiB), -s.fy2, s.fy);
    }

    /// The load that the section carries when its block is x deep, in the signs of `SectionLoad`.
    SectionLoad At(double x) const {
        const double h = m_strength.section.h;
        const double block = std::min(x, h);
        const double concrete = m_strength.fc * m_strength.section.b * block;
        SectionLoad load{concrete, concrete * (h - block) / 2};
        for (const Layer& layer : m_layers) {
            const double force = Stress(layer, x) * layer.area;
            load.N -= force;
            load.M += force * (layer.depth - h / 2);
        }
        return {load.N, m_sign * load.M};
    }

    /// The depths at which a piece of the curve ends, from 0 to the one beyond which nothing changes.
    std::array<double, 6> Ends() const {
        const double xiB = m_strength.xiB;
        // x/d at which a layer yields in compression.
        const double crushed = kXiNeutral + m_strength.fy2 * (kXiNeutral - xiB) / m_strength.fy;
        std::array ends{0.0,
                        m_strength.section.h,
                        xiB * m_layers[0].depth,
                        xiB * m_layers[1].depth,
                        crushed * m_layers[0].depth,
                        crushed * m_layers[1].depth};
        std::ranges::sort(ends);
        return ends;
    }

private:
    const SectionStrength& m_strength;
    double m_sign;
    std::array<Layer, 2> m_layers;
};

/// The roots in [0, 1] of c0 + c1·t + c2·t².
std::array<double, 2> RootsInUnit(double c0, double c1, double c2) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const double scale = std::abs(c0) + std::abs(c1) + std::abs(c2);
    std::array roots{kNone, kNone};
    if (scale == 0) return roots;
    if (std::abs(c2) <= 1e-12 * scale) {
        if (c1 != 0) roots[0] = -c0 / c1;
    } else {
        const double discriminant = c1 * c1 - 4 * c2 * c0;
        if (discriminant < 0) return roots;
        // The form that does not cancel.
        const double q = -(c1 + std::copysign(std::sqrt(discriminant), c1)) / 2;
        roots = {q / c2, q != 0 ? c0 / q : kNone};
    }
    for (double& root : roots) root = root >= -1e-12 && root <= 1 + 1e-12 ? std::clamp(root, 0.0, 1.0) : kNone;
    return roots;
}

}  // namespace

SectionFailure FindFailure(const SectionStrength& strength, SectionLoad load) {
    SectionFailure failure{std::numeric_limits<double>::infinity()};
    const double size = load.N * load.N + load.M * load.M;
    if (size == 0) return failure;

    // Where a state lies off the line of the load; zero on it.
    const auto offLine = [&](SectionLoad state) { return load.N * state.M - load.M * state.N; };
    const auto consider = [&](const CrushedFace& face, double x, bool faceOfAs) {
        const SectionLoad state = face.At(x);
        const double share = (state.N * load.N + state.M * load.M) / size;
        if (share > 0 && share < failure.share) {
            failure = {share, faceOfAs, face.Stress(face.Far(), x) >= strength.fy};
        }
    };
    for (const bool faceOfAs : {false, true}) {
        const CrushedFace face(strength, faceOfAs);
        const std::array ends = face.Ends();
        for (std::size_t piece = 0; piece + 1 < ends.size(); ++piece) {
            const double x0 = ends[piece];
            const double length = ends[piece + 1] - x0;
            const double g0 = offLine(face.At(x0));
            const double gMid = offLine(face.At(x0 + length / 2));
            const double g1 = offLine(face.At(x0 + length));
            for (const double t : RootsInUnit(g0, 4 * gMid - 3 * g0 - g1, 2 * (g0 + g1) - 4 * gMid)) {
                if (!std::isnan(t)) consider(face, x0 + t * length, faceOfAs);
            }
        }
        // The curves meet where all steel yields in tension and where all of the section is crushed. A load on the
        // line of either point may cross there between the two curves, where rounding hides the root from both.
        for (const double x : {ends.front(), ends.back()}) {
            const SectionLoad state = face.At(x);
            if (std::abs(offLine(state)) <= 1e-12 * std::sqrt(size * (state.N * state.N + state.M * state.M))) {
                consider(face, x, faceOfAs);
            }
        }
    }
    // No crossing: the load points out of the section at once, as tension where there is no steel.
    if (std::isinf(failure.share)) failure.share = 0;
    return failure;
}

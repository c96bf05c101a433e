// The concrete carries a uniform stress fc over the depth x from the compressed face, and no tension. With e and e'
// the distances of the force from the tension and the compression steel, a section in compression is in equilibrium
// when
//
//     Nd   = fc·b·x + fy'·As' − σs·As
//     Nd·e = fc·b·x·(h0 − x/2) + fy'·As'·zs
//
// The tension steel yields, σs = fy, while x ≤ ξb·h0; beyond that σs = fy·(0.8 − x/h0)/(0.8 − ξb). The compression
// steel yields only when x ≥ 2a'; short of that, moments are taken about it and the concrete is left out.
#include "module/design/strength_design.h"

#include <algorithm>
#include <cmath>

#include "module/design/section_capacity.h"
#include "platform/host/drawing/geometry.h"

namespace {

/// The relative depth at which the stress in the tension steel passes through zero.
constexpr double kXiNeutral = 0.8;

/// An eccentricity beyond this share of h0 is taken to be large.
constexpr double kLargeEccentricity = 0.3;

Reinforcement BothFaces(double area) { return {{area, area}}; }

/// e0 of a compressive force below the critical load: amplified for slenderness, and at least the least
/// eccentricity.
double CompressionEccentricity(const DesignBasis& basis) {
    const double eta = basis.criticalLoad ? 1 / (1 - basis.Nd / *basis.criticalLoad) : 1;
    return std::max(eta * basis.Md / basis.Nd, basis.leastEccentricity);
}

/// The structural cases. It takes its symbols from its bases, so that the formulas read as they are printed.
class Designer : DesignBasis, Rectangle {
public:
    explicit Designer(const DesignBasis& basis) : DesignBasis(basis), Rectangle(basis.section) {}

    Reinforcement Design() const {
        if (std::abs(Nd) < g_zero) return IsSymmetric() ? SymmetricBending() : Bending();
        if (Nd < 0) return Tension(-Nd, Md / -Nd);

        if (criticalLoad && Nd >= *criticalLoad) return kNoDesign;
        if (Md < g_zero) return AxialCompression();
        const double e0 = CompressionEccentricity(*this);
        const Lever lever{e0 + h / 2 - a, e0 - h / 2 + a2};
        const bool large = e0 > kLargeEccentricity * h0;
        if (!IsSymmetric()) return large ? LargeEccentricCompression(lever) : SmallEccentricCompression(lever);
        return large && Nd / ConcreteForce(h0) - xiB <= g_zero ? SymmetricLargeEccentricCompression(lever)
                                                               : SymmetricSmallEccentricCompression(lever);
    }

private:
    /// The distances of a compressive force from the two layers of steel.
    struct Lever {
        double e;
        double e2;  ///< negative when the force lies between them
    };

    bool IsSymmetric() const { return layout != Layout::kAsymmetric; }
    double BalancedDepth() const { return xiB * h0; }
    double ConcreteForce(double x) const { return fc * b * x; }
    /// About the tension steel.
    double ConcreteMoment(double x) const { return ConcreteForce(x) * (h0 - x / 2); }
    /// The inverse of `ConcreteMoment`.
    double DepthFor(double moment) const { return h0 - std::sqrt(h0 * h0 - 2 * moment / (fc * b)); }

    /// The compression steel that takes what a zone of depth x leaves of a moment about the tension steel.
    double CompressionSteel(double moment, double x) const { return (moment - ConcreteMoment(x)) / (fy2 * zs); }
    /// The yielding tension steel that balances the axial forces.
    double TensionSteel(double x, double As2) const { return (ConcreteForce(x) + fy2 * As2 - Nd) / fy; }

    /// The steel that keeps the far face from being crushed when the whole section is compressed. The smaller the
    /// eccentricity the worse, so it is not raised for slenderness.
    double FarFaceSteel() const { return ((h / 2 - a2 - Md / Nd) * Nd - (h / 2 - a2) * ConcreteForce(h)) / (fy2 * zs); }

    SteelAreas AtLeastMinimum(double As, double As2) const {
        return {std::max(As, minimum.As), std::max(As2, minimum.As2)};
    }

    Reinforcement Bending() const {
        if (Md / (fc * b * h0 * h0) < g_zero) return {{}, Verdict::kNotApplicable, Verdict::kNotApplicable};
        if (Md <= ConcreteMoment(BalancedDepth())) {
            return {{std::max(TensionSteel(DepthFor(Md), 0), minimum.As), 0}, Verdict::kMet, Verdict::kNotApplicable};
        }
        const double As2 = (Md - ConcreteMoment(BalancedDepth())) / (fy * zs);
        return {AtLeastMinimum(TensionSteel(BalancedDepth(), As2), As2)};
    }

    Reinforcement SymmetricBending() const {
        if (Md <= g_zero) return {{}, Verdict::kNotApplicable, Verdict::kNotApplicable};
        const bool single = Md <= ConcreteMoment(BalancedDepth());
        const double As2 = single ? 0 : CompressionSteel(Md, BalancedDepth());
        const double As = TensionSteel(single ? DepthFor(Md) : BalancedDepth(), As2);
        return BothFaces(std::max({As, As2, minimum.As, minimum.As2}));
    }

    /// With unequal covers the layer nearer the axis takes more than half of the steel's force.
    Reinforcement AxialCompression() const {
        if (!(phi > 0)) return kNoDesign;
        const double total = (Nd / phi - fcAxial * b * h) / fy2;
        return BothFaces(std::max(total * (h / 2 - std::min(a, a2)) / zs, minimum.As2 / 2));
    }

    /// A force outside the section's core, with `moment` about the tension steel and `moment2` about the compression
    /// steel. The least steel in all comes from using the whole balanced zone.
    SteelAreas YieldingTensionSteel(double moment, double moment2) const {
        const double As2 = CompressionSteel(moment, BalancedDepth());
        if (As2 >= minimum.As2) return AtLeastMinimum(TensionSteel(BalancedDepth(), As2), As2);
        const double x = DepthFor(moment - fy2 * minimum.As2 * zs);
        return AtLeastMinimum(x < 2 * a2 ? moment2 / (fy2 * zs) : TensionSteel(x, minimum.As2), minimum.As2);
    }

    Reinforcement LargeEccentricCompression(Lever lever) const {
        const SteelAreas areas = YieldingTensionSteel(Nd * lever.e, Nd * lever.e2);
        return {{std::max(areas.As, FarFaceSteel()), areas.As2}};
    }

    /// The tension steel is chosen first; moments about the compression steel then give the depth.
    Reinforcement SmallEccentricCompression(Lever lever) const {
        const double As = std::max(FarFaceSteel(), minimum.As);
        const double steelMoment = fy * As * zs / (kXiNeutral - xiB);
        const double A = fc * b / 2;
        const double B = steelMoment / h0 - fc * b * a2;
        const double C = Nd * lever.e2 - kXiNeutral * steelMoment;
        const double x = (std::sqrt(std::max(B * B - 4 * A * C, 0.0)) - B) / (2 * A);
        if (x <= BalancedDepth()) return LargeEccentricCompression(lever);
        return {AtLeastMinimum(As, CompressionSteel(Nd * lever.e, std::min(x, h0 - a)))};
    }

    /// Both layers yield and cancel, so the concrete alone balances the force.
    Reinforcement SymmetricLargeEccentricCompression(Lever lever) const {
        const double x = Nd / (fc * b);
        if (x < 2 * a2) return BothFaces(std::max({Nd * lever.e2 / (fy * zs), minimum.As, minimum.As2}));
        return BothFaces(std::max(CompressionSteel(Nd * lever.e, x), minimum.As2));
    }

    /// The depth is a root of a cubic, which the codes approximate by taking ξ·(1 − ξ/2) as 0.45.
    Reinforcement SymmetricSmallEccentricCompression(Lever lever) const {
        const double steelForce = (Nd * lever.e - 0.45 * ConcreteForce(h0) * h0) / ((kXiNeutral - xiB) * zs);
        const double xi = xiB + (Nd - ConcreteForce(BalancedDepth())) / (steelForce + ConcreteForce(h0));
        const double area = CompressionSteel(Nd * lever.e, std::clamp(xi, xiB, 1.1) * h0);
        return BothFaces(std::max({area, a > a2 ? FarFaceSteel() : 0, minimum.As, minimum.As2}));
    }

    Reinforcement Tension(double Nt, double e0) const {
        const double moment = Nt * (e0 - h / 2 + a);
        const double moment2 = Nt * (e0 + h / 2 - a2);
        const bool large = e0 > zs / 2;
        const double fyTie = large ? fy : std::min(fy, fyTieLimit);
        // Positive when the force lies between the layers, so that the "compression" steel is in tension too.
        const double farTie = -moment / (fyTie * zs);

        if (IsSymmetric()) return BothFaces(std::max({moment2 / ((large ? fy2 : fyTie) * zs), farTie, minimum.As}));
        const SteelAreas areas = large ? YieldingTensionSteel(moment, moment2)
                                       : AtLeastMinimum(moment2 / (fyTie * zs), -moment / (fy2 * zs));
        return {{areas.As, std::max(areas.As2, farTie)}};
    }
};

/// Formula steel that carries this share of its load stands as it is.
constexpr double kShareKept = 0.97;

/// The most steel that a raise puts on a face, as a share of b·h0.
constexpr double kMostRaisedRatio = 0.05;

/// Adds steel to a design whose formulas leave the section short of its load, until it carries all of it. The far
/// face's steel grows while it yields in tension at failure, then that of the crushed face; where one face alone
/// cannot reach the load, both grow alike.
class SteelRaise {
public:
    explicit SteelRaise(const DesignBasis& basis)
        : m_basis(basis), m_load(LoadAsTaken(basis)), m_most(kMostRaisedRatio * basis.section.b * basis.section.h0) {}

    SectionFailure Failure(SteelAreas steel) const {
        const double fy = IsTie() ? std::min(m_basis.fy, m_basis.fyTieLimit) : m_basis.fy;
        return FindFailure({m_basis.section, steel, m_basis.fc, fy, m_basis.fy2, m_basis.xiB}, m_load);
    }

    /// Nothing when 5 % of b·h0 on each face does not carry the load.
    std::optional<SteelAreas> Raise(SteelAreas formula) const {
        if (m_basis.layout != Layout::kAsymmetric) return LeastCarrying(formula, {true, true});
        SteelAreas steel = formula;
        for (int phase = 0; phase < 2; ++phase) {
            const SectionFailure failure = Failure(steel);
            if (failure.share >= 1) return steel;
            // The steel of As lies far from the crushed face unless that face is its own.
            const bool raisesAs = failure.farSteelYields != failure.crushesFaceOfAs;
            const std::optional<SteelAreas> raised =
                LeastCarrying(steel, {raisesAs, !raisesAs}, failure.farSteelYields);
            if (!raised) break;
            steel = *raised;
        }
        return Failure(steel).share >= 1 ? steel : LeastCarrying(steel, {true, true});
    }

private:
    struct Faces {
        bool As;
        bool As2;
    };

    /// A tie whose force lies between the layers of steel, in which the codes limit the steel's strength.
    bool IsTie() const { return m_basis.Nd <= -g_zero && m_basis.Md / -m_basis.Nd <= m_basis.section.zs / 2; }

    /// The forces as the formulas take them.
    static SectionLoad LoadAsTaken(const DesignBasis& basis) {
        if (basis.Nd < g_zero || basis.Md < g_zero) return {basis.Nd, basis.Md};
        return {basis.Nd, basis.Nd * CompressionEccentricity(basis)};
    }

    /// The least equal addition to the chosen faces, none of them beyond the most, with which the section carries
    /// the load; with `whileYielding`, also the least with which the far steel no longer yields at failure.
    std::optional<SteelAreas> LeastCarrying(SteelAreas steel, Faces faces, bool whileYielding = false) const {
        const auto grown = [&](double added) {
            const auto grow = [&](double area, bool chosen) {
                return chosen && area < m_most ? std::min(area + added, m_most) : area;
            };
            return SteelAreas{grow(steel.As, faces.As), grow(steel.As2, faces.As2)};
        };
        const auto enough = [&](double added) {
            const SectionFailure failure = Failure(grown(added));
            return failure.share >= 1 || (whileYielding && !failure.farSteelYields);
        };
        double low = 0;
        double high = m_most - std::min(faces.As ? steel.As : m_most, faces.As2 ? steel.As2 : m_most);
        if (!(high > 0) || !enough(high)) return std::nullopt;
        for (int step = 0; step < 50; ++step) (enough((low + high) / 2) ? high : low) = (low + high) / 2;
        return grown(high);
    }

    const DesignBasis& m_basis;
    SectionLoad m_load;
    double m_most;
};

}  // namespace

Reinforcement DesignByFormula(const DesignBasis& basis) {
    if (!std::isfinite(basis.Nd) || !std::isfinite(basis.Md) || !(basis.section.b > 0)) return kNoDesign;
    const Reinforcement design = Designer(basis).Design();
    return std::isfinite(design.areas.As + design.areas.As2) ? design : kNoDesign;
}

Reinforcement DesignReinforcement(const DesignBasis& basis) {
    const Reinforcement formula = DesignByFormula(basis);
    if (formula.tension != Verdict::kMet) return formula;

    const SteelRaise raise(basis);
    if (raise.Failure(formula.areas).share >= kShareKept) return formula;
    const std::optional<SteelAreas> raised = raise.Raise(formula.areas);
    if (!raised) return kNoDesign;
    const Verdict compression = raised->As2 > 0 ? Verdict::kMet : formula.compression;
    return {*raised, Verdict::kMet, compression, true};
}

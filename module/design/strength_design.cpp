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

#include "platform/host/drawing/geometry.h"

namespace {

/// The relative depth at which the stress in the tension steel passes through zero.
constexpr double kXiNeutral = 0.8;

/// An eccentricity beyond this share of h0 is taken to be large.
constexpr double kLargeEccentricity = 0.3;

Reinforcement BothFaces(double area) { return {{area, area}}; }

/// The structural cases. It takes its symbols from its bases, so that the formulas read as they are printed.
class Designer : DesignBasis, Rectangle {
public:
    explicit Designer(const DesignBasis& basis) : DesignBasis(basis), Rectangle(basis.section) {}

    Reinforcement Design() const {
        if (std::abs(Nd) < g_zero) return IsSymmetric() ? SymmetricBending() : Bending();
        if (Nd < 0) return Tension(-Nd, Md / -Nd);

        if (criticalLoad && Nd >= *criticalLoad) return kNoDesign;
        if (Md < g_zero) return AxialCompression();
        const double eta = criticalLoad ? 1 / (1 - Nd / *criticalLoad) : 1;
        const double e0 = std::max(eta * Md / Nd, leastEccentricity);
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

}  // namespace

Reinforcement DesignReinforcement(const DesignBasis& basis) {
    if (!std::isfinite(basis.Nd) || !std::isfinite(basis.Md) || !(basis.section.b > 0)) return kNoDesign;
    const Reinforcement design = Designer(basis).Design();
    return std::isfinite(design.areas.As + design.areas.As2) ? design : kNoDesign;
}

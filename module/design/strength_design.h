// The strength design of a rectangular section: one decision tree for both codes. Units are N and mm.
#pragma once

#include <optional>

#include "module/design/rectangle.h"

/// The factored forces, and the strengths and limits that a code sets.
struct DesignBasis {
    Rectangle section;
    Layout layout = Layout::kSymmetric;

    double Nd = 0;  ///< positive in compression
    double Md = 0;  ///< magnitude

    double fc = 0;          ///< concrete in a compression zone
    double fcAxial = 0;     ///< concrete in axial compression
    double fy = 0;          ///< steel in tension
    double fyTieLimit = 0;  ///< the most that counts of `fy` when the whole section is in tension
    double fy2 = 0;         ///< steel in compression
    double xiB = 0;         ///< ξb, the relative depth of the compression zone at balanced failure
    double phi = 1;         ///< φ, the buckling coefficient in axial compression

    /// Slenderness makes the eccentricity of a compressive force max(η·Md/Nd, leastEccentricity), with
    /// η = 1/(1 − Nd/criticalLoad).
    double leastEccentricity = 0;
    std::optional<double> criticalLoad;

    SteelAreas minimum;
};

struct Reinforcement {
    SteelAreas areas;
    Verdict tension = Verdict::kMet;
    Verdict compression = Verdict::kMet;
    bool raised = false;  ///< more steel than the formulas give, so that the section carries its load
};

/// What a section gets that no steel can help.
inline constexpr Reinforcement kNoDesign{{}, Verdict::kNotMet, Verdict::kNotMet};

/// The steel that the code's formulas give; `kNoDesign` for a member that buckles, and for areas that are not finite.
Reinforcement DesignByFormula(const DesignBasis& basis);

/// The formulas' steel, checked by the equilibrium of the section under the load as the formulas take it. Steel
/// that carries less than 97 % of the load is raised until it carries all of it, with at most 5 % of b·h0 on a face;
/// where even that falls short, `kNoDesign`.
Reinforcement DesignReinforcement(const DesignBasis& basis);

// What a design code is asked about a rectangular section, and what it answers.
#pragma once

/// Forces as the analysis gives them, before the code's own factor.
struct SectionForces {
    double M = 0;  ///< kN·m, of either sign
    double N = 0;  ///< kN, positive in compression

    friend bool operator==(const SectionForces&, const SectionForces&) = default;
};

/// In m.
struct SectionSize {
    double b = 1.0;
    double h = 0.3;

    friend bool operator==(const SectionSize&, const SectionSize&) = default;
};

/// From each face to the centre of its steel, in m.
struct Covers {
    double a = 0.035;   ///< tension side
    double a2 = 0.035;  ///< compression side, a'
};

/// In mm².
struct SteelAreas {
    double As = 0;   ///< tension side
    double As2 = 0;  ///< compression side, As'
};

/// The least steel, in percent of b·h0.
struct MinRatios {
    double compression = 0;
    double tension = 0;
};

enum class Layout { kSymmetric = 0, kAsymmetric = 1 };

enum class Verdict { kMet = 0, kNotMet = 1, kNotApplicable = 2 };

/// A reinforcement design. When its verdicts are `kNotMet`, no steel makes the section carry its load, and the areas
/// are 0: they must not be shown as a design.
struct PeijinResult {
    double As = 0;  ///< mm²
    double As2 = 0;
    double ratio2 = 0.3;  ///< ρ', and the others, in percent of b·h0
    double ratio = 0.2;
    double ratioMin2 = 0.2;
    double ratioMin = 0.15;
    Verdict status2 = Verdict::kNotApplicable;  ///< of the compression steel
    Verdict status = Verdict::kNotApplicable;   ///< of the tension steel
    /// The formulas' steel left the section short of its load, and the areas were raised until it carried it.
    bool raised = false;

    SteelAreas Areas() const { return {As, As2}; }
};

/// What follows the areas of a design whose steel was raised, and the note that says why they differ from the
/// formulas'.
inline constexpr const char* kRaisedMark = "*";
inline constexpr const char* kRaisedNote = "* 按截面平衡校核增配钢筋。";

/// The two sides of the crack-resistance inequality, in kN, or in kN·m for pure bending.
struct CrackResistResult {
    bool met = true;
    double resistance = 0;  ///< negative when the whole section is compressed
    double load = 0;
    double factor = 1;  ///< by which the load was multiplied: Kf or γd
};

/// In mm.
struct CrackWidthResult {
    bool met = true;
    double width = 0;
    double allowedWidth = 0.2;  ///< the limit that the verdict used
};

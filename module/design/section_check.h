#pragma once

#include "module/design/section.h"

class CDesignCode;

/// All that a code says about one section under one pair of forces: its steel, and the crack checks with that steel.
struct SectionCheck {
    SectionCheck() = default;
    /// The section must fit the code's covers. Without forces it gets no steel, and has no cracks.
    SectionCheck(const CDesignCode& code, SectionForces forces, SectionSize size);

    /// False when no steel makes the section carry its load. The areas and the crack checks then mean nothing.
    bool IsFeasible() const { return design.status != Verdict::kNotMet; }

    PeijinResult design;
    CrackResistResult crackResistance;
    CrackWidthResult crackWidth;
    bool isPureBending = false;     ///< the two sides of `crackResistance` are moments
    double bendingCoefficient = 1;  ///< φ
    double plasticCoefficient = 0;  ///< γ, corrected for the height
};

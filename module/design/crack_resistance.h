// Whether a section stays uncracked: the part of the check that both codes share. Units are N and mm.
#pragma once

#include "module/design/rectangle.h"

/// The uncracked section with its steel counted as concrete.
struct TransformedSection {
    /// `modularRatio` is the steel's modulus over the concrete's.
    TransformedSection(const Rectangle& section, SteelAreas steel, double modularRatio);

    double area;     ///< A0
    double modulus;  ///< W0, for the tension face
};

/// What a code puts into the check.
struct CrackResistBasis {
    TransformedSection section;
    double strength = 0;           ///< the tensile stress that the concrete may take
    double gamma = 0;              ///< plasticity coefficient of the section modulus
    double axialTensionForce = 0;  ///< that the section resists
    double eccentricTensionArea = 0;
    double loadFactor = 1;
};

/// |M/N| in mm; 0 without an axial force.
double Eccentricity(SectionForces forces);

CrackResistResult CheckUncracked(const CrackResistBasis& basis, SectionForces forces);

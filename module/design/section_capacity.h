// How much of a load a reinforced rectangular section carries, from its equilibrium when the concrete at one face
// crushes. Units are N and mm.
#pragma once

#include "module/design/rectangle.h"

/// A section with its steel, and the strengths with which it fails.
struct SectionStrength {
    Rectangle section;
    SteelAreas steel;
    double fc = 0;   ///< concrete, uniform over the compression block
    double fy = 0;   ///< steel in tension, after the code's caps
    double fy2 = 0;  ///< steel in compression, fy'
    double xiB = 0;  ///< ξb, below 0.8
};

/// N positive in compression; M positive when it compresses the face of the steel As'.
struct SectionLoad {
    double N = 0;
    double M = 0;
};

/// Where a load, growing in proportion, meets the edge of what the section carries.
struct SectionFailure {
    double share = 0;              ///< the factor on the load at failure: 1 or more when the section carries it
    bool crushesFaceOfAs = false;  ///< false when the concrete crushes at the face of As'
    bool farSteelYields = false;   ///< whether the steel away from the crushed face then yields in tension
};

/// The concrete carries fc over a block of depth x from the crushed face, and no tension. A layer of steel at the
/// depth d from that face carries fy·(0.8 − x/d)/(0.8 − ξb), positive in tension, within −fy' … fy. Either face
/// may crush. A load of nothing fails at an infinite share.
SectionFailure FindFailure(const SectionStrength& strength, SectionLoad load);

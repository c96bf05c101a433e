#pragma once

#include "module/design/section.h"
#include "platform/foundation/units.h"

/// A section and the places of its steel, in mm, as the formulas of both codes take them.
struct Rectangle {
    Rectangle(SectionSize size, Covers covers)
        : b(size.b * kMmPerMetre), h(size.h * kMmPerMetre), a(covers.a * kMmPerMetre), a2(covers.a2 * kMmPerMetre) {}

    double b;
    double h;
    double a;
    double a2;
    double h0 = h - a;    ///< effective depth
    double zs = h0 - a2;  ///< between the two layers of steel
};

#include "module/design/section_check.h"

#include <cmath>

#include "module/design/design_code.h"
#include "platform/host/drawing/geometry.h"

SectionCheck::SectionCheck(const CDesignCode& code, SectionForces forces, SectionSize size)
    : bendingCoefficient(code.GetBendingCoefficient(size.b)),
      plasticCoefficient(code.GetSectionPlasticCoefficient(size)) {
    const bool noMoment = std::abs(forces.M) < g_zero;
    const bool noForce = std::abs(forces.N) < g_zero;
    isPureBending = noForce && !noMoment;
    // Without forces the design still gives its record: no steel, ratios of 0 and the code's minima.
    code.Design(forces, size, design);
    if (!noMoment || !noForce) crackResistance = code.CheckCrackResistance(forces, size, design.Areas());
    crackWidth = code.CheckCrackWidth(forces, size, design.Areas());
}

/*
 * Checks the edge stress under a jack: JackStress gives the load side, and the grade's strength
 * passed through LocalCompressionLimit gives the bound for PassesLocalCompression.
 */
#include "module/design/jack_compression.h"

#include <cmath>

#include "module/design/design_code_dl2004.h"
#include "module/design/rectangle.h"
#include "platform/host/drawing/geometry.h"

double JackStress(const JackLoad& load) {
    const auto [P, e, B, h] = load;
    // P/A plus M/W. The default load gives 3.70 · (1 + 6 · 3 / 300) ≈ 3.93 MPa.
    return (std::abs(e) * P * 6 / B / h / h + P / B / h) * kNewtonsPerKn;
}

double ConcreteAxialStrength(std::string_view grade) {
    ConcreteProps concrete;
    CDesignCodeDL2004().FindConcrete(grade, concrete);
    return concrete.strength[CDesignCodeDL2004::kFc];
}

double LocalCompressionLimit(double axialStrength) { return 1.65 * axialStrength; }

bool PassesLocalCompression(double stress, double limit) { return std::isfinite(stress) && stress - limit <= g_zero; }

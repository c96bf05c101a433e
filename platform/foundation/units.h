#pragma once

/// Factors between the units that the model keeps (m, kN, kN·m, kPa) and those that formulas and fields use.
inline constexpr double kMmPerMetre = 1000;
inline constexpr double kNewtonsPerKn = 1000;
inline constexpr double kNmmPerKnm = 1e6;
inline constexpr double kKilopascalsPerMegapascal = 1000;

/*
 * Converts between radians and degrees, also at compile time: Radians(180) is pi, Degrees(kPi / 2)
 * about 90.
 */
#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kDegreesPerRadian = 180 / kPi;

constexpr double Degrees(double radians) { return radians * kDegreesPerRadian; }
constexpr double Radians(double degrees) { return degrees * kPi / 180; }

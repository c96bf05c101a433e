// What the two water loads have in common. A head is measured upwards from the lowest point of the centre line.
#pragma once

#include <algorithm>

#include "platform/foundation/text.h"
#include "platform/host/drawing/color.h"
#include "platform/host/drawing/geometry.h"

/// kN/m³
inline constexpr double kWaterUnitWeight = 9.8;

inline constexpr COLORREF kWaterColor = RGB(28, 58, 227);

/// A water load knows both levels, and works at one of them.
enum class WaterLevel { kDesign = 0, kCheck = 1 };

/// The pressure in kPa at the height `y` in water whose surface is at `surface`; negative above it.
constexpr double HydrostaticPressure(double surface, double y) { return kWaterUnitWeight * (surface - y); }

/// Whether both ends of an edge lie at or below `surface`. An edge that the surface cuts carries no water pressure.
constexpr bool IsSubmerged(double surface, KWPoint first, KWPoint second) {
    return std::max(first.y, second.y) - surface <= g_zero;
}

/// What the report puts before a value of this level.
inline CString GetLevelPrefix(WaterLevel level) { return level == WaterLevel::kDesign ? "设计条件下" : "校核水位时"; }

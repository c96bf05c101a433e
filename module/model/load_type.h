// The codes by which loads, work conditions, dialogs and the report name the kinds of load.
#pragma once

#include <optional>

#include "platform/foundation/text.h"

enum class LoadType {
    kRockPressure = 0,
    kInWater = 1,  ///< a water load whatever its level, and in a work condition the design level
    kExWater = 2,  ///< likewise
    kGrouting = 3,
    kSeismic = 4,
    kTemperature = 5,
    kDeadLoad = 6,
    kGroundSpring = 7,

    // The rock pressure gives the method that produced it as its type.
    kRockDirect = -5,
    kRockCoefficient = -4,
    kRockProtodyakonov = -3,
    kRockTerzaghi = -2,
    kRockDeepShallow = -1,

    // Only work conditions know the check level as a kind of its own.
    kInWaterCheck = -99,
    kExWaterCheck = -98,

    kNone = -100,
};

/// Whether `type` is the rock pressure or one of its methods.
constexpr bool IsRockPressure(LoadType type) {
    return type >= LoadType::kRockDirect && type <= LoadType::kRockPressure;
}

/// The check level of a water pressure at design level, and the reverse. Nothing for any other load.
std::optional<LoadType> GetOtherWaterLevel(LoadType type);

/// Empty for the rock-pressure methods and for `kNone`.
CString GetLoadTypeName(LoadType type);

/// Empty for a type that is no rock-pressure method.
CString GetRockPressureMethodName(LoadType method);

/// The partial factor that is used in place of `factor`: itself when strictly between 0 and 2, and otherwise
/// `fallback`.
constexpr double AcceptFactor(double factor, double fallback = 1) {
    return factor > 0 && factor < 2 ? factor : fallback;
}

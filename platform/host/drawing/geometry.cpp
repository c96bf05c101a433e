#include "platform/host/drawing/geometry.h"

#include "platform/foundation/angle.h"

double DistanceToSegment(KWPoint point, KWPoint from, KWPoint to) {
    const double along = std::clamp(Dot(point - from, Direction(to - from)), 0.0, Distance(from, to));
    return Distance(point, from + Direction(to - from) * along);
}

double NormalizeAngle(double angle) {
    const double rest = std::fmod(angle, kTwoPi);
    if (rest >= 0) return rest;
    return rest + kTwoPi < kTwoPi ? rest + kTwoPi : 0;  // A tiny negative rest would round to a full turn.
}

void To_DuFenMiao(double& angle) {
    // Rounding the whole angle first is what carries 59.96 seconds into the next minute.
    constexpr double kTenthsPerMinute = 600;
    constexpr double kTenthsPerDegree = 60 * kTenthsPerMinute;
    const double tenths = std::round(std::abs(angle) * kTenthsPerDegree);
    const double degrees = std::floor(tenths / kTenthsPerDegree);
    const double minutes = std::floor(std::fmod(tenths, kTenthsPerDegree) / kTenthsPerMinute);
    const double seconds = std::fmod(tenths, kTenthsPerMinute) / 10;
    const double packed = degrees + minutes / 100 + seconds / 10000;
    angle = angle < 0 && tenths > 0 ? -packed : packed;
}

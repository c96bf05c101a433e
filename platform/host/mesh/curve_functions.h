#pragma once

#include "platform/host/drawing/curve.h"

/// True when `point` lies within `g_tolerance` of the curve, its ends included.
inline bool PointOnCurve(const CKWCurve& curve, KWPoint point) {
    return Distance(point, curve.GetPointAt(curve.Project(point))) <= g_tolerance;
}

/// The length of the curve between two of its points. It is measured within the curve: never across an arc's gap,
/// nor across the start of a full circle.
inline double BroadDistance(const CKWCurve& curve, KWPoint p1, KWPoint p2) {
    return std::abs(curve.Project(p2) - curve.Project(p1));
}

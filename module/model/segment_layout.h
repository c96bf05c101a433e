// How the segments of a ring lie so that all its longitudinal bolts are one angle apart. Angles are in radians and run
// anticlockwise, as the segments do.
#pragma once

#include <span>
#include <vector>

#include "platform/foundation/angle.h"

/// The most bolts that one segment can have.
inline constexpr int kMaxSegmentBolts = 99999;

struct SegmentLayoutRow {
    int boltCount = 3;
    /// θ1: from the segment's start edge to its first bolt; without bolts, the segment's included angle.
    double theta1 = kPi / 18;

    bool HasBolts() const { return boltCount > 0; }
};

struct SegmentLayoutParam {
    double innerRadius = 2.5;        ///< m
    double outerRadius = 2.8;        ///< m; it need not be the greater one
    double positionAngle = kPi / 2;  ///< from the x axis to the start edge of the first segment
    std::vector<SegmentLayoutRow> rows = std::vector<SegmentLayoutRow>(8);
};

/// Where one segment lies, and its bolts in it.
struct SegmentPlacement {
    double startAngle = 0;
    double endAngle = 0;
    double theta1 = 0;  ///< from the start edge to the first bolt; 0 without bolts
    double theta2 = 0;  ///< from the last bolt to the end edge; 0 without bolts
};

/// The angle between neighbouring bolts; 0 for a ring without bolts.
double StdBoltAngle(std::span<const SegmentLayoutRow> rows);

/// 0 when the bolts can be evenly spaced. Otherwise the number, from 1, of a segment whose θ1 is not between 0 and the
/// bolt spacing, or minus the number of the first of a run of segments without bolts that does not fit between two.
/// In a ring without any bolts, the fault is the segment that leaves no room for the last.
int FindLayoutFault(std::span<const SegmentLayoutRow> rows);

/// `angle` less its whole turns, once it is more than one.
double DropWholeTurns(double angle);

/// One placement for each row. The last segment ends exactly where the first starts: in a ring without bolts it takes
/// whatever the others leave.
std::vector<SegmentPlacement> PlaceSegments(std::span<const SegmentLayoutRow> rows, double positionAngle);

/*
 * Spaces the bolts of a ring evenly and derives from that where each segment starts and ends. The
 * spacing is a full turn divided by the number of bolts, and a segment's θ2 is whatever its
 * successors leave of one spacing. FindLayoutFault tests whether the rows allow this.
 * PlaceSegments repeats none of those tests, so rows should pass FindLayoutFault first.
 */
#include "module/model/segment_layout.h"

#include <cmath>

#include "platform/host/drawing/geometry.h"

namespace {

using Rows = std::span<const SegmentLayoutRow>;

/// The segments without bolts that follow a segment, round the ring up to the next one that has bolts.
struct BoltlessRun {
    // The sum of the run's included angles; 0 when the very next segment has bolts.
    double angle = 0;
    std::size_t nextBolted = 0;
};

/// The ring must have bolts.
BoltlessRun RunAfter(Rows rows, std::size_t segment) {
    BoltlessRun run{.nextBolted = (segment + 1) % rows.size()};
    // Ends only if some row has bolts, which both callers establish through a spacing above 0. The
    // walk may come back to `segment` itself when no other row has bolts.
    while (!rows[run.nextBolted].HasBolts()) {
        run.angle += rows[run.nextBolted].theta1;
        run.nextBolted = (run.nextBolted + 1) % rows.size();
    }
    return run;
}

// An angle that equals the limit, or misses it by less than `g_zero`, is not below it.
bool IsBelow(double angle, double limit) { return limit - angle >= g_zero; }

// A segment without bolts must lie wholly between two bolts, so the same limit applies to its
// included angle.
bool Fits(const SegmentLayoutRow& row, double spacing) {
    const bool boltOnEdge = row.HasBolts() && std::abs(row.theta1) < g_zero;
    return row.boltCount <= kMaxSegmentBolts && !boltOnEdge && IsBelow(row.theta1, spacing);
}

int NumberOf(std::size_t segment) { return static_cast<int>(segment) + 1; }

/// In a ring without bolts the last segment takes what the others leave. Were that nothing, the ring would go round
/// twice.
int FindOverlap(Rows rows) {
    double covered = 0;
    // Four segments of 120° without bolts reach 360° at the third, so the result is 3.
    for (std::size_t segment = 0; segment + 1 < rows.size(); ++segment) {
        covered += std::abs(rows[segment].theta1);
        if (!IsBelow(covered, kTwoPi)) return NumberOf(segment);
    }
    return 0;
}

}  // namespace

double StdBoltAngle(Rows rows) {
    double bolts = 0;
    for (const SegmentLayoutRow& row : rows) bolts += row.boltCount;
    return bolts > 0 ? kTwoPi / bolts : 0;
}

int FindLayoutFault(Rows rows) {
    const double spacing = StdBoltAngle(rows);
    if (spacing == 0) return FindOverlap(rows);

    for (std::size_t segment = 0; segment < rows.size(); ++segment) {
        const std::size_t next = (segment + 1) % rows.size();
        if (!Fits(rows[segment], spacing)) return NumberOf(segment);
        if (!Fits(rows[next], spacing)) return NumberOf(next);

        const BoltlessRun run = RunAfter(rows, segment);
        // With bolts 15° apart, two segments of 8° after the first one fit singly but make 16°
        // together, giving -2.
        if (!IsBelow(run.angle, spacing)) return -NumberOf(next);
        // What remains of the spacing here becomes this segment's θ2 in PlaceSegments, so
        // something must remain.
        if (!IsBelow(run.angle + rows[run.nextBolted].theta1, spacing)) return NumberOf(run.nextBolted);
    }
    return 0;
}

// Truncation keeps the sign: 810° becomes 90° and -450° becomes -90°, while exactly 360° stays.
double DropWholeTurns(double angle) {
    return std::abs(angle) - kTwoPi > g_zero ? angle - kTwoPi * std::trunc(angle / kTwoPi) : angle;
}

std::vector<SegmentPlacement> PlaceSegments(Rows rows, double positionAngle) {
    const double spacing = StdBoltAngle(rows);
    const double ringStart = DropWholeTurns(positionAngle);

    std::vector<SegmentPlacement> placements;
    for (std::size_t segment = 0; segment < rows.size(); ++segment) {
        const SegmentLayoutRow& row = rows[segment];
        SegmentPlacement placement{.startAngle = segment == 0 ? ringStart : placements.back().endAngle};
        double included = spacing > 0 ? row.theta1 : std::abs(row.theta1);
        if (spacing > 0 && row.HasBolts()) {
            const BoltlessRun run = RunAfter(rows, segment);
            placement.theta1 = row.theta1;
            // For the default rows, 24 bolts are 15° apart, and θ2 = 15° - 0° - 10° = 5°.
            placement.theta2 = spacing - run.angle - rows[run.nextBolted].theta1;
            // Three bolts have two gaps between them, so a default segment spans 2 × 15° + 10° +
            // 5° = 45°.
            included = (row.boltCount - 1) * spacing + placement.theta1 + placement.theta2;
        }
        // Closing on `ringStart` itself keeps the rounding errors of the sum from leaving a gap.
        placement.endAngle = segment + 1 == rows.size() ? ringStart : DropWholeTurns(placement.startAngle + included);
        placements.push_back(placement);
    }
    return placements;
}

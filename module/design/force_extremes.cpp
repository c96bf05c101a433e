/*
 * Scans the list once for N and once for M, keeping indices instead of values.
 */
#include "module/design/force_extremes.h"

#include "platform/host/drawing/geometry.h"

std::vector<int> FindForceExtremes(std::span<const SectionForces> forces) {
    if (forces.empty()) return {};
    std::vector<int> extremes;
    for (const auto value : {&SectionForces::N, &SectionForces::M}) {
        int largest = 0;
        int smallest = 0;
        for (int index = 1; index < std::ssize(forces); ++index) {
            // The tolerance lets a near-equal later value take over here, but not below: 5, 5
            // gives 1 as largest and 0 as smallest.
            if (forces[index].*value > forces[largest].*value - g_zero) largest = index;
            if (forces[index].*value <= forces[smallest].*value - g_zero) smallest = index;
        }
        extremes.insert(extremes.end(), {largest, smallest});
    }
    return extremes;
}

#include "module/design/force_extremes.h"

#include <gmock/gmock.h>

namespace {

TEST(ForceExtremes, OfEqualsTheLastIsTheLargestAndTheFirstTheSmallest) {
    // The mirrored elements of a symmetric ring differ by rounding alone.
    const SectionForces forces[] = {{0, 50}, {30, 90}, {-20, 10}, {30 - 1e-10, 10 - 1e-10}, {-20, 90}, {5, 60}};
    EXPECT_THAT(FindForceExtremes(forces), testing::ElementsAre(4, 2, 3, 2));
    EXPECT_THAT(FindForceExtremes({}), testing::IsEmpty());
}

}  // namespace

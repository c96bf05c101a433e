#include "module/report/report_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportNumbers, AFactorOrALimitIsPrintedAsItIs) {
    const struct {
        double value;
        const char* printed;
    } cases[] = {{1.2, "1.20"},    {1, "1.00"},         {0.25, "0.25"},
                 {1.235, "1.235"}, {0.1 + 0.2, "0.30"}, {2.0 / 3, "0.666667"}};
    for (const auto& each : cases) EXPECT_EQ(PrintExactly(each.value), each.printed) << each.value;
}

// Each figure reads as lying on the side of its verdict, with the fewest decimals that show it.
TEST(ReportNumbers, AFigureLiesVisiblyOnTheSideOfItsVerdict) {
    const struct {
        double value;
        double bound;
        bool above;
        const char* shownValue;
        const char* shownBound;
    } cases[] = {
        {0.2542, 0.25, true, "0.254", "0.250"},          // a crack too wide by 0.004 mm
        {0.2549, 0.25, true, "0.255", "0.250"},          // rounds up, still above
        {0.25, 0.25, false, "0.25", "0.25"},             // a width equal to its limit is met
        {0.2499, 0.25, false, "0.25", "0.25"},           // and so is one that rounds to it
        {0.3, 0.25, true, "0.30", "0.25"},               // two decimals do where they differ
        {100.004, 100.001, true, "100.004", "100.001"},  // a resistance that exceeds its load
        {100.001, 100.004, false, "100.00", "100.00"},   // one that does not
        {0.25 + 2e-8, 0.25, true, "0.25000002", "0.25000000"},
    };
    for (const auto& each : cases) {
        const auto [value, bound] = PrintOnSides(each.value, each.bound, each.above);
        EXPECT_EQ(value, each.shownValue) << each.value;
        EXPECT_EQ(bound, each.shownBound) << each.value;
    }
    // A limit typed with three decimals keeps them.
    EXPECT_EQ(PrintOnSides(0.2, 0.255, false, ExactDecimals(0.255)).second, "0.255");
}

}  // namespace

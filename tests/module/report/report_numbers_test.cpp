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

}  // namespace

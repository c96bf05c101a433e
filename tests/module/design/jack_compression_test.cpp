/*
 * Checks the peak stress under a jack's plate and the concrete limit it is held against.
 */
#include "module/design/jack_compression.h"

#include <gtest/gtest.h>

namespace {

TEST(JackCompression, StressIsThatOfAnEccentricForceOnThePlate) {
    // With e = 50 and h = 300, e is h/6, so the mean of 2400000/(800 × 300) = 10 doubles to 20.
    const struct {
        const char* name;
        JackLoad load;
        double stress;
    } cases[] = {
        {"defaults: 3.7037 + 0.2222", {}, 3.925926},
        {"centred: P/(B·h)", {2000, 0, 800, 250}, 10},
        {"at the edge of the core the peak is twice the mean", {2400, 50, 800, 300}, 20},
        {"leaning the other way is no relief", {2400, -50, 800, 300}, 20},
    };
    for (const auto& [name, load, stress] : cases) EXPECT_NEAR(JackStress(load), stress, 1e-6) << name;
}

TEST(JackCompression, TheLimitItselfPassesAndNothingThatIsNotFinite) {
    const double limit = LocalCompressionLimit(ConcreteAxialStrength("C30"));
    // 6682500/(900 × 300) = 24.75 is the limit itself, so the comparison has to include equality.
    EXPECT_TRUE(PassesLocalCompression(JackStress({6682.5, 0, 900, 300}), limit));
    EXPECT_FALSE(PassesLocalCompression(24.7501, limit));
    // A plate of zero width gives no finite stress, and a negative infinity would pass a plain
    // comparison with the limit.
    for (const double thrust : {-1000, 0, 1000}) {
        EXPECT_FALSE(PassesLocalCompression(JackStress({thrust, 3, 0, 300}), limit)) << thrust;
    }
}

}  // namespace

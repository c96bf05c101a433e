/*
 * Checks the support computation on its own and through the curve object that stores its
 * parameters: the numbers, when they are recomputed, and what a failure leaves behind.
 */
#include "module/model/consand_rest.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsandRest, ComputesTheSupportOfTheDefaultTunnel) {
    // Thickness grows in proportion to the safety factor, 0.24401/1.7 ≈ 0.21530/1.5 ≈ 0.1435,
    // while the resistance stays the same.
    for (const auto& [safetyFactor, thickness] : {std::pair{1.7, 0.24401}, {1.6, 0.22966}, {1.5, 0.21530}}) {
        ConsandRestParam param{.safetyFactor = safetyFactor, .supportResistance = 0, .thickness = 0};
        ASSERT_TRUE(CKWConsandRest::ComputeSupport(param));
        EXPECT_NEAR(param.supportResistance, 311.490, 5e-4);
        EXPECT_NEAR(param.thickness, thickness, 5e-6);
    }
}

TEST(ConsandRest, KeepsGivenResultsUnlessToldToRecompute) {
    const ConsandRestParam param{.loadShare = 2, .supportResistance = 1, .thickness = 2};
    CKWConsandRest curve;
    EXPECT_TRUE(curve.SetParameters(param, false));
    EXPECT_EQ(curve.GetParameters(), param);
    EXPECT_TRUE(curve.SetParameters(param, true));
    // A load share of 2 gives twice the 0.22966 of the 1.6 case above, 0.45931.
    EXPECT_NEAR(curve.GetParameters().thickness, 2 * 0.2296555, 1e-6);
}

TEST(ConsandRest, StoresNothingThatIsNotFinite) {
    for (const ConsandRestParam& given :
         {ConsandRestParam{.plasticFrictionAngle = 0}, ConsandRestParam{.plasticRadius = 0},
          ConsandRestParam{.concreteStrength = 0}}) {
        // ComputeSupport writes its results into its argument, so the comparison with the original
        // shows that a failure changes nothing.
        ConsandRestParam param = given;
        EXPECT_FALSE(CKWConsandRest::ComputeSupport(param));
        EXPECT_EQ(param, given);

        CKWConsandRest curve;
        EXPECT_FALSE(curve.SetParameters(given, true));
        EXPECT_EQ(curve.GetParameters(), ConsandRestParam{});
    }
}

}  // namespace

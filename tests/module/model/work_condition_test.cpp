/*
 * These tests fix the rules by which a work condition holds its loads: which factors it accepts,
 * which load types share an entry or stand in for each other, what happens for a type without an
 * entry, and how conditions are numbered.
 */
#include "module/model/work_condition.h"

#include <gmock/gmock.h>

#include "tests/support/message_recorder.h"

namespace {

using enum LoadType;

TEST(WorkCondition, AcceptsFactorsStrictlyBetweenZeroAndTwo) {
    CKWLoadWorkCondition condition;
    // Both limits are excluded, and a factor outside them is replaced by 1 rather than clamped.
    for (const auto& [given, kept] : {std::pair{1.99, 1.99}, {2.0, 1.0}, {0.0, 1.0}, {-1.2, 1.0}}) {
        condition.SetEntry(kSeismic, true, given);
        EXPECT_EQ(condition.GetFactor(kSeismic), kept) << given;
    }
    // A load that is not included has the factor 1, whatever was given.
    condition.SetEntry(kSeismic, false, 1.3);
    EXPECT_EQ(condition.GetFactor(kSeismic), 1);
}

TEST(WorkCondition, RockMethodsShareAnEntryAndWaterLevelsStandInForEachOther) {
    CKWLoadWorkCondition condition;
    EXPECT_EQ(condition.FindIncluded(kExWater), std::nullopt);

    condition.SetEntry(kRockDirect, true, 1.1);
    condition.SetEntry(kExWaterCheck, true, 1.2);
    condition.SetEntry(kInWater, true, 1.3);
    EXPECT_EQ(condition.GetFactor(kRockTerzaghi), 1.1);
    EXPECT_EQ(condition.GetFactor(kExWater), 1.2);
    EXPECT_EQ(condition.GetFactor(kInWaterCheck), 1.3);
    // FindIncluded returns the level that stands in, while IsIncluded answers for the very type
    // asked about.
    EXPECT_EQ(condition.FindIncluded(kExWater), kExWaterCheck);
    EXPECT_FALSE(condition.IsIncluded(kExWater));

    condition.SetEntry(kExWater, true, 1.4);
    EXPECT_EQ(condition.GetFactor(kExWater), 1.4);
    EXPECT_EQ(condition.GetFactor(kExWaterCheck), 1.2);
}

TEST(WorkCondition, ReportsAndIgnoresATypeWithoutAnEntry) {
    MessageRecorder messages;
    CKWLoadWorkCondition condition;
    condition.SetEntry(kNone, true, 1.5);
    EXPECT_EQ(condition.GetEntry(kNone), LoadCombEntry{});
    EXPECT_EQ(condition.GetFactor(static_cast<LoadType>(8)), 1);
    EXPECT_EQ(CKWLoadWorkCondition::LoadTypeOfIndex(10), std::nullopt);
    // One message for each of the four calls above.
    EXPECT_EQ(messages.TakeTexts(), std::vector<CString>(4, "指定的荷载类型有误, 请检查!"));
}

TEST(WorkCondition, ACopyKeepsTheNameButUsesUpANumber) {
    const CKWLoadWorkCondition first;
    // Other tests may have created conditions before, so the number is read from the name instead
    // of being assumed.
    const int number = *ParseInt(first.GetName().substr(CString("工况 ").size()));
    const CKWLoadWorkCondition named("运行期");
    EXPECT_EQ(CKWLoadWorkCondition(first).GetName(), first.GetName());
    // The copy took number + 1 although it shows the name of the first; the condition with a given
    // name took none.
    EXPECT_EQ(CKWLoadWorkCondition().GetName(), Format("工况 %d", number + 2));
}

}  // namespace

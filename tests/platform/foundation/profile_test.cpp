#include "platform/foundation/profile.h"

#include <gtest/gtest.h>

TEST(Profile, KeepsValuesBySectionAndKey) {
    WriteProfileString("Module\\Bars", "State", "/图纸/a, b.dxf");
    EXPECT_EQ(GetProfileString("Module\\Bars", "State"), "/图纸/a, b.dxf");
    EXPECT_EQ(GetProfileString("Module", "State", "none"), "none");
}

#include "platform/foundation/profile.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

TEST(Profile, KeepsValuesBySectionAndKey) {
    WriteProfileString("Module\\Bars", "State", "/图纸/a, b.dxf");
    EXPECT_EQ(GetProfileString("Module\\Bars", "State"), "/图纸/a, b.dxf");
    EXPECT_EQ(GetProfileString("Module", "State", "none"), "none");
}

// What was read of the settings is read again only where the file's size or its time of change, to the millisecond,
// has changed. On a disk as fast as memory, a value changed to one of the same length was read as it had been.
TEST(Profile, AValueChangedToOneOfTheSameLengthIsReadAsChanged) {
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    EXPECT_TRUE(RunOnSmallDisk(1 << 20, [](const std::filesystem::path& disk) {
        // The settings find their folder where they are first used, which in a test of its own is here.
        setenv("XDG_CONFIG_HOME", disk.c_str(), 1);
        int stale = 0;
        for (int i = 0; i < 1000; ++i) {
            const std::string value = std::to_string(i % 10);
            WriteProfileString("PellunST\\ControlBar", "Bar5851Shown", value);
            stale += GetProfileString("PellunST\\ControlBar", "Bar5851Shown") != value;
        }
        EXPECT_EQ(stale, 0);
    }));
}

/*
 * Checks formatting, strict parsing of whole texts, and conversion to and from GBK.
 */
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

TEST(Text, FormatsLikePrintf) {
    EXPECT_EQ(Format("% .3lf|% d|%.2d|%g|%s", 5.6, 8, 5, 0.25, "环"), " 5.600| 8|05|0.25|环");
}

TEST(Text, ParsesWholeFiniteNumbersOnly) {
    EXPECT_EQ(ParseDouble(" +1.5e3\r\n"), 1500);
    EXPECT_EQ(ParseDouble("-.5"), -0.5);
    EXPECT_EQ(ParseInt(" -12 "), -12);
    for (const char* text : {"", " ", "+", "+-1", "1,5", "1.5m", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(ParseDouble(text)) << text;
    }
    for (const char* text : {"1.0", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Text, GbkLosesNoCharacterAndSurvivesBadBytes) {
    EXPECT_EQ(ToGbk("a中"), "a\xD6\xD0");
    EXPECT_EQ(FromGbk(ToGbk("隧洞 ß³ θ 𠀀")), "隧洞 ß³ θ 𠀀");
    // FF begins no character and D6 lacks its second byte; each becomes a question mark, and the x
    // between them is kept.
    EXPECT_EQ(FromGbk("\xFFx\xD6"), "?x?");
}

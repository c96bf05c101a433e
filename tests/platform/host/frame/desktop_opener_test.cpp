#include "platform/host/frame/desktop_opener.h"

#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "tests/support/message_recorder.h"
#include "tests/support/stand_in_opener.h"

namespace {

using namespace std::chrono_literals;

TEST(DesktopOpener, TellsWhereTheFileIsWhenNoProgramTookIt) {
    const TempDirectory folder;
    const std::filesystem::path file = folder / "隧洞 1_计算书.doc";
    WriteFileAtomically(file, "{\\rtf1 }");
    const CString told = Format("已生成 %s，但没有找到能打开它的程序。", file.string());

    struct Case {
        const char* opener;
        std::optional<std::string> script;
        bool tells;
    };
    const Case cases[] = {
        {"finds no program, as xdg-open says with 3", "exit 3", true},
        {"hands the file to the desktop", "exit 0", false},
        {"is told by the desktop that nothing took the file", "exit 4", true},
        {"shows the file in its foreground, whose program the user closes with a failure", "sleep 3; exit 4", false},
        {"is not there", std::nullopt, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.opener);
        MessageRecorder messages;
        const StandInOpener opener(test.script);
        // The limit of one second tells the sleeping row apart: its exit status 4 comes after
        // three seconds, too late to count as a failure to open.
        OpenOnDesktop(file, 1s);
        ASSERT_TRUE(opener.WaitUntilEnded());
        EXPECT_EQ(opener.Given(), test.script ? std::optional(file) : std::nullopt);
        EXPECT_EQ(messages.TakeTexts(), test.tells ? std::vector{told} : std::vector<CString>{});
    }
}

}  // namespace

// 生成计算书 hands the finished report to the desktop, and says where it is when no program took it.

#include "platform/foundation/viewer.h"
#include "platform/host/frame/desktop_opener.h"
#include "tests/support/lining_host.h"
#include "tests/support/stand_in_opener.h"

namespace {

// SetViewer is a free function, so what it stores outlives the fixture. The destructor therefore
// clears it, or later code in the same process would still call OpenOnDesktop.
class ReportOpener : public LiningHost {
protected:
    ReportOpener() {
        SetViewer([](const std::filesystem::path& path) { OpenOnDesktop(path); });
    }
    ~ReportOpener() override { SetViewer(nullptr); }
};

TEST_F(ReportOpener, SaysWhereTheReportIsOnlyWhenTheOpenerFails) {
    SolveExample();
    const std::filesystem::path report = m_folder / "ring_计算书.doc";
    const CString told = Format("已生成 %s，但没有找到能打开它的程序。", report.string());

    struct Case {
        const char* opener;
        std::vector<CString> messages;
    };
    // An opener that exits with 3 has failed and must bring exactly the one message with the path;
    // one that exits with 0 must bring none.
    const Case cases[] = {{"exit 3", {told}}, {"exit 0", {}}};
    for (const auto& [script, messages] : cases) {
        SCOPED_TRACE(script);
        const StandInOpener opener(script);
        Confirm(ID_GENERATE_REPORT);
        ASSERT_TRUE(opener.WaitUntilEnded());
        // The report's path reaches the opener in both cases, whatever its exit code.
        EXPECT_EQ(opener.Given(), report);
        EXPECT_EQ(m_messages.TakeTexts(), messages);
    }
}

}  // namespace

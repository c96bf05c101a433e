// What a program that was killed leaves behind, and how the next one tidies it.

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "module/resources/commands.h"
#include "tests/support/program_run.h"
#include "tests/support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

bool Eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 400 && !condition(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

/// A program that runs until it is killed, as a user has it open.
class OpenProgram {
public:
    explicit OpenProgram(const QProcessEnvironment& environment) {
        m_process.setProcessEnvironment(environment);
        m_process.start(PELLUN_BINARY_DIR "/bin/pellun", {});
    }
    ~OpenProgram() { Kill(); }

    void Kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

TEST(KilledProgram, LeavesAWorkingDirectoryThatTheNextProgramRemoves) {
    const TempDirectory temp;
    const TempDirectory start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temp.Path().c_str());
    const auto directories = [&] { return NamesIn(temp.Path()); };
    const auto locked = [&](const std::string& name) { return fs::exists(temp / name / "pellun.lock"); };

    OpenProgram killed(environment);
    ASSERT_TRUE(Eventually([&] { return directories().size() == 1 && locked(directories()[0]); }));
    const std::string left = directories()[0];
    killed.Kill();
    ASSERT_TRUE(locked(left));

    OpenProgram running(environment);
    ASSERT_TRUE(Eventually([&] { return directories().size() == 1 && directories()[0] != left; }));
    const std::string own = directories()[0];

    // One that ends takes nothing of a running program's, and leaves nothing of its own.
    ProgramRun ending({.folder = start.Path(), .commands = {ID_SET_SECTION}, .environment = environment});
    EXPECT_EQ(ending.Wait(), 0) << ending.Output();
    EXPECT_THAT(directories(), ElementsAre(own));
    EXPECT_TRUE(locked(own));
}

}  // namespace

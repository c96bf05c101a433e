/*
 * Starts a program of the build with a controlled environment and collects its output and exit
 * status. The constructor returns without waiting, so `Wait` has to be called before `Output` has
 * anything to give.
 */
#include "tests/support/program_run.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>

ProgramRun::ProgramRun(const Options& options) {
    QStringList arguments = options.arguments;
    for (const int id : options.commands) arguments << "--command" << QString::number(id);
    m_process.setWorkingDirectory(options.folder.c_str());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(options.environment);
    // Runs in the child between fork and exec, so the test process keeps its own capabilities and
    // signal handling.
    m_process.setChildProcessModifier([] {
        // Root would regain the capability on exec if it stayed in the bounding set. For an
        // ordinary user the call fails, which does no harm, as there is nothing to drop.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        // An ignored signal stays ignored across exec: the program starts with what a shell gives it.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    m_process.start(QString::fromStdString(PELLUN_BINARY_DIR "/bin/" + options.program), arguments);
}

int ProgramRun::Wait() {
    const bool ended = m_process.waitForFinished(120'000) && m_process.exitStatus() == QProcess::NormalExit;
    // Read even after a crash or timeout, so that the output can explain the -1.
    m_output = m_process.readAll().toStdString();
    return ended ? m_process.exitCode() : -1;
}

// The order is that of the directory iterator, which is unspecified.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

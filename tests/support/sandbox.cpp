#include "tests/support/sandbox.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "pellun-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_path = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

SmallDisk::SmallDisk(std::size_t bytes)
    : m_mounted(mount("pellun-test", m_folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                      ("size=" + std::to_string(bytes)).c_str()) == 0) {}

SmallDisk::~SmallDisk() {
    if (m_mounted) umount2(m_folder.Path().c_str(), MNT_DETACH);
}

namespace {

constexpr uid_t kNobody = 65534;

/// True when the process now runs as an ordinary user who owns `folder`.
bool BecomeOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    return chown(folder.c_str(), kNobody, kNobody) == 0 && setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 &&
           setuid(kNobody) == 0 && geteuid() == kNobody;
}

}  // namespace

bool RunInChild(const std::function<void()>& job) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        bool ran = true;
        try {
            job();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the job threw: %s\n", error.what());
            ran = false;
        }
        std::fflush(nullptr);
        // Nothing of the parent's is torn down here: its directories are still its own.
        std::_Exit(ran && !testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) ADD_FAILURE() << "the child ended by signal " << WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_usual);
    const rlimit limit{bytes, m_usual.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_usual);
    std::signal(SIGXFSZ, m_handler);
}

bool RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& job) {
    return RunInChild([&] {
        if (!BecomeOrdinaryUser(folder))
            throw std::system_error(errno, std::generic_category(), "cannot become an ordinary user");
        job();
    });
}

Sandbox::Sandbox() {
    setenv("XDG_CONFIG_HOME", m_settings.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_settings.Path().c_str(), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::filesystem::current_path(m_work.Path());
}

/*
 * Gives tests surroundings that they can change without touching the user's: temporary
 * directories, a private environment, a file size limit, a small disk and an ordinary user's
 * rights. What a process could not undo for itself, such as giving up root or entering new
 * namespaces, happens in a forked child. `RunInChild` is the common path for this and reduces the
 * outcome of the job to the child's exit status. The other helpers undo their change in their
 * destructors, except for the environment and working directory that `Sandbox` sets.
 */
#include "tests/support/sandbox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "pellun-test-XXXXXX";
    // `mkdtemp` writes the final name over the X's in `name`, which is why the path is taken from
    // it afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_path = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // Errors are dropped, because a destructor that throws would end the test program.
    std::filesystem::remove_all(m_path, ignored);
}

namespace {

constexpr uid_t kNobody = 65534;

/// True when the process now runs as an ordinary user who owns `folder`.
bool BecomeOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    // The order matters: changing the owner, groups and group id needs root's rights, which
    // `setuid` gives up for good. The first step that fails stops the rest.
    return chown(folder.c_str(), kNobody, kNobody) == 0 && setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 &&
           setuid(kNobody) == 0 && geteuid() == kNobody;
}

}  // namespace

bool RunInChild(const std::function<void()>& job) {
    // Output still in the buffers would be copied by the fork and printed twice.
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
        // `_Exit` does not flush the streams, so the job's last output would be lost without this.
        std::fflush(nullptr);
        // Nothing of the parent's is torn down here: its directories are still its own.
        std::_Exit(ran && !testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A failure recorded in the child stays in the child's memory. The parent learns of it only by
    // the exit status, and a crash is reported here because it leaves none.
    if (WIFSIGNALED(status)) ADD_FAILURE() << "the child ended by signal " << WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_usual);
    // Only the soft limit is lowered. The hard one stays, since without privileges it could not be
    // raised again and the destructor could not restore the usual limit.
    const rlimit limit{bytes, m_usual.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_usual); }

namespace {

bool WriteTo(const char* file, const std::string& text) {
    std::FILE* stream = std::fopen(file, "w");
    if (!stream) return false;
    const bool written = std::fputs(text.c_str(), stream) >= 0;
    // The stream is closed whether or not the write succeeded. As it is buffered, a refusal by the
    // kernel may show only in `fclose`.
    return std::fclose(stream) == 0 && written;
}

/// Gives the calling process, which must have only one thread, mounts of its own that it may change. An ordinary user
/// keeps the identity that the files know, and gains the right to mount only inside the new namespaces.
bool EnterMountNamespace() {
    if (geteuid() != 0) {
        // Read before `unshare`, because inside a new user namespace the ids are unmapped until
        // the maps are written.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // For an ordinary user the kernel accepts `gid_map` only after `setgroups` is denied. A
        // map such as "1000 1000 1" gives the single id 1000 the same number inside and outside.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteTo("/proc/self/setgroups", "deny") ||
            !WriteTo("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !WriteTo("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
            return false;
        }
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Nothing mounted here is to reach the namespace that the child came from.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
    return EnterMountNamespace() && mount("pellun-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                          ("size=" + std::to_string(bytes)).c_str()) == 0;
}

}  // namespace

bool RunOnSmallDisk(std::size_t bytes, const std::function<void(const std::filesystem::path&)>& job) {
    // The parent owns the directory, while the mount exists only in the child's namespace and
    // vanishes with it. The parent then removes a plain empty directory.
    const TempDirectory disk;
    return RunInChild([&] {
        if (!MountSmallDisk(disk.Path(), bytes))
            throw std::system_error(errno, std::generic_category(), "cannot mount a small file system");
        job(disk.Path());
    });
}

std::string WhySmallDisksCannotBeMade() {
    // Tried once in each process and remembered. The attempt needs a child, since it would
    // otherwise move the test process itself into new namespaces.
    static const bool mountable = [] {
        const TempDirectory disk;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) std::_Exit(MountSmallDisk(disk.Path(), 4096) ? 0 : 1);
        int status = 0;
        while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // A failed fork counts as not mountable.
        return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    if (mountable) return {};
    return "a small file system can be mounted by root, or by a user where the kernel lets users have user namespaces "
           "(user.max_user_namespaces above 0, and kernel.unprivileged_userns_clone = 1 where the kernel has it)";
}

bool RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& job) {
    return RunInChild([&] {
        // Throws inside the child, where `RunInChild` prints the message and turns it into a false
        // result.
        if (!BecomeOrdinaryUser(folder))
            throw std::system_error(errno, std::generic_category(), "cannot become an ordinary user");
        job();
    });
}

Sandbox::Sandbox() {
    setenv("XDG_CONFIG_HOME", m_settings.Path().c_str(), 1);
    // The 0 keeps a runtime directory that is already set, while the other two variables are
    // replaced in any case.
    setenv("XDG_RUNTIME_DIR", m_settings.Path().c_str(), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Files that a test writes by a relative path land in this directory.
    std::filesystem::current_path(m_work.Path());
}

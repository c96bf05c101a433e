/*
 * Spawns a program, waits for it and returns its time and peak memory. File actions give the child
 * its folder and output, and `wait4` yields the exit status together with the usage of just that
 * child. A failed start throws, while a failing program shows only in `status`.
 */
#include "tests/support/measured_run.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

RunCost MeasureRun(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    const std::string path = PELLUN_BINARY_DIR "/bin/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The actions run in the order in which they were added: a relative `log` is resolved inside
    // `folder`, and stderr follows stdout into the file because stdout is redirected first.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // The child's peak starts from this process's own, which would otherwise hold whatever it once took.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), path);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gives -1. Linux counts `ru_maxrss` in KiB, so 2048 becomes
    // 2,097,152 bytes.
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            .seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            .peakBytes = usage.ru_maxrss * 1024.0};
}

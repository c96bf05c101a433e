// Keeps tests away from the user's files and from each other's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>

/// A new, empty directory that is removed with all that is in it.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Runs `job` in a child process, in a new folder on a file system of its own that holds only `bytes`, for the cases of
/// a full disk. The file system is the child's alone and goes with it: root mounts it in a mount namespace of the
/// child's, an ordinary user in a user and mount namespace, where the kernel lets users have those. True when the job
/// ran to its end without a failure of the test.
bool RunOnSmallDisk(std::size_t bytes, const std::function<void(const std::filesystem::path&)>& job);

/// Empty where `RunOnSmallDisk` can mount its file system here, and otherwise what it needs.
std::string WhySmallDisksCannotBeMade();

/// Runs `job` in a child process, so that what it does to the process, such as its limits, reaches no other test. True
/// when the job ran to its end without a failure of the test; a child that crashes is a failure.
bool RunInChild(const std::function<void()>& job);

/// Lets no file of the process grow beyond `bytes` while it lives, and root is held to it as well. What a write beyond
/// does is the process's own: the program, and the tests' main like it, make it fail with EFBIG, as one on a full disk
/// fails with ENOSPC.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_usual{};
};

/// Runs `job` in a child process as the ordinary user "nobody", to whom `folder` is given first: root passes every mode
/// bit, so rights can only be tried without it. Run by another user, the child stays that user. True when the job ran
/// to its end without a failure of the test.
bool RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& job);

/// Gives the process, and those it starts, a working directory and settings of their own.
class Sandbox {
public:
    Sandbox();

private:
    TempDirectory m_settings;
    TempDirectory m_work;
};

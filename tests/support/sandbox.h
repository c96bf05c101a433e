// Keeps tests away from the user's files and from each other's.
#pragma once

#include <filesystem>
#include <functional>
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

/// A new folder on a file system of its own that holds only `bytes`, for the cases of a full disk. Mounting needs
/// the right to, which a test may lack: then `IsMounted` is false and the folder is an ordinary one.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool IsMounted() const { return m_mounted; }
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_folder / name; }

private:
    TempDirectory m_folder;
    bool m_mounted;
};

/// Runs `job` in a child process, so that what it does to the process, such as its limits, reaches no other test. True
/// when the job ran to its end without a failure of the test; a child that crashes is a failure.
bool RunInChild(const std::function<void()>& job);

/// Lets no file of the process grow beyond `bytes` while it lives: a write beyond fails with EFBIG, as one on a full
/// disk fails with ENOSPC, and root is held to it as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_usual{};
    void (*m_handler)(int);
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

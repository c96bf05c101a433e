// Keeps tests away from the user's files and from each other's.
#pragma once

#include <filesystem>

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

/// Gives the process, and those it starts, a working directory and settings of their own.
class Sandbox {
public:
    Sandbox();

private:
    TempDirectory m_settings;
    TempDirectory m_work;
};

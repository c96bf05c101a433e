#pragma once

#include <filesystem>

#include <QLockFile>

/// Makes a new temporary directory the process's working directory, and removes it again. What plug-ins write under
/// fixed names then neither litters the user's folders nor meets the files of another instance. The directory holds a
/// lock of its process, by which a program that starts later tells it from one that a killed program left, and
/// removes the latter.
class PrivateWorkingDirectory {
public:
    /// Throws when no such directory can be made in the folder for temporary files, naming it and the reason.
    PrivateWorkingDirectory();
    ~PrivateWorkingDirectory();

    /// Where the program was started, and so what the user's relative names refer to.
    const std::filesystem::path& GetStartDirectory() const { return m_start; }

private:
    /// A new directory, removed with all that is in it.
    class OwnDirectory {
    public:
        explicit OwnDirectory(const std::filesystem::path& folder);
        OwnDirectory(const OwnDirectory&) = delete;
        OwnDirectory& operator=(const OwnDirectory&) = delete;
        ~OwnDirectory();

        const std::filesystem::path& Path() const { return m_path; }

    private:
        std::filesystem::path m_path;
    };

    std::filesystem::path m_start;
    OwnDirectory m_directory;
    QLockFile m_lock;
};

#pragma once

#include <filesystem>

#include <QLockFile>
#include <QTemporaryDir>

/// Makes a new temporary directory the process's working directory, and removes it again. What plug-ins write under
/// fixed names then neither litters the user's folders nor meets the files of another instance. The directory holds a
/// lock of its process, by which a program that starts later tells it from one that a killed program left, and
/// removes the latter.
class PrivateWorkingDirectory {
public:
    /// Throws when no such directory can be made.
    PrivateWorkingDirectory();
    ~PrivateWorkingDirectory();

    /// Where the program was started, and so what the user's relative names refer to.
    const std::filesystem::path& GetStartDirectory() const { return m_start; }

private:
    std::filesystem::path m_start;
    QTemporaryDir m_directory;
    QLockFile m_lock;
};

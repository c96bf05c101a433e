#include "platform/host/frame/working_directory.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include <QDir>

#include "platform/foundation/file.h"
#include "platform/foundation/text.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPattern[] = "pellun-XXXXXX";
constexpr char kLockName[] = "pellun.lock";
constexpr char kUsualTempFolder[] = "/tmp";

/// The folder that TMPDIR names, or else the usual one. A folder that the user named is used or refused, never
/// replaced by another: the files of the run would otherwise land where nobody looks for them.
fs::path TempFolder() {
    const char* named = std::getenv("TMPDIR");
    return named && *named ? fs::absolute(named) : fs::path(kUsualTempFolder);
}

[[noreturn]] void FailIn(const fs::path& folder, int error) {
    const char* named = std::getenv("TMPDIR");
    throw CFileException(Format("无法在临时文件夹 %s%s中建立临时工作目录：%s。", folder.string(),
                                named && *named ? "（TMPDIR 所指）" : " ", DescribeFileError(error)));
}

/// QLockFile tells no reason of its own. Writing a few bytes beside it, as it did, meets the same one: a folder may
/// well be made on a full disk, where its first file then cannot be written.
int WhyNothingCanBeWritten(const fs::path& directory) {
    const fs::path probe = directory / kLockName;
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return errno;
    constexpr char kBytes[] = "0123456789abcdef";
    const bool written = ::write(file, kBytes, sizeof kBytes) == static_cast<ssize_t>(sizeof kBytes);
    const int error = written ? (::fsync(file) == 0 || errno == EINVAL ? EIO : errno) : errno;
    ::close(file);
    ::unlink(probe.c_str());
    return error;
}

/// Only a process that has ended leaves its lock stale, however long a program runs.
void KeepUntilTheProcessEnds(QLockFile& lock) { lock.setStaleLockTime(0); }

/// Removes what is in a directory of a program that has ended, the lock that this process holds now last.
void RemoveLeftDirectory(const QDir& directory, QLockFile& lock) {
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.fileName() == kLockName) continue;
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
    lock.unlock();
    directory.rmdir(directory.absolutePath());
}

/// A directory without a lock may be one that a program has only just made, and is left alone.
void RemoveDirectoriesOfEndedPrograms(const fs::path& folder) {
    const QDir temp(QString::fromStdString(folder.string()));
    const QString pattern = QString(kPattern).replace('X', '?');
    for (const QString& name : temp.entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QDir directory(temp.absoluteFilePath(name));
        if (!directory.exists(kLockName)) continue;
        QLockFile lock(directory.absoluteFilePath(kLockName));
        KeepUntilTheProcessEnds(lock);
        if (lock.tryLock(0)) RemoveLeftDirectory(directory, lock);
    }
}

}  // namespace

PrivateWorkingDirectory::OwnDirectory::OwnDirectory(const fs::path& folder) {
    std::string name = folder / kPattern;
    if (!::mkdtemp(name.data())) FailIn(folder, errno);
    m_path = name;
}

PrivateWorkingDirectory::OwnDirectory::~OwnDirectory() {
    QDir(QString::fromStdString(m_path.string())).removeRecursively();
}

PrivateWorkingDirectory::PrivateWorkingDirectory()
    : m_start(fs::current_path()),
      m_directory(TempFolder()),
      m_lock(QString::fromStdString((m_directory.Path() / kLockName).string())) {
    KeepUntilTheProcessEnds(m_lock);
    if (!m_lock.tryLock(0)) {
        FailIn(TempFolder(),
               m_lock.error() == QLockFile::PermissionError ? EACCES : WhyNothingCanBeWritten(m_directory.Path()));
    }
    std::error_code unusable;
    fs::current_path(m_directory.Path(), unusable);
    if (unusable) FailIn(TempFolder(), unusable.value());
    RemoveDirectoriesOfEndedPrograms(TempFolder());
}

PrivateWorkingDirectory::~PrivateWorkingDirectory() {
    std::error_code gone;
    fs::current_path(m_start, gone);
}

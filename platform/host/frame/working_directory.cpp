#include "platform/host/frame/working_directory.h"

#include <QDir>

#include "platform/foundation/file.h"

namespace {

constexpr char kPattern[] = "pellun-XXXXXX";
constexpr char kLockName[] = "pellun.lock";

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
void RemoveDirectoriesOfEndedPrograms() {
    const QDir temp = QDir::temp();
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

PrivateWorkingDirectory::PrivateWorkingDirectory()
    : m_start(std::filesystem::current_path()),
      m_directory(QDir::temp().absoluteFilePath(kPattern)),
      m_lock(m_directory.filePath(kLockName)) {
    KeepUntilTheProcessEnds(m_lock);
    if (!m_directory.isValid() || !m_lock.tryLock(0) || !QDir::setCurrent(m_directory.path())) {
        throw CFileException("无法在 " + QDir::tempPath().toStdString() + " 中建立临时工作目录。");
    }
    RemoveDirectoriesOfEndedPrograms();
}

PrivateWorkingDirectory::~PrivateWorkingDirectory() {
    std::error_code gone;
    std::filesystem::current_path(m_start, gone);
}

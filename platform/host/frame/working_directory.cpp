#include "platform/host/frame/working_directory.h"

#include <QDir>

#include "platform/foundation/file.h"

PrivateWorkingDirectory::PrivateWorkingDirectory()
    : m_start(std::filesystem::current_path()), m_directory(QDir::temp().absoluteFilePath("pellun-XXXXXX")) {
    if (!m_directory.isValid() || !QDir::setCurrent(m_directory.path())) {
        throw CFileException("无法在 " + QDir::tempPath().toStdString() + " 中建立临时工作目录。");
    }
}

PrivateWorkingDirectory::~PrivateWorkingDirectory() {
    std::error_code gone;
    std::filesystem::current_path(m_start, gone);
}

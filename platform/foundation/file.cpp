#include "platform/foundation/file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/foundation/text.h"

namespace {

[[noreturn]] void Fail(std::string_view verb, const QFileDevice& file) {
    throw CFileException(
        Format("无法%s文件“%s”：%s", verb, file.fileName().toStdString(), file.errorString().toStdString()));
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("打开", file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Fail("读取", file);
    return bytes.toStdString();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path.string()));
    // commit() overlooks a failure to write out its buffer, hence the flush.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() &&
                         file.commit();
    if (!written) Fail("写入", file);
}

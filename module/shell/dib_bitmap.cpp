/*
 * Turns a drawn image into the bytes of a BMP file, held in memory until they are written to disk.
 */
#include "module/shell/dib_bitmap.h"

#include <QBuffer>
#include <QImage>

#include "platform/foundation/file.h"

bool CDibBitmap::Capture(const QImage& drawn, const QRect& rect) {
    return FromDDB(rect.isEmpty() ? QImage() : drawn.copy({QPoint(0, 0), rect.size()}));
}

bool CDibBitmap::FromDDB(QImage picture) {
    if (picture.format() == QImage::Format_Indexed8) picture.setColorCount(256);
    QBuffer file;
    const bool made = !picture.isNull() && picture.save(&file, "BMP");
    // A failed capture also drops the earlier picture, so WriteBmpFile cannot write an outdated
    // one.
    m_file = made ? file.data().toStdString() : std::string();
    return made;
}

bool CDibBitmap::WriteBmpFile(const std::filesystem::path& path) const {
    if (m_file.empty()) return false;
    WriteFileAtomically(path, m_file);
    return true;
}

#pragma once

#include <filesystem>
#include <string>

class QImage;
class QRect;

/// A picture in the form of a Windows bitmap file: uncompressed, its rows from the bottom up.
class CDibBitmap {
public:
    /// Takes an area the size of `rect` from the top left corner of what a view has drawn. False when that is nothing.
    bool Capture(const QImage& drawn, const QRect& rect);
    /// A picture of 8 bits to a pixel keeps its palette, as 256 entries; a true-colour one has none.
    bool FromDDB(QImage picture);

    /// False, without making a file, when nothing was captured. Throws a CFileException when it cannot be written.
    bool WriteBmpFile(const std::filesystem::path& path) const;

    void Free() { m_file.clear(); }

private:
    std::string m_file;
};

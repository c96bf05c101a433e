// The plug-in that exchanges a document's drawing with DXF files.
#pragma once

#include <filesystem>

class CDocument;
class CKWDoc;

/// The plug-in's entry. Asks for a file, then exports the drawing to it when `exportFlag` is not 0, and imports it
/// otherwise. Returns 0 when the user cancelled, else 1, also after a failure has been shown.
/// The document must be a `CKWDoc`.
extern "C" int SerializeDXF(CDocument* document, int exportFlag);

namespace dxf {

/// On failure it shows an error, and an existing file stays as it was.
void Export(const CKWDoc& document, const std::filesystem::path& path);

/// Adds the file's objects to the document. On failure it shows an error, and the document stays as it was.
void Import(CKWDoc& document, const std::filesystem::path& path);

}  // namespace dxf

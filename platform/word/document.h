#pragma once

#include <optional>
#include <string>

#include "platform/word/content.h"

namespace word {

/// A document of A4 pages. A new one holds one empty paragraph.
struct Document {
    Story body{Paragraph{}};
    Story header{Paragraph{}};
    Story footer{Paragraph{}};
    std::optional<Watermark> watermark;
};

/// Writes the document as RTF, whatever the extension of `path`. On failure a file of that name stays as
/// it was.
void Save(const Document& document, const std::string& path);

/// Reads a file that `Save` wrote. Any other is refused, since saving it again would lose what this layer
/// does not know.
Document Open(const std::string& path);

}  // namespace word

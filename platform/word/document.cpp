/*
 * Stores a document as RTF and reads it back; a word::Error from reading is thrown again with the
 * path added, while other exceptions pass unchanged.
 */
#include "platform/word/document.h"

#include "platform/foundation/file.h"
#include "platform/foundation/text.h"
#include "platform/word/rtf.h"

namespace word {

void Save(const Document& document, const std::string& path) { WriteFileAtomically(path, WriteRtf(document)); }

Document Open(const std::string& path) {
    try {
        return ReadRtf(ReadFile(path));
    } catch (const Error& error) {
        throw Error(Format("无法打开文档“%s”：%s", path, error.what()));
    }
}

}  // namespace word

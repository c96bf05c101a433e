// The code pages in which a DXF file stores its texts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/foundation/text.h"

namespace dxf {

/// How the texts of one file are coded: from AC1021 on in UTF-8, before that in the code page that the header
/// declares, and in GBK where it declares none or one of no other script.
class TextCoding {
public:
    TextCoding() : TextCoding("", "") {}
    TextCoding(std::string_view version, std::string_view codePage);

    /// The bytes as UTF-8; a byte that is part of no character becomes "?". \U+XXXX escapes stay as they are.
    CString Decode(std::string_view bytes) const;

private:
    std::unique_ptr<const TextConversion> m_conversion;  ///< none for UTF-8
};

/// The text in GBK, with each character that GBK lacks written as \U+XXXX, as every reader of DXF decodes it. A
/// backslash that would be read as the start of such an escape is written as one itself, so the text reads back whole.
std::string ToGbkWithEscapes(std::string_view utf8);

/// Replaces each \U+XXXX escape by its character. Two escapes may make one character, by way of UTF-16, and bytes
/// that are no UTF-8 are replaced.
CString ResolveUnicodeEscapes(std::string_view text);

/// A text value of the file as UTF-8, with its escapes resolved.
inline CString DecodeText(std::string_view bytes, const TextCoding& coding) {
    return ResolveUnicodeEscapes(coding.Decode(bytes));
}

}  // namespace dxf

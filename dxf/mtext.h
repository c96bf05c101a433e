// The words of a multi-line text, without its format codes.
#pragma once

#include <string_view>

#include "platform/foundation/text.h"

namespace dxf {

/// The text that a multi-line text shows, from its decoded value: "\P" becomes a line break, "\~" a no-break space,
/// "\\", "\{" and "\}" the characters themselves, and a stack "\Sa^b;" its two parts with their separator. The other
/// codes and the braces of groups carry no text. An unknown code stays as it stands, so that no word is lost.
CString PlainMText(std::string_view text);

}  // namespace dxf

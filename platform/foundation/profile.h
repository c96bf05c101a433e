// The user's settings, kept between runs as keys in sections. A backslash in a section's name nests it.
#pragma once

#include <string_view>

#include "platform/foundation/text.h"

CString GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = {});
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

// Text is UTF-8 in memory and GBK in files. Nothing here depends on the locale.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/printf.h>

using CString = std::string;

/// printf-style formatting that knows the types of its arguments; "%s" takes any kind of string.
template <class... Args>
CString Format(std::string_view format, const Args&... args) {
    return fmt::sprintf(format, args...);
}

/// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

/// Compares without regard to the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The number that makes up the whole text, blanks around it aside. Infinity and NaN are no numbers.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// One conversion between two codings that agree on ASCII, kept open: opening it costs more than converting a text.
class TextConversion {
public:
    /// Throws when the system has no such conversion.
    TextConversion(const char* from, const char* to);

    /// Each byte that is part of no character, or of one that `to` lacks, becomes "?". `complete` tells whether none
    /// did.
    std::string Convert(std::string_view text, bool* complete = nullptr) const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> m_handle;
};

/// Codes as GB18030, which has the bytes of GBK for every character of GBK and loses no other. A byte that is part of
/// no character becomes "?".
std::string ToGbk(std::string_view utf8);
CString FromGbk(std::string_view gbk);

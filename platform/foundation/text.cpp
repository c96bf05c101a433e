/*
 * Trims, compares and parses text without the locale, and converts it between codings through
 * iconv. Both parsers share one template that accepts a text only as a whole. ToGbk and FromGbk
 * each keep one open conversion per thread, because an iconv handle carries state between calls
 * and cannot serve two threads at once.
 */
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iconv.h>
#include <system_error>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so "+5" loses its own. "+-5" keeps it and is refused,
    // where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Stopping before the end refuses "12a"; an empty text already fails with an error.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, so the bytes of multibyte characters are compared as they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

TextConversion::TextConversion(const char* from, const char* to) : m_handle(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(m_handle.get()) == -1) {
        // iconv_open reports failure as -1, not null, and the smart pointer would otherwise pass
        // that to iconv_close.
        m_handle.release();
        throw std::system_error(errno, std::generic_category(), Format("系统不支持 %s 编码", from));
    }
}

void TextConversion::Closer::operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }

std::string TextConversion::Convert(std::string_view text, bool* complete) const {
    const auto handle = static_cast<iconv_t>(m_handle.get());
    // Puts the reused handle back into its initial state, whatever the text before it left.
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    if (complete) *complete = true;
    std::string result;
    std::array<char, 1024> buffer{};
    while (!text.empty()) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const bool stopped = iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        // Read at once, since appending may allocate and change errno.
        const int error = errno;
        result.append(buffer.data(), out);
        text.remove_prefix(text.size() - inLeft);
        // A full buffer only asks for another round; anything else is a byte that it cannot convert.
        if (stopped && error != E2BIG && !text.empty()) {
            // Skips a single byte and tries again from the next, so "a\xFF" followed by "b" gives
            // "a?b".
            text.remove_prefix(1);
            result += '?';
            if (complete) *complete = false;
        }
    }
    return result;
}

std::string ToGbk(std::string_view utf8) {
    thread_local const TextConversion conversion("UTF-8", "GB18030");
    return conversion.Convert(utf8);
}

CString FromGbk(std::string_view gbk) {
    thread_local const TextConversion conversion("GB18030", "UTF-8");
    return conversion.Convert(gbk);
}

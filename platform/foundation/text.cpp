#include "platform/foundation/text.h"

#include <algorithm>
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
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A conversion between two codings that agree on ASCII.
class Converter {
public:
    Converter(const char* from, const char* to) : m_handle(iconv_open(to, from)) {
        if (reinterpret_cast<std::intptr_t>(m_handle) == -1) {
            throw std::system_error(errno, std::generic_category(), "系统不支持 GB18030 编码");
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(m_handle); }

    std::string Convert(std::string_view text) {
        // No character more than doubles, so iconv stops early only at a byte that it cannot read.
        std::string result(2 * text.size(), '\0');
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = result.size();
        while (inLeft > 0 && iconv(m_handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            ++in, --inLeft;
            *out++ = '?', --outLeft;
        }
        result.resize(result.size() - outLeft);
        return result;
    }

private:
    iconv_t m_handle;
};

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::string ToGbk(std::string_view utf8) {
    thread_local Converter converter("UTF-8", "GB18030");
    return converter.Convert(utf8);
}

CString FromGbk(std::string_view gbk) {
    thread_local Converter converter("GB18030", "UTF-8");
    return converter.Convert(gbk);
}

#include "dxf/code_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include <QString>

namespace dxf {
namespace {

constexpr std::string_view kFirstUtf8Version = "AC1021";
constexpr const char* kGbk = "GB18030";  // has the bytes of GBK for every character of GBK, and reads some more

struct CodePage {
    std::string_view name;
    const char* charset;
};

/// The code pages of the scripts that a drawing may be written in. Any other is taken for GBK.
constexpr std::array<CodePage, 14> kCodePages{{
    {"ANSI_874", "CP874"},
    {"ANSI_932", "CP932"},
    {"ANSI_936", kGbk},
    {"ANSI_949", "CP949"},
    {"ANSI_950", "CP950"},
    {"ANSI_1250", "CP1250"},
    {"ANSI_1251", "CP1251"},
    {"ANSI_1252", "CP1252"},
    {"ANSI_1253", "CP1253"},
    {"ANSI_1254", "CP1254"},
    {"ANSI_1255", "CP1255"},
    {"ANSI_1256", "CP1256"},
    {"ANSI_1257", "CP1257"},
    {"ANSI_1258", "CP1258"},
}};

bool IsUtf8Version(std::string_view version) {
    return version.size() == kFirstUtf8Version.size() && version.starts_with("AC1") && version >= kFirstUtf8Version;
}

const char* CharsetOf(std::string_view codePage) {
    const auto found =
        std::ranges::find_if(kCodePages, [&](const CodePage& page) { return EqualsIgnoreCase(page.name, codePage); });
    return found == kCodePages.end() ? kGbk : found->charset;
}

/// The UTF-16 unit that four hexadecimal digits spell.
std::optional<char16_t> ParseHexUnit(std::string_view digits) {
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (end - digits.data() != 4) return std::nullopt;
    return unit;
}

constexpr std::string_view kUnicodeEscape = "\\U+";

/// Whether the text starts with a \U+XXXX escape.
bool StartsUnicodeEscape(std::string_view text) {
    return text.starts_with(kUnicodeEscape) && ParseHexUnit(text.substr(kUnicodeEscape.size(), 4));
}

/// The escape of one UTF-16 unit.
std::string UnicodeEscape(char16_t unit) { return Format("\\U+%04X", static_cast<unsigned>(unit)); }

/// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

TextCoding::TextCoding(std::string_view version, std::string_view codePage) {
    if (!IsUtf8Version(Trim(version)))
        m_conversion = std::make_unique<TextConversion>(CharsetOf(Trim(codePage)), "UTF-8");
}

CString TextCoding::Decode(std::string_view bytes) const {
    if (!m_conversion || std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return CString(bytes);
    }
    return m_conversion->Convert(bytes);
}

std::string ToGbkWithEscapes(std::string_view utf8) {
    thread_local const TextConversion toGbk("UTF-8", "GBK");
    std::string gbk;
    while (!utf8.empty()) {
        if (StartsUnicodeEscape(utf8)) {
            // Read back, this backslash would make one character of those after it; escaped, it stays itself.
            gbk += UnicodeEscape(u'\\');
            utf8.remove_prefix(1);
            continue;
        }
        const std::string_view character = utf8.substr(0, std::min(Utf8Length(utf8.front()), utf8.size()));
        utf8.remove_prefix(character.size());
        if (static_cast<unsigned char>(character.front()) < 0x80) {
            gbk += character;
            continue;
        }
        // Outside ASCII, GBK has only characters of two bytes; the one byte that iconv gives for the euro sign is
        // a later addition that not every reader shares.
        bool complete = false;
        const std::string converted = toGbk.Convert(character, &complete);
        if (complete && converted.size() == 2) {
            gbk += converted;
        } else {
            const QString units = QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
            for (const QChar unit : units) gbk += UnicodeEscape(unit.unicode());
        }
    }
    return gbk;
}

CString ResolveUnicodeEscapes(std::string_view text) {
    QString resolved;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t plain = std::min(rest.find(kUnicodeEscape), rest.size());
        resolved += QString::fromUtf8(rest.data(), static_cast<qsizetype>(plain));
        rest.remove_prefix(plain);
        if (rest.empty()) break;

        const std::optional<char16_t> unit = ParseHexUnit(rest.substr(kUnicodeEscape.size(), 4));
        resolved += QChar(unit.value_or(u'\\'));
        rest.remove_prefix(unit ? kUnicodeEscape.size() + 4 : 1);
    }
    return resolved.toStdString();
}

}  // namespace dxf

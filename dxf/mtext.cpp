#include "dxf/mtext.h"

#include "dxf/code_page.h"

namespace dxf {
namespace {

/// The codes whose value runs up to a semicolon: font, height, width, slant, tracking, alignment, colour, paragraph.
constexpr std::string_view kCodesWithValue = "fFHWQTACcp";
/// Under- and overlining and striking through, each on and off.
constexpr std::string_view kSwitches = "LlOoKk";
constexpr std::string_view kNoBreakSpace = "\u00A0";

/// Gathers the text, resolving \U+XXXX escapes only in the runs between codes, so that an escaped backslash stays
/// one.
class PlainText {
public:
    void AppendRun(std::string_view run) { m_run += run; }
    void AppendCharacter(std::string_view character) {
        Flush();
        m_text += character;
    }
    CString Take() {
        Flush();
        return std::move(m_text);
    }

private:
    void Flush() {
        m_text += ResolveUnicodeEscapes(m_run);
        m_run.clear();
    }

    CString m_text;
    std::string m_run;
};

}  // namespace

CString PlainMText(std::string_view text) {
    PlainText plain;
    // A code's value ends at the first semicolon after it. That one is kept until the text has passed it, so that the
    // text is searched once in all, and not to its end at every code of a text that has none.
    const std::string_view whole = text;
    std::size_t semicolon = whole.find(';');
    const auto semicolonAhead = [&] {
        const std::size_t at = whole.size() - text.size();
        if (semicolon != std::string_view::npos && semicolon < at) semicolon = whole.find(';', at);
        return semicolon == std::string_view::npos ? semicolon : semicolon - at;
    };
    while (!text.empty()) {
        const std::size_t special = std::min(text.find_first_of("\\{}"), text.size());
        plain.AppendRun(text.substr(0, special));
        text.remove_prefix(special);
        if (text.empty()) break;
        if (text.front() != '\\' || text.size() == 1) {
            if (text.front() == '\\') plain.AppendRun(text);  // a lone backslash at the end
            text.remove_prefix(1);
            continue;
        }

        const char code = text[1];
        const bool stack = code == 'S';
        const bool takesValue = stack || kCodesWithValue.find(code) != std::string_view::npos;
        if (const std::size_t end = takesValue ? semicolonAhead() : std::string_view::npos;
            end != std::string_view::npos) {
            if (stack) plain.AppendRun(text.substr(2, end - 2));
            text.remove_prefix(end + 1);
        } else {
            switch (code) {
            case 'P': plain.AppendCharacter("\n"); break;
            case '~': plain.AppendCharacter(kNoBreakSpace); break;
            case '\\':
            case '{':
            case '}': plain.AppendCharacter(text.substr(1, 1)); break;
            default:
                if (kSwitches.find(code) == std::string_view::npos) plain.AppendRun(text.substr(0, 2));
            }
            text.remove_prefix(2);
        }
    }
    return plain.Take();
}

}  // namespace dxf

/*
 * Writes the two records as one line of tokens, each closed by "|", and reads such a line back.
 * The parser decides by its counts of plain tokens and lists what a token means, while the marks
 * "@" and "as" switch to a list and to the output. Parsing faults are shown to the user and not
 * returned to the caller. Members that were not reached keep their former values, except the
 * control kind, which starts at 0.
 */
#include "reportwriter/control_field.h"

#include <algorithm>

#include "platform/foundation/message.h"

namespace {

constexpr const char* kBadControl = "指定的控制信息有误, 请检查!!!";
constexpr const char* kBadOutput = "指定的输出类型相关信息有误, 请检查!!!";
constexpr const char* kBadStart = "域中的控制信息可能没按指定的格式设置!!";
constexpr const char* kBadLayout = "域中的控制信息没按指定的格式设置!!";
constexpr const char* kBadNumber = "域信息有误!!\n";
constexpr const char* kSurplusToken = "出错了, 也许域信息格式有误!";

constexpr std::string_view kListMark = "@";
constexpr std::string_view kOutputMark = "as";

using Text = char[ControlInfo::kTextSize];

// An array without a zero is viewed in full, all 512 bytes.
std::string_view View(const Text& text) { return {text, std::ranges::find(text, '\0')}; }

// Cuts a long token to 511 bytes, then back to the start of a UTF-8 character: a three-byte
// character at bytes 510 to 512 is dropped whole, and 510 bytes stay.
void CopyBounded(std::string_view token, Text& text) {
    std::size_t length = std::min(token.size(), sizeof text - 1);
    const auto splitsCharacter = [&] { return length < token.size() && (token[length] & 0xC0) == 0x80; };
    while (length > 0 && splitsCharacter()) --length;
    text[token.copy(text, length)] = '\0';
}

void Complain(const char* text) { AfxMessageBox(text, Severity::kError); }

class Parser {
public:
    Parser(std::string_view code, ControlInfo& control, OutputInfo& output)
        : m_rest(code), m_control(control), m_output(output) {}

    void Parse() {
        m_control.kind = 0;
        bool first = true;
        while (const auto token = Next()) {
            // The token after the kind is the name, even when it looks like a mark.
            const bool isName = m_plainTokens == 1;
            // An empty token is reported but does not end the parse; an empty name is accepted.
            if (token->empty() && !isName) {
                Complain(first ? kBadStart : kBadLayout);
            } else if (*token == kListMark && !isName) {
                ReadList();
            } else if (*token == kOutputMark && !isName) {
                return ReadOutput();
            } else if (!ReadPlain(*token)) {
                return Complain(kBadNumber);
            }
            first = false;
        }
    }

private:
    /// Text that no "|" follows is no token.
    std::optional<std::string_view> Next() {
        const std::size_t end = m_rest.find('|');
        if (end == m_rest.npos) return std::nullopt;
        const std::string_view token = m_rest.substr(0, end);
        m_rest.remove_prefix(end + 1);
        return Trim(token);
    }

    /// False for a number that cannot be used.
    bool ReadPlain(std::string_view token) {
        const std::optional<int> number = ParseInt(token);
        // The position among the plain tokens gives the meaning: kind, name, count. A surplus
        // token is reported, and the parse goes on.
        switch (m_plainTokens++) {
        case 0: m_control.kind = number.value_or(0); return number.has_value();
        case 1: CopyBounded(token, m_control.name); return true;
        case 2:
            if (!number || *number < 1 || *number > ControlInfo::kMaxCount) return false;
            m_count = m_control.count = *number;
            return true;
        default: Complain(kSurplusToken); return true;
        }
    }

    // Entries are taken by count and not by their looks, so an entry may itself read "@" or "as".
    // Until a count has been read, m_count is 0 and nothing is taken; its limit of 10 keeps the
    // index inside the arrays.
    void ReadList() {
        const int list = m_lists++;
        for (int i = 0; i < m_count; ++i) {
            const auto token = Next();
            if (!token) return;
            if (list < 2) {
                CopyBounded(*token, (list == 0 ? m_control.listA : m_control.listB)[i]);
            } else {
                Complain(kBadLayout);
            }
        }
    }

    void ReadOutput() {
        const auto kindToken = Next();
        if (!kindToken) return;
        const std::optional<int> kind = ParseInt(*kindToken);
        if (!kind) return Complain(kBadNumber);
        m_output.kind = *kind;
        if (const auto text = Next()) CopyBounded(*text, m_output.text);
        if (Next()) Complain(kSurplusToken);
    }

    std::string_view m_rest;
    ControlInfo& m_control;
    OutputInfo& m_output;
    int m_plainTokens = 0;
    int m_lists = 0;
    int m_count = 0;  ///< as read from this code; the record's may be anything
};

bool HoldsSeparator(const Text& text) { return View(text).find('|') != std::string_view::npos; }

bool CanBeWritten(const ControlInfo& control) {
    // The count is tested first, because the list checks run over that many entries.
    return control.count >= 1 && control.count <= ControlInfo::kMaxCount && !HoldsSeparator(control.name) &&
           std::none_of(control.listA, control.listA + control.count, HoldsSeparator) &&
           std::none_of(control.listB, control.listB + control.count, HoldsSeparator);
}

}  // namespace

// Kind 1, name n, count 2, lists a, b and c, d, and output kind 0 with text t give
// 1|n|2|@|a|b|@|c|d|as|0|t|. The last "|" is needed, since Parser ignores text that none follows.
std::optional<std::string> FormatControlField(const ControlInfo& control, const OutputInfo& output) {
    if (!CanBeWritten(control) || HoldsSeparator(output.text)) {
        Complain(CanBeWritten(control) ? kBadOutput : kBadControl);
        return std::nullopt;
    }

    std::string code;
    const auto add = [&](std::string_view token) { (code += token) += '|'; };
    const auto addKind = [&](int kind, int maxKind, const char* complaint) {
        if (kind >= 0 && kind <= maxKind) {
            add(std::to_string(kind));
        } else {
            Complain(complaint);
        }
    };
    addKind(control.kind, ControlInfo::kMaxKind, kBadControl);
    add(View(control.name));
    add(std::to_string(control.count));
    for (const Text* list : {control.listA, control.listB}) {
        add(kListMark);
        for (int i = 0; i < control.count; ++i) add(View(list[i]));
    }
    add(kOutputMark);
    addKind(output.kind, OutputInfo::kMaxKind, kBadOutput);
    add(View(output.text));
    return code;
}

void ParseControlField(std::string_view code, ControlInfo& control, OutputInfo& output) {
    std::string oneLine(code);
    // The parser keeps views into this copy, which therefore has to live until Parse returns.
    std::erase(oneLine, '\n');
    Parser(oneLine, control, output).Parse();
}

#include "dxf/records.h"

#include <algorithm>
#include <charconv>

#include <QString>

namespace dxf {
namespace {

constexpr int kTypeCode = 0;
constexpr int kCommentCode = 999;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// What some programs put behind the last character of a text file.
constexpr char kEndOfFileMark = '\x1A';

/// The UTF-16 unit that four hexadecimal digits spell.
std::optional<char16_t> ParseHexUnit(std::string_view digits) {
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (end - digits.data() != 4) return std::nullopt;
    return unit;
}

}  // namespace

std::optional<std::string_view> Record::Find(int code) const {
    const auto found = std::ranges::find(groups, code, &Group::code);
    if (found == groups.end()) return std::nullopt;
    return found->value;
}

RecordScanner::RecordScanner(std::string_view bytes) : m_rest(bytes) {
    if (m_rest.starts_with(kByteOrderMark)) m_rest.remove_prefix(kByteOrderMark.size());
    if (m_rest.ends_with(kEndOfFileMark)) m_rest.remove_suffix(1);

    const std::optional<int> firstCode = ParseInt(m_rest.substr(0, m_rest.find('\n')));
    if (firstCode != kTypeCode && firstCode != kCommentCode) throw FormatError("该文件不是文本格式的DXF文件。");
    const Group first = NextGroup();
    if (first.code != kTypeCode) Fail("此处应为组码 0");
    m_nextType = Trim(first.value);
}

void RecordScanner::Fail(std::string_view fault) const {
    throw FormatError(Format("DXF文件有误（第 %d 行）：%s。", m_line, fault));
}

std::string_view RecordScanner::NextLine() {
    if (m_rest.empty()) Fail("文件提前结束");
    ++m_line;
    std::string_view line = m_rest.substr(0, m_rest.find('\n'));
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

Group RecordScanner::NextGroup() {
    for (;;) {
        const std::optional<int> code = ParseInt(NextLine());
        if (!code) Fail(m_rest.empty() ? "文件提前结束" : "此处应为组码");
        const std::string_view value = NextLine();
        if (code != kCommentCode) return {*code, value};
    }
}

const Record& RecordScanner::Next() {
    m_record.type = m_nextType;
    m_record.groups.clear();
    if (m_record.type == "EOF") return m_record;

    Group group = NextGroup();
    for (; group.code != kTypeCode; group = NextGroup()) m_record.groups.push_back(group);
    m_nextType = Trim(group.value);
    return m_record;
}

CString DecodeText(std::string_view bytes, Encoding encoding) {
    // The second byte of a GBK character may be a backslash, so escapes are looked for only after decoding.
    const CString decoded = encoding == Encoding::kGbk ? FromGbk(bytes) : CString(bytes);

    // By way of UTF-16 two escapes can make one character, and bytes that are no UTF-8 are replaced.
    constexpr std::string_view kEscape = "\\U+";
    QString text;
    for (std::string_view rest = decoded; !rest.empty();) {
        const std::size_t plain = std::min(rest.find(kEscape), rest.size());
        text += QString::fromUtf8(rest.data(), static_cast<qsizetype>(plain));
        rest.remove_prefix(plain);
        if (rest.empty()) break;

        const std::optional<char16_t> unit = ParseHexUnit(rest.substr(kEscape.size(), 4));
        text += QChar(unit.value_or(u'\\'));
        rest.remove_prefix(unit ? kEscape.size() + 4 : 1);
    }
    return text.toStdString();
}

}  // namespace dxf

/*
 * Splits a text DXF file into records that are views of the caller's bytes, which must outlive
 * them. The constructor reads one group ahead, and from then on the code 0 that ends one record
 * gives the type of the next. From `0 SECTION, 2 HEADER, 0 ENDSEC`, the first record is SECTION
 * with one group, while ENDSEC waits in `m_nextType`.
 */
#include "dxf/records.h"

#include <algorithm>

namespace dxf {
namespace {

constexpr int kTypeCode = 0;
constexpr int kCommentCode = 999;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// What some programs put behind the last character of a text file.
constexpr char kEndOfFileMark = '\x1A';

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
    // The last line may lack its line end; without the limit, `size + 1` would then run past the
    // bytes.
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

Group RecordScanner::NextGroup() {
    for (;;) {
        const std::optional<int> code = ParseInt(NextLine());
        if (!code) Fail(m_rest.empty() ? "文件提前结束" : "此处应为组码");
        // The value is read before the test, so that a comment loses both its lines and the pairs
        // stay in step.
        const std::string_view value = NextLine();
        if (code != kCommentCode) return {*code, value};
    }
}

const Record& RecordScanner::Next() {
    m_record.type = m_nextType;
    m_record.groups.clear();
    // `m_nextType` stays "EOF", so further calls give the same empty record and read nothing.
    if (m_record.type == "EOF") return m_record;

    Group group = NextGroup();
    for (; group.code != kTypeCode; group = NextGroup()) m_record.groups.push_back(group);
    m_nextType = Trim(group.value);
    return m_record;
}

}  // namespace dxf

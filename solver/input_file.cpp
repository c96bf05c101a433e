/*
 * Turns lines of text into numbers, either from fixed columns or from a free list. LineReader
 * hands out and counts the lines; RecordReader cuts a line by a layout, stores the values through
 * the layout's pointers and echoes them, while ListReader takes item after item and fetches lines
 * as it runs dry. Both report errors through the LineReader they refer to, which names the line it
 * read last. A value must therefore be checked before the next line is read.
 */
#include "solver/input_file.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "solver/error.h"

namespace beam {
namespace {

// Records are padded or cut to this length, so a layout may not reach beyond column 150.
constexpr std::size_t kRecordLength = 150;
constexpr std::size_t kTitleLength = 72;
constexpr char kComment = '*';

// The whole text must be a number: "12x" gives nothing, nor does a value too large for the type.
// std::from_chars takes no leading plus, so one is dropped, but "+-5" keeps it and fails.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Digits with an optional point, then an optional exponent after "E" or "D".
std::optional<double> ParseReal(std::string_view text, int impliedDecimals) {
    // With two implied decimals "12345" becomes "12345e-2", that is 123.45, and "125E1" becomes
    // 12.5; "1.5D3" has a point and stays 1500.
    const std::size_t mark = text.find_first_of("EeDd");
    const std::string mantissa(text.substr(0, mark));
    const auto exponent = mark == std::string_view::npos ? short{0} : ParseWhole<short>(text.substr(mark + 1));
    if (!exponent) return std::nullopt;
    const int shift = mantissa.find('.') == std::string::npos ? impliedDecimals : 0;
    // Shifting the exponent in the text rather than dividing afterwards rounds only once. The
    // appended exponent also makes "inf" and "nan" fail.
    return ParseWhole<double>(mantissa + 'e' + std::to_string(*exponent - shift));
}

/// Fixed-point with the field's decimals where that fits and loses nothing, else as many digits as
/// the field holds: the echo must not show an inertia of 0.00225 as 0.0022.
std::string EchoOf(double value, const Field& field) {
    const auto fits = [&](const std::string& text) { return std::ssize(text) <= field.Width(); };
    // Decimals are added until the text reads back as the same value: 0.00225 in a field with 4
    // decimals is shown with 5. More decimals only make the text longer, so the first that does
    // not fit ends the search.
    for (int decimals = std::max(field.decimals, 1); decimals < field.Width(); ++decimals) {
        const std::string text = FormatFixed(value, decimals);
        if (!fits(text)) break;
        if (ParseWhole<double>(text) == value) return text;
    }
    // Stops at one digit, whether or not that fits.
    int digits = field.Width();
    while (digits > 1 && !fits(FormatExponent(value, digits))) --digits;
    return FormatExponent(value, digits);
}

std::string RangeRule(long long lowest, long long highest) {
    return "必须是 " + ToText(lowest) + " 至 " + ToText(highest) + " 的整数";
}

}  // namespace

// Folders are ruled out first, since some systems open them as streams. The error code keeps the
// query from throwing, so that every failure ends in the one message below.
LineReader::LineReader(std::string path) : m_path(std::move(path)) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(m_path, ignored)) m_stream.open(m_path, std::ios::binary);
    if (!m_stream.is_open()) Fail("无法打开文件 ", m_path);
}

std::string LineReader::Next(std::string_view expected) {
    // Counted before reading, so a file that ends early is reported at the line that is missing.
    ++m_line;
    std::string line;
    if (!std::getline(m_stream, line)) Reject("文件提前结束，缺少 " + ToText(expected));
    // The stream is binary, so the carriage return of a Windows line end is still there.
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

void LineReader::Reject(std::string_view reason) const { Fail(m_path, " 第 ", m_line, " 行：", reason); }

// The layout keeps the names as views and the targets as pointers, so both must outlive it. From
// column 11 with width 10 the fields are 11-20, 21-30 and so on.
void AppendReals(Layout& layout, int firstColumn, int width, int decimals,
                 std::initializer_list<std::pair<std::string_view, double*>> reals) {
    for (const auto& [name, target] : reals) {
        layout.push_back({name, firstColumn, firstColumn + width - 1, target, decimals});
        firstColumn += width;
    }
}

std::string RecordReader::ReadTitle() {
    // No comment is skipped here: a title may begin with an asterisk.
    std::string title = m_lines.Next("TITLE");
    title.resize(kTitleLength, ' ');
    m_echo.Record(title);
    return title;
}

char RecordReader::Read(const Layout& layout) {
    while (true) {
        std::string record = m_lines.Next(layout.front().name);
        if (!record.starts_with(kComment)) return Parse(std::move(record), layout);
        // Of a comment the echo gets only the end of a record, not the text.
        m_echo.EndRecord();
    }
}

char RecordReader::ReadDirectly(const Layout& layout) { return Parse(m_lines.Next(layout.front().name), layout); }

// Targets are filled one by one, so a bad field leaves those before it already overwritten.
char RecordReader::Parse(std::string record, const Layout& layout) {
    record.resize(kRecordLength, ' ');
    m_echo.Text(record.substr(0, 1));
    // The next column to echo. Gaps between fields are filled with blanks, which needs the layout
    // to run from left to right.
    int column = 2;
    for (const Field& field : layout) {
        const auto valid = [&](auto number) {
            if (number) return *number;
            m_lines.Reject("字段 " + ToText(field.name) + "（第 " + ToText(field.firstColumn) + "-" +
                           ToText(field.lastColumn) + " 列）不是有效的数");
        };
        const std::string text = record.substr(field.firstColumn - 1, field.Width());
        std::string digits = text;
        // Blanks count for nothing, even inside a number: "1 2" is 12, and an empty field is 0.
        // Text fields keep theirs.
        std::erase(digits, ' ');
        if (digits.empty()) digits.push_back('0');

        m_echo.Blanks(field.firstColumn - column);
        column = field.lastColumn + 1;
        if (int* const* integer = std::get_if<int*>(&field.target)) {
            **integer = valid(ParseWhole<int>(digits));
            m_echo.Integer(field.Width(), **integer);
        } else if (double* const* real = std::get_if<double*>(&field.target)) {
            **real = valid(ParseReal(digits, field.decimals));
            m_echo.Number(field.Width(), EchoOf(**real, field));
        } else {
            *std::get<std::string*>(field.target) = text;
            m_echo.Text(text);
        }
    }
    m_echo.EndRecord();
    return record.front();
}

void RecordReader::RejectField(std::string_view field, std::string_view rule) const {
    m_lines.Reject("字段 " + ToText(field) + " " + ToText(rule));
}

void RecordReader::Require(bool holds, std::string_view field, std::string_view rule) const {
    if (!holds) RejectField(field, rule);
}

void RecordReader::RequireRange(int value, std::string_view field, long long lowest, long long highest) const {
    if (value < lowest || value > highest) {
        RejectField(field, "为 " + ToText(value) + "，" + RangeRule(lowest, highest));
    }
}

void RecordReader::RequirePositive(double value, std::string_view field) const {
    Require(value > 0, field, "必须大于 0");
}

void RecordReader::RequireNotNegative(double value, std::string_view field) const {
    Require(value >= 0, field, "不能为负");
}

int ListReader::Integer(std::string_view name, long long lowest, long long highest) {
    const auto value = ParseWhole<int>(NextItem(name));
    // An integer that overflows counts as unreadable, so the message then gives no value.
    if (!value || *value < lowest || *value > highest) {
        m_lines.Reject(ToText(name) + (value ? " 为 " + ToText(*value) + "，" : " ") + RangeRule(lowest, highest));
    }
    return *value;
}

double ListReader::Real(std::string_view name) {
    const auto value = ParseReal(NextItem(name), 0);
    if (!value) m_lines.Reject(ToText(name) + " 不是有效的数");
    return *value;
}

// Separators in a row count as one, so "1,,2" holds two items and no empty one. Blank lines are
// passed over, and an item never runs across a line end.
std::string ListReader::NextItem(std::string_view name) {
    constexpr std::string_view kSeparators = " ,\t";
    while (m_rest.erase(0, m_rest.find_first_not_of(kSeparators)).empty()) m_rest = m_lines.Next(name);
    std::string item = m_rest.substr(0, m_rest.find_first_of(kSeparators));
    m_rest.erase(0, item.size());
    return item;
}

double UnpackDegrees(double packed) {
    // 449999.9999999 means 45°, not 44°99′99.99″.
    const double size = std::abs(packed);
    // For 451530 this gives 45 degrees, 15 minutes and 30 seconds, or 45.2583. The seconds are
    // taken from the unrounded size and so keep their fraction; in the case above they come out as
    // −1e-7, which does no harm.
    const double whole = std::floor(size + 1e-3);
    const double degrees = std::floor(whole / 10000);
    const double minutes = std::floor(whole / 100) - 100 * degrees;
    const double seconds = size - 10000 * degrees - 100 * minutes;
    return std::copysign(degrees + minutes / 60 + seconds / 3600, packed);
}

}  // namespace beam

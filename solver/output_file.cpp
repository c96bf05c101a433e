/*
 * Gathers records in `m_pending` and hands them to the file in large pieces. Fields are appended
 * to the buffer, `EndRecord` flushes once enough has gathered, and `Close` or the destructor
 * writes the rest. When `EndRecord` or `Close` fails to write, the file is removed and the reason
 * stays in `m_discarded`, which `RequireOpen` throws at later writes.
 */
#include "solver/output_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <iostream>

#include "solver/error.h"

namespace beam {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

std::string Format(double value, std::chars_format format, int precision) {
    std::array<char, 340> buffer;  // holds the 309 digits of the largest double
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr};
}

}  // namespace

OutputFile::OutputFile(std::string path) : m_path(std::move(path)), m_file(std::fopen(m_path.c_str(), "wb")) {
    // Closing a file that was emptied and filled through one handle makes ext4 start writing it to disk, and the next
    // run waits for that, about as long as the analysis of a ring takes.
    if (m_file) m_file.reset(std::fopen(m_path.c_str(), "ab"));
    if (!m_file) Fail("无法写入文件 ", m_path, "：", FileErrorReason(errno));
}

OutputFile::~OutputFile() {
    // After `Close` or `Discard` the handle is null and nothing happens here. A destructor must
    // not throw, so a failure removes the file instead.
    if (m_file && Finish() != 0) std::remove(m_path.c_str());
}

OutputFile& OutputFile::Text(std::string_view text) {
    RequireOpen();
    m_pending += text;
    return *this;
}

OutputFile& OutputFile::Blanks(int count) {
    RequireOpen();
    m_pending.append(count, ' ');
    return *this;
}

OutputFile& OutputFile::Integer(int width, long long value) { return Number(width, std::to_string(value)); }

OutputFile& OutputFile::Fixed(int width, int decimals, double value) {
    return Number(width, FormatFixed(value, decimals));
}

OutputFile& OutputFile::Number(int width, std::string_view digits) {
    const int room = width - static_cast<int>(digits.size());
    // At width 4, "123" gets one blank in front and "12345" becomes "****".
    return room >= 0 ? Blanks(room).Text(digits) : Text(std::string(width, '*'));
}

OutputFile& OutputFile::EndRecord() {
    RequireOpen();
    m_pending += '\n';
    // The buffer may still hold earlier records, so only the part from `m_recordStart` is shown,
    // and this has to happen before `Flush` empties it.
    if (m_shown) std::cout << std::string_view(m_pending).substr(m_recordStart) << std::flush;
    if (m_pending.size() >= kFlushSize) {
        if (const int error = Flush(); error != 0) FailToWrite(error);
    }
    m_recordStart = m_pending.size();
    return *this;
}

void OutputFile::Close() {
    RequireOpen();
    if (const int error = Finish(); error != 0) FailToWrite(error);
}

int OutputFile::Flush() {
    // fwrite need not set errno, so it is cleared first, and EIO is returned if it is still 0
    // after a failure.
    errno = 0;
    const bool written = std::fwrite(m_pending.data(), 1, m_pending.size(), m_file.get()) == m_pending.size();
    m_pending.clear();
    return written ? 0 : (errno != 0 ? errno : EIO);
}

/// Some file systems tell of a full disk only when the file is closed.
int OutputFile::Finish() {
    const int error = Flush();
    errno = 0;
    // The handle is released so that `FileCloser` does not close it again. fclose runs even after
    // a failed flush, whose error is then the one returned.
    if (std::fclose(m_file.release()) != 0 && error == 0) return errno != 0 ? errno : EIO;
    return error;
}

void OutputFile::Discard() {
    // `FailToWrite` has already set a more exact reason, which must not be replaced.
    if (m_discarded.empty()) m_discarded = "无法写入文件 " + m_path + "：该文件已删除";
    m_pending.clear();
    m_file.reset();
    std::remove(m_path.c_str());
}

void OutputFile::FailToWrite(int error) {
    m_discarded = "无法写入文件 " + m_path + "：" + FileErrorReason(error);
    Discard();
    throw FileWriteError(m_discarded);
}

void OutputFile::RequireOpen() const {
    if (!m_discarded.empty()) throw FileWriteError(m_discarded);
}

std::string FormatFixed(double value, int decimals) {
    std::string text = Format(value, std::chars_format::fixed, decimals);
    // −0.00004 to 4 decimals is "-0.0000" and loses its sign; in "-0.0100" the 1 is found and the
    // sign stays.
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

// For 1250 and 4 decimals, "1.250e+03" loses its point and its exponent grows by 1, which gives
// "0.1250E+04". Infinity and NaN have no 'e' and come back without a sign.
std::string FormatExponent(double value, int decimals) {
    // d.dddE+n is 0.ddddE+(n + 1)
    std::string text = Format(std::abs(value), std::chars_format::scientific, decimals - 1);
    std::erase(text, '.');
    const std::size_t mark = text.find('e');
    if (mark == std::string::npos) return text;
    // Zero has no leading digit to shift, so its exponent stays 0 instead of becoming 1.
    const int exponent = value == 0 ? 0 : std::stoi(text.substr(mark + 1)) + 1;
    return (value < 0 ? "-0." : "0.") + text.substr(0, mark) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

}  // namespace beam

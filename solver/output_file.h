#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace beam {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// A text file of fixed-column records, written field by field and free of the locale. Numbers
/// are right-aligned; one that is too wide for its columns becomes a row of asterisks.
class OutputFile {
public:
    /// Creates the file, or empties it.
    explicit OutputFile(std::string path);
    /// Keeps what was written before a failure of the run, which shows how far it came. A file that cannot take even
    /// that is removed, as is one whose writing failed before: cut short somewhere, it would pass for a whole table.
    ~OutputFile();

    OutputFile& Text(std::string_view text);
    OutputFile& Blanks(int count);
    OutputFile& Integer(int width, long long value);
    OutputFile& Fixed(int width, int decimals, double value);
    /// Text that is already a number, under the same rule of alignment.
    OutputFile& Number(int width, std::string_view digits);
    /// One fixed-point field for each value.
    OutputFile& FixedAll(int width, int decimals, const auto& values) {
        for (const double value : values) Fixed(width, decimals, value);
        return *this;
    }
    OutputFile& EndRecord();
    OutputFile& Record(std::string_view text) { return Text(text).EndRecord(); }

    /// Calls `writeGroup(index)` for `count` items and ends a record after every `perRecord`.
    void Groups(std::size_t count, std::size_t perRecord, auto writeGroup) {
        for (std::size_t i = 0; i < count; ++i) {
            writeGroup(static_cast<int>(i));
            if ((i + 1) % perRecord == 0 || i + 1 == count) EndRecord();
        }
    }

    /// While set, every record also goes to the standard output.
    void ShowRecords(bool shown) { m_shown = shown; }

    /// Finishes the file. Only this tells whether all of it was written.
    void Close();
    /// Removes the file, closed or not, with what it was still to take. From then on every write and `Close` throws
    /// a `FileWriteError`: a caller that goes on is told why the file is gone, and never writes to it again.
    void Discard();

private:
    /// Throws the failure that discarded the file, if it was discarded.
    void RequireOpen() const;
    /// The errno value of the failure, or 0.
    int Flush();
    int Finish();
    [[noreturn]] void FailToWrite(int error);

    std::string m_path;
    FileHandle m_file;
    std::string m_pending;
    std::size_t m_recordStart = 0;  ///< in `m_pending`
    bool m_shown = false;
    std::string m_discarded;  ///< why the file is gone, or empty
};

/// `value` in fixed-point notation; a value that rounds to zero has no sign.
std::string FormatFixed(double value, int decimals);

/// `value` as "0.ddddE+xx" with `decimals` digits.
std::string FormatExponent(double value, int decimals);

}  // namespace beam

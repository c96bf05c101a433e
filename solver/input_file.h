#pragma once

/// The two ways in which the solver reads text: fixed-column records and free-format numbers.

#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/output_file.h"

namespace beam {

/// The lines of a text file, counted so that a message can name one.
class LineReader {
public:
    explicit LineReader(std::string path);

    /// The next line. `expected` says what is missing when the file has ended.
    std::string Next(std::string_view expected);
    /// Fails with the file, the current line and `reason`.
    [[noreturn]] void Reject(std::string_view reason) const;

private:
    std::string m_path;
    std::ifstream m_stream;
    int m_line = 0;
};

/// One field of a fixed-column record. Columns count from 1 and include both ends.
struct Field {
    std::string_view name;
    int firstColumn, lastColumn;
    std::variant<int*, double*, std::string*> target;
    int decimals = 0;  ///< implied in a real that is written without a decimal point

    int Width() const { return lastColumn - firstColumn + 1; }
};

/// The fields of a record, from left to right.
using Layout = std::vector<Field>;

/// Appends adjacent reals of one width to `layout`, one for each name and value.
void AppendReals(Layout& layout, int firstColumn, int width, int decimals,
                 std::initializer_list<std::pair<std::string_view, double*>> reals);

/// Reads fixed-column records and echoes each to a listing, as it was understood.
class RecordReader {
public:
    /// The flag of the last record of a section.
    static constexpr char kLast = 'E';

    RecordReader(LineReader& lines, OutputFile& echo) : m_lines(lines), m_echo(echo) {}

    /// The first 72 columns of the next record, whatever they hold, padded with blanks.
    std::string ReadTitle();
    /// Reads the next record that is no comment into the layout's targets and returns its flag,
    /// the character in column 1.
    char Read(const Layout& layout);
    /// The same where no comment may stand.
    char ReadDirectly(const Layout& layout);

    /// Fails with the line just read, the field and the rule that it breaks.
    [[noreturn]] void RejectField(std::string_view field, std::string_view rule) const;
    void Require(bool holds, std::string_view field, std::string_view rule) const;
    void RequireRange(int value, std::string_view field, long long lowest, long long highest) const;
    void RequirePositive(double value, std::string_view field) const;
    void RequireNotNegative(double value, std::string_view field) const;

    OutputFile& Echo() { return m_echo; }

private:
    char Parse(std::string record, const Layout& layout);

    LineReader& m_lines;
    OutputFile& m_echo;
};

/// Reads numbers separated by blanks or commas, over as many lines as they take.
class ListReader {
public:
    explicit ListReader(LineReader& lines) : m_lines(lines) {}

    /// Drops the rest of the current line.
    void StartGroup() { m_rest.clear(); }
    void Skip(std::string_view name) { NextItem(name); }
    int Integer(std::string_view name, long long lowest, long long highest);
    double Real(std::string_view name);

private:
    std::string NextItem(std::string_view name);

    LineReader& m_lines;
    std::string m_rest;
};

/// Decimal degrees of an angle packed as DDMMSS: 451530 is 45°15′30″.
double UnpackDegrees(double packed);

}  // namespace beam

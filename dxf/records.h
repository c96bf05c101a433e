// The syntax of a text DXF file: pairs of lines, a group code and a value, gathered into records.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/foundation/text.h"

namespace dxf {

/// The file is no text DXF, or ends early. The text is fit to show.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Group {
    int code;
    std::string_view value;  ///< the file's own bytes, without the line end
};

/// A group of code 0, which gives the type, with the groups up to the next one.
struct Record {
    std::string_view type;
    std::vector<Group> groups;

    /// The value of the first group with this code.
    std::optional<std::string_view> Find(int code) const;
};

/// Walks through the records of a file. They point into its bytes.
class RecordScanner {
public:
    explicit RecordScanner(std::string_view bytes);

    /// The next record, valid until the next call. Nothing after the record "EOF" is looked at; a file that ends
    /// before it is a FormatError.
    const Record& Next();

    /// Throws a FormatError that names the line reached.
    [[noreturn]] void Fail(std::string_view fault) const;

private:
    std::string_view NextLine();
    Group NextGroup();

    std::string_view m_rest;
    int m_line = 0;
    std::string_view m_nextType;
    Record m_record;
};

}  // namespace dxf

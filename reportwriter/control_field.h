// A template document describes an input control and its output in the code of a field:
//
//     kind|name|count|@|listA…|@|listB…|as|output kind|output text|
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ControlInfo {
    static constexpr int kMaxKind = 4;
    static constexpr int kMaxCount = 10;
    static constexpr int kTextSize = 512;  ///< bytes, with the closing zero

    int kind = 0;
    char name[kTextSize] = {};
    int count = 1;  ///< entries used of each list, from 1
    char listA[kMaxCount][kTextSize] = {};
    char listB[kMaxCount][kTextSize] = {};
};

struct OutputInfo {
    static constexpr int kMaxKind = 2;

    int kind = 0;
    char text[ControlInfo::kTextSize] = {};
};

/// The field code of the records. A kind out of range is shown in a message and left out. A count out of
/// range or a text that holds "|" is shown in a message, and there is no code.
std::optional<std::string> FormatControlField(const ControlInfo& control, const OutputInfo& output);

/// Fills the records from a field code, as far as it can be read; faults are shown in messages. A text
/// that is too long for its member is cut.
void ParseControlField(std::string_view code, ControlInfo& control, OutputInfo& output);

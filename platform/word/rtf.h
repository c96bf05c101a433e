#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/word/document.h"

namespace word {

std::string WriteRtf(const Document& document);

/// Reads what `WriteRtf` wrote, and throws on anything else.
Document ReadRtf(std::string_view rtf);

/// What the writer and the reader agree on.
namespace rtf {

/// How every file starts. A word processor that saves the file again writes a start of its own.
inline constexpr std::string_view kSignature = R"({\rtf1\ansi\ansicpg936\uc1\deff0{\*\generator Pellun;})";

/// Indents and spacing are written in hundredths of a character or a line.
inline constexpr float kHundredths = 100;
/// Widths in percent are written in fiftieths.
inline constexpr float kFiftieths = 50;
/// The fractions and angles of shapes are written in fixed point.
inline constexpr float kFixedOne = 65536;

/// The control word that stands for a value.
template <class Value>
struct Keyword {
    Value value;
    std::string_view word;
};

inline constexpr auto kUnderlines = std::to_array<Keyword<Underline>>({
    {Underline::kSingle, "ul"},
    {Underline::kDouble, "uldb"},
    {Underline::kDotted, "uld"},
    {Underline::kThick, "ulth"},
    {Underline::kDash, "uldash"},
    {Underline::kDotDash, "uldashd"},
    {Underline::kDotDotDash, "uldashdd"},
    {Underline::kWavy, "ulwave"},
    {Underline::kDottedHeavy, "ulthd"},
    {Underline::kDashHeavy, "ulthdash"},
    {Underline::kDotDashHeavy, "ulthdashd"},
    {Underline::kDotDotDashHeavy, "ulthdashdd"},
    {Underline::kWavyHeavy, "ulhwave"},
    {Underline::kDashLong, "ulldash"},
    {Underline::kWavyDouble, "ululdbwave"},
    {Underline::kDashLongHeavy, "ulthldash"},
});

inline constexpr auto kScripts =
    std::to_array<Keyword<Script>>({{Script::kSuperscript, "super"}, {Script::kSubscript, "sub"}});

inline constexpr auto kAlignments = std::to_array<Keyword<Alignment>>({
    {Alignment::kLeft, "ql"},
    {Alignment::kCenter, "qc"},
    {Alignment::kRight, "qr"},
    {Alignment::kJustify, "qj"},
    {Alignment::kDistribute, "qd"},
});

inline constexpr auto kRowAlignments = std::to_array<Keyword<Alignment>>(
    {{Alignment::kLeft, "trql"}, {Alignment::kCenter, "trqc"}, {Alignment::kRight, "trqr"}});

inline constexpr auto kFloatingAlignments = std::to_array<Keyword<Alignment>>(
    {{Alignment::kLeft, "tposxl"}, {Alignment::kCenter, "tposxc"}, {Alignment::kRight, "tposxr"}});

inline constexpr auto kCellAlignments = std::to_array<Keyword<VerticalAlignment>>({
    {VerticalAlignment::kCenter, "clvertalc"},
    {VerticalAlignment::kBottom, "clvertalb"},
});

}  // namespace rtf
}  // namespace word

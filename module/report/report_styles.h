/*
 * Pairs each paragraph format with its font under one name, so that the writing code picks a whole
 * look at once. The styles are compile-time constants filled by position: ten paragraph values,
 * then the font. Their order has to match the members of `ParagraphFormat`, and a value put in the
 * wrong column may still compile. The shared fonts and sizes stand first because the styles are
 * built from them.
 */
#pragma once

#include "reportwriter/styles.h"

/// A paragraph format with the font that goes with it.
struct ReportStyle {
    ParagraphFormat paragraph;
    FontStyle font;
};

/// Every paragraph style of the calculation report.
namespace style {

using enum TextAlignment;

// The numbers run against prominence: 2 for the title and chapter headings, 4.5 for the lowest
// headings, 5.5 here.
inline constexpr float kSmallSize = 5.5F;

inline constexpr FontStyle kTextFont{};
inline constexpr FontStyle kSmallFont{.size = kSmallSize};

// Has to be `constexpr`, since the constants below call it. Without an argument it takes the size
// of `kTextFont`, so a bold label is as large as the text under it.
constexpr FontStyle BoldFont(float size = kTextFont.size) { return {.size = size, .bold = true}; }

// Indents in characters (left, right, first line); spacing in lines (before, after, line); alignment; keep
// with next, keep together, widow control.
// clang-format off

// The title page and the contents.
inline constexpr ReportStyle kImprint         {{ 0, 0,  0, 0,    0,    1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kBlank           {{ 0, 0,  0, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
// The two title lines form one block: the space lies before the first and after the second, with
// none between, and the first keeps with the next so that a page break does not part them.
inline constexpr ReportStyle kTitleFirstLine  {{ 0, 0,  0, 0.6F, 0,    1,     kCentered,  true,  true,  true},  BoldFont(2)};
inline constexpr ReportStyle kTitleSecondLine {{ 0, 0,  0, 0,    0.6F, 1,     kCentered,  false, false, true},  BoldFont(2)};
inline constexpr ReportStyle kDate            {{ 0, 0,  0, 0,    0,    1,     kCentered,  false, false, true},  {.size = 2}};
inline constexpr ReportStyle kContentsHeading {{ 0, 0,  0, 0.5F, 0.5F, 1.5F,  kCentered,  true,  false, true},  BoldFont(4)};
inline constexpr ReportStyle kContentsChapter {{ 0, 0,  0, 0.5F, 0.5F, 1,     kLeft,      false, false, true},  {.size = 4}};
inline constexpr ReportStyle kContentsSection {{ 0, 0,  2, 0.5F, 0.5F, 1,     kLeft,      false, false, true},  kTextFont};

// Headings, from the chapter down.
inline constexpr ReportStyle kHeading1        {{ 0, 0,  0, 1,    1,    2.41F, kJustified, true,  true,  false}, BoldFont(2)};
inline constexpr ReportStyle kHeading2        {{ 0, 0,  0, 0.5F, 0.5F, 1.73F, kJustified, true,  true,  false}, BoldFont(3)};
inline constexpr ReportStyle kHeading2Left    {{ 0, 0,  0, 0.5F, 0.5F, 1.73F, kLeft,      true,  true,  false}, BoldFont(3)};
inline constexpr ReportStyle kHeading3        {{ 0, 0,  0, 0.5F, 0.5F, 1.73F, kJustified, true,  true,  false}, BoldFont(4)};
inline constexpr ReportStyle kHeading4        {{ 0, 0,  0, 0.6F, 0.6F, 1.57F, kJustified, true,  true,  false}, BoldFont(4.5F)};
// Less space around the paragraph than `kHeading4`, 0.5 against 0.6, but a larger line spacing,
// 1.73 against 1.57.
inline constexpr ReportStyle kHeading4Airy    {{ 0, 0,  0, 0.5F, 0.5F, 1.73F, kJustified, true,  true,  false}, BoldFont(4.5F)};

// Text, and labels with the values under them.
inline constexpr ReportStyle kBody            {{ 0, 0,  2, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kLabel           {{ 0, 0,  2, 0.5F, 0.5F, 1,     kJustified, false, false, true},  BoldFont()};
// `kLabel` with keep with next, so the label does not stay behind at the foot of a page when its
// values move on.
inline constexpr ReportStyle kKeptLabel       {{ 0, 0,  2, 0.5F, 0.5F, 1,     kJustified, true,  false, true},  BoldFont()};
inline constexpr ReportStyle kIndented        {{ 0, 0,  4, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
// Only the first line is indented by 6, so a long value wraps back to the margin. The `kBlock`
// styles below indent the whole paragraph instead.
inline constexpr ReportStyle kValue           {{ 0, 0,  6, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kBlock4          {{ 4, 0,  0, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kBlock6          {{ 6, 0,  0, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kBlock11         {{11, 0,  0, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kBlock14         {{14, 0,  0, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};

// Work conditions and extreme values.
inline constexpr ReportStyle kCondition       {{ 0, 0,  1, 0.5F, 0.5F, 1,     kJustified, false, false, true},  BoldFont()};
inline constexpr ReportStyle kConditionLoads  {{ 3, 0,  2, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};
inline constexpr ReportStyle kExtremesLead    {{ 2, 0,  0, 0.6F, 0.5F, 1.57F, kJustified, false, false, true},  BoldFont()};
// The first line starts at 2 + 2 = 4 characters, the lines after it at 2.
inline constexpr ReportStyle kExplanation     {{ 2, 0,  2, 0.5F, 0.5F, 1,     kJustified, false, false, true},  kTextFont};

// Under a table: the legend of the segments, and the notes on the results.
inline constexpr ReportStyle kLegendLead      {{ 0, 0,  2, 0.5F, 0.3F, 1,     kJustified, true,  false, true},  BoldFont()};
// A hanging indent: the first line starts at 4 - 2 = 2 characters, the lines after it at 4.
inline constexpr ReportStyle kLegend          {{ 4, 0, -2, 0.3F, 0.3F, 1,     kJustified, false, false, true},  BoldFont(kSmallSize)};
inline constexpr ReportStyle kNotesLead       {{ 0, 0,  0, 0.5F, 0.3F, 1,     kLeft,      true,  true,  false}, kTextFont};
inline constexpr ReportStyle kNote            {{ 2, 0,  0, 0.3F, 0.3F, 1,     kJustified, false, false, true},  kSmallFont};

// clang-format on

}  // namespace style

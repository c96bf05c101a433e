/*
 * Converts between points and twips, and fixes the page size and margins from which the text area
 * follows.
 */
#pragma once

#include <cmath>

namespace word {

/// RTF measures in twips.
inline constexpr int kTwipsPerPoint = 20;

inline int Twips(double points) { return static_cast<int>(std::lround(points * kTwipsPerPoint)); }
inline float Points(int twips) { return static_cast<float>(twips) / kTwipsPerPoint; }

/// A4, upright, in twips.
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kSideMargin = 1800;
inline constexpr int kEndMargin = 1440;
// 11906 - 2 * 1800 leaves 8306 twips, or 415.3 points.
inline constexpr int kTextWidth = kPageWidth - 2 * kSideMargin;
inline constexpr int kTextHeight = kPageHeight - 2 * kEndMargin;

}  // namespace word

// DXF colour numbers, as far as they are exchanged.
#pragma once

#include <algorithm>
#include <array>

#include "platform/host/drawing/color.h"

namespace dxf {

/// The colours of the numbers 0 to 7.
inline constexpr std::array kColors{kBlack,           kRed,  RGB(255, 255, 0), kGreen,
                                    RGB(0, 255, 255), kBlue, RGB(255, 0, 255), kWhite};

inline constexpr int kBlackNumber = 0;
inline constexpr int kMagentaNumber = 6;
inline constexpr int kWhiteNumber = 7;

/// Black for any number outside the table.
constexpr COLORREF AciToRgb(int number) {
    return number >= 0 && number < std::ssize(kColors) ? kColors[number] : kBlack;
}

/// The number of exactly one of the six pure colours. Any other is 7, which a drawing shows as white or black.
constexpr int RgbToAci(COLORREF color) {
    return static_cast<int>(std::find(kColors.begin() + 1, kColors.end() - 1, color) - kColors.begin());
}

}  // namespace dxf

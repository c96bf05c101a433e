#pragma once

#include <cstdint>

/// A colour as files hold it: red + 256·green + 65536·blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }
constexpr std::uint8_t GetRValue(COLORREF color) { return color & 0xFF; }
constexpr std::uint8_t GetGValue(COLORREF color) { return color >> 8 & 0xFF; }
constexpr std::uint8_t GetBValue(COLORREF color) { return color >> 16 & 0xFF; }

/// A namespace of their own keeps enumerators of the same names from being taken to shadow these.
inline namespace colors {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace colors

// Which drawing objects a document shows. Each kind follows one bit.
#pragma once

#include <cstdint>

using DisplayMask = std::uint32_t;

inline constexpr DisplayMask kShowNodes = 0x001;
inline constexpr DisplayMask kShowElements = 0x002;
inline constexpr DisplayMask kShowSegments = 0x004;
inline constexpr DisplayMask kShowLoads = 0x008;
inline constexpr DisplayMask kShowGroundSprings = 0x010;
inline constexpr DisplayMask kShowOthers = 0x020;
inline constexpr DisplayMask kShowSectionDrawing = 0x100;

/// All but the section drawing.
inline constexpr DisplayMask kShowModel = 0x00FF;
inline constexpr DisplayMask kShowEverything = 0xFFFF;

#pragma once

#include <QFont>

#include "platform/host/drawing/canvas.h"

/// The height of a capital letter as a share of the font's size.
inline constexpr double kCapitalShare = 0.72;

/// The font of `text` at a size of `dots`, with its widths free of the pixel grid so that it can be scaled.
QFont GetTextFont(const KWText& text, int dots);

// The wording of the values in tool tips and property sheets.
#pragma once

#include "platform/foundation/text.h"
#include "platform/host/drawing/geometry.h"

/// Seven significant digits, and 0 for the rounding noise around it.
inline CString FormatNumber(double number) { return Format("%.7g", std::abs(number) < g_zero ? 0.0 : number); }

inline CString FormatPoint(KWPoint point) { return Format("(%s, %s)", FormatNumber(point.x), FormatNumber(point.y)); }

inline CString FormatDegrees(double degrees) { return FormatNumber(degrees) + "°"; }

#include "platform/host/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/foundation/angle.h"
#include "platform/host/drawing/bitmap_text.h"

namespace {

/// Points along an arc, so close that the chords stray from it by no more than a tenth of a device dot.
std::vector<KWPoint> ArcPoints(KWPoint center, double radius, double start, double sweep, const KWViewport& viewport) {
    constexpr double kMaxChords = 2000;
    const double dots = std::abs(radius) / viewport.pixelSize * viewport.deviceScale;
    const double step = std::min(std::sqrt(0.8 / dots), kPi / 6);  // The sagitta of a chord is r·step²/8.
    const int chords = static_cast<int>(std::fmax(1, std::fmin(std::ceil(sweep / step), kMaxChords)));

    std::vector<KWPoint> points;
    points.reserve(chords + 1);
    for (int i = 0; i <= chords; ++i) points.push_back(Polar(center, radius, start + sweep * i / chords));
    return points;
}

/// The room of a line reaches this far below its base line and above it, in heights.
constexpr double kRoomBelow = 0.3;
constexpr double kRoomAbove = 1.2;

}  // namespace

template <class Visit>
void KWText::ForEachLine(Visit visit, double first, double last) const {
    const KWPoint down = -LeftOf(Polar({}, height * kLinePitch, Radians(rotation)));
    std::size_t start = 0;
    for (double index = 0; index <= last; ++index) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (index >= first) {
            std::string_view characters = std::string_view(text).substr(start, end - start);
            if (characters.ends_with('\r')) characters.remove_suffix(1);
            visit(characters, position + down * index);
        }
        if (end == text.size()) return;
        start = end + 1;
    }
}

std::vector<KWText> KWText::SplitLines() const {
    std::vector<KWText> lines;
    lines.reserve(std::ranges::count(text, '\n') + 1);
    ForEachLine(
        [&](std::string_view characters, KWPoint linePosition) { lines.push_back(LineOf(characters, linePosition)); });
    return lines;
}

std::vector<KWText> KWText::SplitLines(const KWRect& window) const {
    if (!(height > 0)) return SplitLines();
    // How far above the first base line each corner of the window lies, in heights; that of line i lies i pitches
    // below it.
    const KWPoint up = LeftOf(Polar({}, 1, Radians(rotation)));
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const KWPoint corner : {KWPoint{window.xmin, window.ymin}, KWPoint{window.xmax, window.ymin},
                                 KWPoint{window.xmax, window.ymax}, KWPoint{window.xmin, window.ymax}}) {
        const double above = Dot(corner - position, up) / height;
        lowest = std::min(lowest, above);
        highest = std::max(highest, above);
    }
    std::vector<KWText> lines;
    ForEachLine(
        [&](std::string_view characters, KWPoint linePosition) { lines.push_back(LineOf(characters, linePosition)); },
        std::ceil((-kRoomBelow - highest) / kLinePitch), std::floor((kRoomAbove - lowest) / kLinePitch));
    return lines;
}

KWText KWText::LineOf(std::string_view characters, KWPoint linePosition) const {
    // Each line is made of its own characters alone. A copy of the whole text that is then given a line keeps the
    // whole text's buffer, and n lines would hold n texts.
    return {CString(characters), fontName, linePosition, height, rotation};
}

std::array<KWPoint, 4> KWText::GetBox() const {
    // In UTF-8 a character starts with a byte below 0x80 (narrow) or from 0xC0 on (taken as wide).
    const auto widthOf = [](std::string_view line) {
        double width = 0;
        for (const unsigned char byte : line) width += byte < 0x80 ? 0.8 : byte >= 0xC0 ? 1.4 : 0;
        return width;
    };
    // The lines are only looked at: the bounds and the pick ask for the box at every draw.
    double width = 0;
    KWPoint lastPosition;
    ForEachLine([&](std::string_view characters, KWPoint linePosition) {
        width = std::max(width, widthOf(characters));
        lastPosition = linePosition;
    });

    const KWPoint right = Polar({}, height, Radians(rotation));
    const KWPoint low = lastPosition - LeftOf(right) * kRoomBelow;
    const KWPoint high = position + LeftOf(right) * kRoomAbove;
    return {low, low + right * width, high + right * width, high};
}

void CKWCanvas::Arc(KWPoint center, double radius, double start, double sweep) {
    Polyline(ArcPoints(center, radius, start, sweep, m_setting.viewport));
}

void CKWCanvas::Polygon(std::span<const KWPoint> corners) {
    if (corners.empty()) return;
    std::vector<KWPoint> points(corners.begin(), corners.end());
    points.push_back(corners.front());
    Polyline(points);
}

void CKWCanvas::Circle(KWPoint center, double radius) { Arc(center, radius, 0, kTwoPi); }

void CKWCanvas::Disc(KWPoint center, double radius) { Fill(ArcPoints(center, radius, 0, kTwoPi, m_setting.viewport)); }

COLORREF CKWCanvas::OnBackground(COLORREF color) const {
    if (color == m_setting.color.background) return color ^ kWhite;
    if (m_setting.color.background != kWhite) return color;

    constexpr double kMaxLuma = 135;
    const double luma = 0.2126 * GetRValue(color) + 0.7152 * GetGValue(color) + 0.0722 * GetBValue(color);
    if (luma <= kMaxLuma) return color;
    const auto darkened = [luma](unsigned channel) { return static_cast<unsigned>(channel * kMaxLuma / luma); };
    return RGB(darkened(GetRValue(color)), darkened(GetGValue(color)), darkened(GetBValue(color)));
}

bool CKWCanvas::ClaimLabelRoom(KWPoint anchor, const CString& text) {
    const KWRect extent = CKWGLBitmapTexts::Instance().GetExtent(text);
    const double pixelSize = m_setting.viewport.pixelSize;
    const KWRect room = KWRect::Spanning(anchor + KWPoint{extent.xmin, extent.ymin} * pixelSize,
                                         anchor + KWPoint{extent.xmax, extent.ymax} * pixelSize);
    if (std::ranges::any_of(m_labelRooms, [&](const KWRect& taken) { return taken.Intersects(room); })) return false;
    m_labelRooms.push_back(room);
    return true;
}

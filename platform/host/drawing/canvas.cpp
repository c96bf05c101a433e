#include "platform/host/drawing/canvas.h"

#include <algorithm>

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

}  // namespace

std::vector<KWText> KWText::SplitLines() const {
    const KWPoint down = -LeftOf(Polar({}, height * kLinePitch, Radians(rotation)));
    std::vector<KWText> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        KWText& line = lines.emplace_back(*this);
        line.text = text.substr(start, end - start);
        if (line.text.ends_with('\r')) line.text.pop_back();
        line.position = position + down * static_cast<double>(lines.size() - 1);
        if (end == text.size()) return lines;
        start = end + 1;
    }
}

std::array<KWPoint, 4> KWText::GetBox() const {
    // In UTF-8 a character starts with a byte below 0x80 (narrow) or from 0xC0 on (taken as wide).
    const auto widthOf = [](const CString& line) {
        double width = 0;
        for (const unsigned char byte : line) width += byte < 0x80 ? 0.8 : byte >= 0xC0 ? 1.4 : 0;
        return width;
    };
    const std::vector<KWText> lines = SplitLines();
    double width = 0;
    for (const KWText& line : lines) width = std::max(width, widthOf(line.text));

    const KWPoint right = Polar({}, height, Radians(rotation));
    const KWPoint low = lines.back().position - LeftOf(right) * 0.3;
    const KWPoint high = position + LeftOf(right) * 1.2;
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

/*
 * Keeps a symbol as a list of polylines and replays them on a canvas; both drawing functions set
 * up a canvas and leave the rest to Describe.
 */
#include "platform/host/drawing/strokes.h"

#include "platform/host/drawing/gl_canvas.h"
#include "platform/host/drawing/painter_canvas.h"

void CKWStrokes::AddLine(KWPoint from, KWPoint to) { m_strokes.push_back({from, to}); }

void CKWStrokes::AddArc(KWPoint center, double radius, double startAngle, double endAngle) {
    constexpr int kChords = 48;
    std::vector<KWPoint>& points = m_strokes.emplace_back();
    // Both ends are included, so 48 chords take 49 points: i = 24 is the middle angle, and i = 48
    // exactly endAngle.
    for (int i = 0; i <= kChords; ++i) {
        points.push_back(Polar(center, radius, std::lerp(startAngle, endAngle, 1.0 * i / kChords)));
    }
}

void CKWStrokes::Describe(CKWCanvas& canvas) const {
    for (const auto& stroke : m_strokes) canvas.Polyline(stroke);
}

void CKWStrokes::Draw() const {
    CKWGLCanvas canvas(tagKWDRAWSETTING{});
    Describe(canvas);
}

void CKWStrokes::GDI_Draw(const tagKWDRAWSETTING& setting, COLORREF color) const {
    CKWPainterCanvas canvas(setting);
    canvas.SetPen({color});
    Describe(canvas);
}

/*
 * Turns drawing calls into `QPainter` calls, converting drawing units to pixels and then to device
 * dots. `SetPen` sets the pen and brush that the later shapes use. The painter is borrowed from
 * the setting, so it must be there and must outlive the canvas.
 */
#include "platform/host/drawing/painter_canvas.h"

#include <QPainter>

#include "platform/host/drawing/bitmap_text.h"
#include "platform/host/drawing/text_font.h"
#include "platform/widgets/qt_conversions.h"

CKWPainterCanvas::CKWPainterCanvas(const tagKWDRAWSETTING& setting) : CKWCanvas(setting), m_painter(*setting.painter) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
}

CKWPainterCanvas::~CKWPainterCanvas() { m_painter.restore(); }

QPointF CKWPainterCanvas::ToDevice(KWPoint point) const {
    const KWViewport& viewport = GetSetting().viewport;
    const KWPoint dot = viewport.ToPixel(point) * viewport.deviceScale;
    return {dot.x, dot.y};
}

QPolygonF CKWPainterCanvas::ToDevice(std::span<const KWPoint> points) const {
    QPolygonF polygon;
    for (const KWPoint& point : points) polygon.push_back(ToDevice(point));
    return polygon;
}

void CKWPainterCanvas::SetPen(const KWPen& pen) {
    const QColor color = ToQColor(OnBackground(pen.color));
    // A pen is at least one pixel wide, then scaled to dots: a width of 0.5 at a device scale of 4
    // gives 4 dots.
    const double width = std::max(pen.width, 1.0) * GetSetting().viewport.deviceScale;
    QPen painterPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt counts dash lengths in pen widths, so a pen 2 dots wide draws 22 dots and skips 10.
    if (pen.type == KWLineType::kDashed) painterPen.setDashPattern({11, 5});
    m_painter.setPen(painterPen);
    // `Fill` and `Dot` take their inside from this brush; `drawPolyline` ignores it.
    m_painter.setBrush(color);
}

void CKWPainterCanvas::Polyline(std::span<const KWPoint> points) { m_painter.drawPolyline(ToDevice(points)); }

void CKWPainterCanvas::Fill(std::span<const KWPoint> corners) { m_painter.drawConvexPolygon(ToDevice(corners)); }

void CKWPainterCanvas::Dot(KWPoint center) {
    const double radius = kDotRadius * GetSetting().viewport.deviceScale;
    m_painter.drawEllipse(ToDevice(center), radius, radius);
}

void CKWPainterCanvas::Text(const KWText& text) {
    constexpr int kFontDots = 100;
    const KWViewport& viewport = GetSetting().viewport;
    // The font is requested at a fixed size and scaled by the painter. A font that should measure
    // 50 pixels at a device scale of 2 needs 100 dots, which gives a factor of 1.
    const double scale = text.height / kCapitalShare / viewport.pixelSize * viewport.deviceScale / kFontDots;

    // The painter draws a line break as nothing, which would join "C30" and "1.25" into another number.
    for (const KWText& line : text.SplitLines()) {
        // Saved and restored for each line, or the transforms of one line would add to those of
        // the next.
        m_painter.save();
        m_painter.translate(ToDevice(line.position));
        // The painter turns clockwise for positive degrees, as its y axis points down, hence the
        // minus. Moving first makes the turn and the scale act about the line's own position.
        m_painter.rotate(-text.rotation);
        m_painter.scale(scale, scale);
        m_painter.setFont(GetTextFont(text, kFontDots));
        m_painter.drawText(0, 0, ToQt(line.text));
        m_painter.restore();
    }
}

void CKWPainterCanvas::Label(KWPoint anchor, const CString& text) {
    if (!ClaimLabelRoom(anchor, text)) return;
    CKWGLBitmapTexts::Instance().Paint(m_painter, ToDevice(anchor), text, GetSetting().viewport.deviceScale);
}

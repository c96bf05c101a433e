#pragma once

#include <QPolygonF>

#include "platform/host/drawing/canvas.h"

/// Draws on the setting's painter, for printing. The painter's state is restored on destruction.
class CKWPainterCanvas final : public CKWCanvas {
public:
    explicit CKWPainterCanvas(const tagKWDRAWSETTING& setting);
    ~CKWPainterCanvas() override;

    void SetPen(const KWPen& pen) override;
    void Polyline(std::span<const KWPoint> points) override;
    void Fill(std::span<const KWPoint> corners) override;
    void Dot(KWPoint center) override;
    void Text(const KWText& text) override;
    void Label(KWPoint anchor, const CString& text) override;

private:
    QPointF ToDevice(KWPoint point) const;
    QPolygonF ToDevice(std::span<const KWPoint> points) const;

    QPainter& m_painter;
};

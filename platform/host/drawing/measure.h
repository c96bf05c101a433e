#pragma once

#include <vector>

#include "platform/host/drawing/canvas.h"

/// Finds the room taken by all that is drawn on it.
class CKWBoundsCanvas final : public CKWCanvas {
public:
    using CKWCanvas::CKWCanvas;

    /// The bounds in the drawing plane. Of a label, whose size there depends on the zoom, only the anchor counts.
    const KWRect& GetBounds() const { return m_bounds; }

    /// The setting's viewport, moved and zoomed to show everything, labels included, with `margin` pixels to spare
    /// on each side. With nothing drawn it is returned as it is.
    KWViewport Fit(double margin = 24) const;

    void SetPen(const KWPen&) override {}
    void Polyline(std::span<const KWPoint> points) override;
    void Fill(std::span<const KWPoint> corners) override { Polyline(corners); }
    void Dot(KWPoint center) override { m_bounds.Include(center); }
    void Text(const KWText& text) override { Polyline(text.GetBox()); }
    void Label(KWPoint anchor, const CString& text) override;
    void Arc(KWPoint center, double radius, double start, double sweep) override;

private:
    struct PlacedLabel {
        KWPoint anchor;
        KWRect extent;
    };

    KWRect BoundsWithLabels(double pixelSize) const;

    KWRect m_bounds;
    std::vector<PlacedLabel> m_labels;
};

/// Finds how near to a point anything is drawn on it.
class CKWPickCanvas final : public CKWCanvas {
public:
    CKWPickCanvas(const tagKWDRAWSETTING& setting, KWPoint point) : CKWCanvas(setting), m_point(point) {}

    /// In drawing units: 0 on or inside a shape, infinite with nothing drawn.
    double GetDistance() const { return m_distance; }

    void SetPen(const KWPen&) override {}
    void Polyline(std::span<const KWPoint> points) override;
    void Fill(std::span<const KWPoint> corners) override;
    void Dot(KWPoint center) override;
    void Text(const KWText& text) override { Fill(text.GetBox()); }
    void Label(KWPoint, const CString&) override {}

private:
    KWPoint m_point;
    double m_distance = std::numeric_limits<double>::infinity();
};

/*
 * Measures a drawing by taking its drawing calls without painting: one canvas gathers the extent,
 * the other the least distance to a point. Labels keep their size in pixels, so their extents are
 * stored apart and turned into drawing units once a scale is chosen. `Fit` uses this to find a
 * scale at which shapes and labels fit together.
 */
#include "platform/host/drawing/measure.h"

#include "platform/foundation/angle.h"
#include "platform/host/drawing/bitmap_text.h"

void CKWBoundsCanvas::Polyline(std::span<const KWPoint> points) {
    for (const KWPoint& point : points) m_bounds.Include(point);
}

void CKWBoundsCanvas::Arc(KWPoint center, double radius, double start, double sweep) {
    Line(Polar(center, radius, start), Polar(center, radius, start + sweep));
    KWPoint axis{radius, 0};
    for (int quarter = 0; quarter < 4; ++quarter, axis = LeftOf(axis)) {
        // Besides its two ends, an arc can reach furthest where it crosses an axis direction. With
        // a start of 45° and a sweep of 90°, the point at 90° lies 45° past the start and counts;
        // the one at 0° lies 315° past it and does not.
        if (NormalizeAngle(quarter * kPi / 2 - start) <= sweep) m_bounds.Include(center + axis);
    }
}

void CKWBoundsCanvas::Label(KWPoint anchor, const CString& text) {
    m_bounds.Include(anchor);
    m_labels.push_back({anchor, CKWGLBitmapTexts::Instance().GetExtent(text)});
}

KWRect CKWBoundsCanvas::BoundsWithLabels(double pixelSize) const {
    KWRect bounds = m_bounds;
    for (const auto& [anchor, extent] : m_labels) {
        bounds.Include(anchor + KWPoint{extent.xmin, extent.ymin} * pixelSize);
        bounds.Include(anchor + KWPoint{extent.xmax, extent.ymax} * pixelSize);
    }
    return bounds;
}

KWViewport CKWBoundsCanvas::Fit(double margin) const {
    KWViewport viewport = GetSetting().viewport;
    if (m_bounds.IsEmpty()) return viewport;

    // With a margin of 24, 800 pixels leave 752, but 60 leave 30 instead of 12. The floor of 1
    // keeps the divisions below from dividing by zero.
    const auto room = [margin](int pixels) { return std::max({pixels - 2 * margin, pixels / 2.0, 1.0}); };
    const auto pixelSizeFor = [&](const KWRect& bounds) {
        return std::max(bounds.Width() / room(viewport.width), bounds.Height() / room(viewport.height));
    };

    // Zooming out to make room for the labels makes them larger in the drawing plane, so the scale is found by
    // iteration. Each round shrinks the error by the labels' share of the window.
    constexpr int kRounds = 8;
    double pixelSize = pixelSizeFor(m_bounds);
    for (int round = 0; round < kRounds; ++round) pixelSize = pixelSizeFor(BoundsWithLabels(pixelSize));
    if (!std::isfinite(pixelSize)) return viewport;

    // A lone point gives a scale of 0, even with a label, so the old zoom stays and the view just
    // moves.
    if (pixelSize > 0) viewport.pixelSize = pixelSize;
    viewport.center = BoundsWithLabels(viewport.pixelSize).Center();
    return viewport;
}

void CKWPickCanvas::Polyline(std::span<const KWPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        m_distance = std::min(m_distance, DistanceToSegment(m_point, points[i - 1], points[i]));
    }
}

void CKWPickCanvas::Fill(std::span<const KWPoint> corners) {
    Polygon(corners);

    // A point inside a convex polygon lies on the same side of all its edges.
    bool leftOfSome = false;
    bool rightOfSome = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const KWPoint edge = corners[(i + 1) % corners.size()] - corners[i];
        // A repeated corner makes an edge without direction, which would wrongly count as having
        // the point on its right.
        if (Length(edge) < g_zero) continue;
        (::Dot(LeftOf(edge), m_point - corners[i]) > 0 ? leftOfSome : rightOfSome) = true;
    }
    // Either order of the corners works. If every edge was skipped, both flags are false and the
    // distance to the outline stands.
    if (leftOfSome != rightOfSome) m_distance = 0;
}

void CKWPickCanvas::Dot(KWPoint center) {
    const double radius = kDotRadius * GetSetting().viewport.pixelSize;
    m_distance = std::min(m_distance, std::max(Distance(m_point, center) - radius, 0.0));
}

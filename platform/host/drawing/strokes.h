#pragma once

#include <vector>

#include "platform/host/drawing/canvas.h"

/// A symbol made of lines and arcs.
class CKWStrokes {
public:
    void AddLine(KWPoint from, KWPoint to);
    /// Anticlockwise from `startAngle` to the greater `endAngle`, in radians; 0 to 2π is a full circle.
    void AddArc(KWPoint center, double radius, double startAngle, double endAngle);

    /// Draws with the canvas's current pen.
    void Describe(CKWCanvas& canvas) const;
    /// Draws with OpenGL's current colour and line style, smooth enough for a display list to serve every zoom.
    void Draw() const;
    void GDI_Draw(const tagKWDRAWSETTING& setting, COLORREF color) const;

private:
    std::vector<std::vector<KWPoint>> m_strokes;
};

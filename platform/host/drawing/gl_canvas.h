#pragma once

#include "platform/host/drawing/canvas.h"

/// Draws with OpenGL 1.1 calls in the current context, also while a display list is being compiled.
class CKWGLCanvas final : public CKWCanvas {
public:
    using CKWCanvas::CKWCanvas;

    void SetPen(const KWPen& pen) override;
    void Polyline(std::span<const KWPoint> points) override;
    void Fill(std::span<const KWPoint> corners) override;
    void Dot(KWPoint center) override;
    void Text(const KWText& text) override;
    void Label(KWPoint anchor, const CString& text) override;

private:
    KWPen m_pen;
};

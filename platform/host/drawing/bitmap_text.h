#pragma once

#include <QFont>
#include <QPointF>

#include "platform/foundation/text.h"
#include "platform/host/drawing/settings.h"

/// The font of labels: texts, Chinese included, that keep their size on the screen. Needs a QGuiApplication.
class CKWGLBitmapTexts {
public:
    /// The one label font of the process.
    static const CKWGLBitmapTexts& Instance();

    /// The font at `deviceScale` dots to a pixel.
    QFont GetFont(double deviceScale) const;

    /// The room that a label takes, in pixels from its anchor, y upwards.
    KWRect GetExtent(const CString& text) const;

    /// Paints a label in the colour of the pen, on white so that it can be read over the lines of a diagram.
    void Paint(QPainter& painter, QPointF anchor, const CString& text, double deviceScale) const;

private:
    CKWGLBitmapTexts() = default;
};

/// Writes an anti-aliased label to the right of OpenGL's current raster position and level with it, at the
/// device scale of the picture being drawn. It may be compiled into a display list.
void KWGL_String(const CKWGLBitmapTexts& font, const CString& text, COLORREF color);

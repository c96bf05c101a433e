#include "platform/host/drawing/bitmap_text.h"

#include <GL/gl.h>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/text_font.h"
#include "platform/widgets/qt_conversions.h"

namespace {

constexpr double kLabelPixels = 14;

/// Draws rows of pixels away from the raster position: upwards for `direction` 1, downwards for -1.
void DrawRows(const QImage& rows, GLfloat direction) {
    glPixelZoom(1, direction);
    glDrawPixels(rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.constBits());
}

}  // namespace

const CKWGLBitmapTexts& CKWGLBitmapTexts::Instance() {
    static const CKWGLBitmapTexts instance;
    return instance;
}

QFont CKWGLBitmapTexts::GetFont(double deviceScale) const {
    return GetTextFont({.fontName = "Liberation Sans"}, qRound(kLabelPixels * deviceScale));
}

double CKWGLBitmapTexts::GetBaseLineDrop() const { return kLabelPixels * kCapitalShare / 2; }

KWRect CKWGLBitmapTexts::GetExtent(const CString& text) const {
    const double width = QFontMetricsF(GetFont(1)).horizontalAdvance(ToQt(text));
    const double halfHeight = 0.65 * kLabelPixels;  // Room for Chinese characters above and for descenders below.
    return {0, -halfHeight, width, halfHeight};
}

void KWGL_String(const CKWGLBitmapTexts& font, const CString& text, COLORREF color) {
    const double scale = KWGL_DeviceScale();
    const KWRect extent = font.GetExtent(text);
    const int halfHeight = qCeil(extent.ymax * scale);

    // A bitmap of one bit has jagged edges, so the label goes as pixels with alpha.
    QImage image(qCeil((extent.Width() * 1.05 + 1) * scale), 2 * halfHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font.GetFont(scale));
    painter.setPen(ToQColor(color));
    painter.drawText(0, halfHeight + qRound(font.GetBaseLineDrop() * scale), ToQt(text));
    painter.end();
    image.convertTo(QImage::Format_RGBA8888);

    // Two halves centre the label on the raster position. The usual way to move that, an empty glBitmap, is lost
    // by Mesa when it is compiled into a display list.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    DrawRows(image.copy(0, halfHeight, image.width(), halfHeight), -1);
    DrawRows(image.copy(0, 0, image.width(), halfHeight).mirrored(), 1);
}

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

/// The white to the left and to the right of the letters, in pixels: enough that a line which ends at a number is
/// not taken for its minus sign.
constexpr double kMargin = 6;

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

void CKWGLBitmapTexts::Paint(QPainter& painter, QPointF anchor, const CString& text, double deviceScale) const {
    const KWRect extent = GetExtent(text);
    const QPointF corner = anchor - QPointF(0, extent.ymax) * deviceScale;
    painter.fillRect(QRectF(corner, QSizeF(extent.Width(), extent.Height()) * deviceScale), Qt::white);
    painter.setFont(GetFont(deviceScale));
    painter.drawText((anchor + QPointF(kMargin, kLabelPixels * kCapitalShare / 2) * deviceScale).toPoint(), ToQt(text));
}

KWRect CKWGLBitmapTexts::GetExtent(const CString& text) const {
    const double width = QFontMetricsF(GetFont(1)).horizontalAdvance(ToQt(text));
    const double halfHeight = 0.65 * kLabelPixels;  // Room for Chinese characters above and for descenders below.
    return {0, -halfHeight, width + 2 * kMargin, halfHeight};
}

void KWGL_String(const CKWGLBitmapTexts& font, const CString& text, COLORREF color) {
    const double scale = KWGL_DeviceScale();
    const KWRect extent = font.GetExtent(text);
    const int halfHeight = qCeil(extent.ymax * scale);

    // A bitmap of one bit has jagged edges, so the label goes as pixels with alpha.
    QImage image(qCeil((extent.Width() * 1.05 + 1) * scale), 2 * halfHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(ToQColor(color));
    font.Paint(painter, QPointF(0, halfHeight), text, scale);
    painter.end();
    image.convertTo(QImage::Format_RGBA8888);

    // Two halves centre the label on the raster position. The usual way to move that, an empty glBitmap, is lost
    // by Mesa when it is compiled into a display list.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    DrawRows(image.copy(0, halfHeight, image.width(), halfHeight), -1);
    DrawRows(image.copy(0, 0, image.width(), halfHeight).mirrored(), 1);
}

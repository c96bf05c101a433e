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

/// Moves the raster position by whole dots. Unlike glRasterPos, this cannot make it invalid.
void MoveRasterPosition(int x, int y) {
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(x), static_cast<GLfloat>(y), nullptr);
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
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();

    MoveRasterPosition(0, -halfHeight);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDrawPixels(image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.constBits());
    MoveRasterPosition(qRound(extent.Width() * scale), halfHeight);
}

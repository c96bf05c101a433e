#include "platform/host/drawing/gl_canvas.h"

#include <bit>

#include <GL/gl.h>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/foundation/angle.h"
#include "platform/host/drawing/bitmap_text.h"
#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/text_font.h"
#include "platform/widgets/qt_conversions.h"

namespace {

constexpr GLushort kDashes = 0x0FFF;
constexpr GLushort kUnbroken = 0xFFFF;

/// Below this height in dots a text is a mere stroke.
constexpr double kLegibleHeight = 3;
constexpr double kMaxFontDots = 256;
constexpr double kMaxTextureWidth = 2048;

void Emit(GLenum mode, std::span<const KWPoint> points) {
    glBegin(mode);
    for (const KWPoint& point : points) glVertex2d(point.x, point.y);
    glEnd();
}

/// Lays the image's alpha, in the current colour, over the quadrangle that starts at its top left corner
/// and runs anticlockwise.
void EmitTextured(const QImage& image, const std::array<KWPoint, 4>& corners) {
    constexpr std::array<KWPoint, 4> kImageCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    // Not the default texture: Mesa crashes on that once a context that drew with it is gone.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, image.width(), image.height(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 image.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        glTexCoord2d(kImageCorners[i].x, kImageCorners[i].y);
        glVertex2d(corners[i].x, corners[i].y);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

/// Draws the text as a texture whose font is about `fontDots` large.
void EmitText(const KWText& text, double fontDots) {
    const QString string = ToQt(text.text);
    const double fitting = kMaxTextureWidth / (string.size() + 1.0);
    const int size = static_cast<int>(std::fmax(1, std::fmin(std::ceil(fontDots), std::min(kMaxFontDots, fitting))));
    const QFont font = GetTextFont(text, size);
    const QFontMetricsF metrics(font);
    const QPoint origin(1, qCeil(metrics.ascent()) + 1);

    // OpenGL 1.1 wants the sides of a texture to be powers of two.
    const auto side = [](double dots) {
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(dots + 3, kMaxTextureWidth))));
    };
    QImage image(side(metrics.horizontalAdvance(string)), side(metrics.height()), QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(origin, string);
    painter.end();

    const KWPoint right = Polar({}, text.height / kCapitalShare / size, Radians(text.rotation));
    const auto place = [&](int x, int y) {
        return text.position + right * (x - origin.x()) + LeftOf(right) * (origin.y() - y);
    };
    EmitTextured(
        image, {place(0, 0), place(0, image.height()), place(image.width(), image.height()), place(image.width(), 0)});
}

}  // namespace

void CKWGLCanvas::SetPen(const KWPen& pen) {
    m_pen = pen;
    m_pen.color = OnBackground(pen.color);
    KWGL_Color(m_pen.color);
    KWGL_LineWidth(pen.width);
}

void CKWGLCanvas::Polyline(std::span<const KWPoint> points) {
    if (m_pen.type == KWLineType::kSolid) return Emit(GL_LINE_STRIP, points);

    glLineStipple(qRound(KWGL_DeviceScale()), kDashes);
    glEnable(GL_LINE_STIPPLE);
    Emit(GL_LINE_STRIP, points);
    glDisable(GL_LINE_STIPPLE);
    glLineStipple(1, kUnbroken);  // Whoever turns stippling on without a pattern of their own gets whole lines.
}

void CKWGLCanvas::Fill(std::span<const KWPoint> corners) {
    Emit(GL_TRIANGLE_FAN, corners);

    // Only lines are anti-aliased, so a hairline smooths the rim.
    glLineWidth(1);
    Emit(GL_LINE_LOOP, corners);
    KWGL_LineWidth(m_pen.width);
}

void CKWGLCanvas::Dot(KWPoint center) { Disc(center, kDotRadius * GetSetting().viewport.pixelSize); }

void CKWGLCanvas::Text(const KWText& text) {
    const KWViewport& viewport = GetSetting().viewport;
    const std::array box = text.GetBox();
    KWRect bounds;
    for (const KWPoint& corner : box) bounds.Include(corner);
    if (!bounds.Intersects(viewport.GetWindow())) return;

    const double dots = text.height / viewport.pixelSize * viewport.deviceScale;
    // Each line on its own: a texture of them all would draw a line break as nothing.
    for (const KWText& line : text.SplitLines()) {
        if (dots >= kLegibleHeight) {
            EmitText(line, dots / kCapitalShare);
            continue;
        }
        const std::array stroke = line.GetBox();
        Line(Lerp(stroke[0], stroke[3], 0.5), Lerp(stroke[1], stroke[2], 0.5));
    }
}

void CKWGLCanvas::Label(KWPoint anchor, const CString& text) {
    if (!ClaimLabelRoom(anchor, text)) return;
    glRasterPos2d(anchor.x, anchor.y);
    KWGL_String(CKWGLBitmapTexts::Instance(), text, m_pen.color);
}

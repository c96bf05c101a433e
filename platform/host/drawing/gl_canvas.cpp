#include "platform/host/drawing/gl_canvas.h"

#include <algorithm>
#include <bit>
#include <vector>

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
/// The largest height of a text's font in dots that it is drawn at; beyond it the picture is enlarged.
constexpr double kMaxPictureDots = 1 << 20;
constexpr double kMaxTextureSide = 2048;
/// Characters that are laid out at once.
constexpr qsizetype kRunLength = 1024;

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

/// A text's room is estimated without a font: its glyphs may reach a height out of it, and its lines may be up to twice
/// as long.
constexpr double kLongestShare = 2;

KWRect Grown(const KWRect& rect, double margin) {
    return {rect.xmin - margin, rect.ymin - margin, rect.xmax + margin, rect.ymax + margin};
}

/// Whether any of the text may show in the window.
bool MayShow(const KWText& text, const KWRect& window) {
    const auto [low, lowEnd, highEnd, high] = text.GetBox();
    KWRect bounds;
    for (const KWPoint corner : {low, Lerp(low, lowEnd, kLongestShare), Lerp(high, highEnd, kLongestShare), high}) {
        bounds.Include(corner);
    }
    return Grown(bounds, text.height).Intersects(window);
}

/// The picture of one line, in dots from its top left corner, of which only the part in a window is painted.
class LinePicture {
public:
    /// `text` with its font about `fontDots` large.
    LinePicture(const KWText& text, double fontDots);

    /// Drawing units to a dot.
    KWPoint Right() const { return m_right; }
    /// The left end of the base line.
    QPointF Origin() const { return m_origin; }
    /// The dots that `window` shows, one more on each side for the blending at a texture's edge; empty when it shows
    /// none. Their bounds are whole numbers.
    KWRect Shown(const KWRect& window) const;
    /// Paints the glyphs that fall on the part of the picture that starts at `corner` into `image`.
    void Paint(QPointF corner, QImage& image) const;

private:
    /// A run of characters, and where it starts in the dots of the font.
    struct Run {
        QString characters;
        double start = 0;
        double end = 0;
    };

    KWPoint m_position;
    KWPoint m_right;
    QFont m_font;
    double m_scale = 1;  ///< picture dots to a dot of the font
    QPointF m_origin;
    double m_width = 0;
    double m_height = 0;
    std::vector<Run> m_runs;
};

LinePicture::LinePicture(const KWText& text, double fontDots) : m_position(text.position) {
    // Past the largest font the glyphs are drawn larger, so that a line stays sharp at any zoom; past the largest
    // picture, where a window shows a part of one glyph, the picture is.
    const double dots = std::clamp(std::ceil(fontDots), 1.0, kMaxPictureDots);
    const int size = static_cast<int>(std::min(dots, kMaxFontDots));
    m_scale = dots / size;
    m_right = Polar({}, text.height / kCapitalShare / dots, Radians(text.rotation));
    m_font = GetTextFont(text, size);
    const QFontMetricsF metrics(m_font);
    m_origin = QPointF(1, std::ceil(metrics.ascent() * m_scale) + 1);

    // In runs, so that no place along a long line is beyond the reach of the font's fixed-point numbers; a run does
    // not end within a character.
    const QString characters = ToQt(text.text);
    double start = 0;
    for (qsizetype from = 0; from < characters.size();) {
        qsizetype length = std::min(kRunLength, characters.size() - from);
        if (characters.at(from + length - 1).isHighSurrogate() && from + length < characters.size()) ++length;
        QString run = characters.mid(from, length);
        const double end = start + metrics.horizontalAdvance(run);
        m_runs.push_back({std::move(run), start, end});
        start = end;
        from += length;
    }
    m_width = start * m_scale + 3;
    m_height = metrics.height() * m_scale + 3;
}

KWRect LinePicture::Shown(const KWRect& window) const {
    KWRect seen;
    for (const KWPoint corner : {KWPoint{window.xmin, window.ymin}, KWPoint{window.xmax, window.ymin},
                                 KWPoint{window.xmax, window.ymax}, KWPoint{window.xmin, window.ymax}}) {
        const KWPoint offset = corner - m_position;
        seen.Include(KWPoint{m_origin.x() + Dot(offset, m_right) / Dot(m_right, m_right),
                             m_origin.y() - Dot(offset, LeftOf(m_right)) / Dot(m_right, m_right)});
    }
    const KWRect shown{std::fmax(0, std::floor(seen.xmin) - 1), std::fmax(0, std::floor(seen.ymin) - 1),
                       std::fmin(std::ceil(m_width), std::ceil(seen.xmax) + 1),
                       std::fmin(std::ceil(m_height), std::ceil(seen.ymax) + 1)};
    return shown.Width() > 0 && shown.Height() > 0 ? shown : KWRect{};
}

void LinePicture::Paint(QPointF corner, QImage& image) const {
    // A glyph reaches at most about the font's size out of its run.
    const double margin = m_font.pixelSize();
    const double left = (corner.x() - m_origin.x()) / m_scale - margin;
    const double right = (corner.x() + image.width() - m_origin.x()) / m_scale + margin;

    QPainter painter(&image);
    painter.setFont(m_font);
    painter.translate(m_origin - corner);
    if (m_scale != 1) painter.scale(m_scale, m_scale);
    for (const Run& run : m_runs) {
        if (run.end >= left && run.start <= right) painter.drawText(QPointF(run.start, 0), run.characters);
    }
}

/// Draws the part of the one-line text that the window shows, as textures whose font is about `fontDots` large. A
/// texture is at most `kMaxTextureSide` large each way, so a larger part goes in pieces.
void EmitText(const KWText& text, double fontDots, const KWRect& window) {
    const LinePicture picture(text, fontDots);
    const auto place = [&](double x, double y) {
        return text.position + picture.Right() * (x - picture.Origin().x()) +
               LeftOf(picture.Right()) * (picture.Origin().y() - y);
    };
    // OpenGL 1.1 wants the sides of a texture to be powers of two.
    const auto side = [](double dots) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(dots))); };

    const KWRect shown = picture.Shown(window);
    for (double top = shown.ymin; top < shown.ymax; top += kMaxTextureSide) {
        for (double left = shown.xmin; left < shown.xmax; left += kMaxTextureSide) {
            QImage image(side(std::min(kMaxTextureSide, shown.xmax - left)),
                         side(std::min(kMaxTextureSide, shown.ymax - top)), QImage::Format_Alpha8);
            image.fill(0);
            picture.Paint({left, top}, image);
            const double right = left + image.width();
            const double bottom = top + image.height();
            EmitTextured(image, {place(left, top), place(left, bottom), place(right, bottom), place(right, top)});
        }
    }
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
    const KWRect window = viewport.GetWindow();
    const double dots = text.height / viewport.pixelSize * viewport.deviceScale;
    // Each line on its own: a texture of them all would draw a line break as nothing. Those outside the window cost
    // nothing, not even a copy.
    if (!MayShow(text, window)) return;
    for (const KWText& line : text.SplitLines(Grown(window, text.height))) {
        if (!MayShow(line, window)) continue;
        if (dots >= kLegibleHeight) {
            EmitText(line, dots / kCapitalShare, window);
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

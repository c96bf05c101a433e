/*
 * Sets up OpenGL pictures, in a window or off screen, and manages display lists across them.
 * `KWGL_BeginFrame` records the device scale that line widths and display lists then use, so it
 * must run before they are drawn. Names given up by display lists gather in one vector until the
 * next frame deletes them.
 */
#include "platform/host/drawing/gl.h"

#include <utility>
#include <vector>

#include <GL/gl.h>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QScopeGuard>

namespace {

double g_deviceScale = 1;

/// Never destroyed, since an object with a display list may outlive this library's other statics.
std::vector<GLuint>& RetiredLists() {
    static auto* const names = new std::vector<GLuint>;
    return *names;
}

QSize DeviceSize(const KWViewport& viewport) { return QSize(viewport.width, viewport.height) * viewport.deviceScale; }

}  // namespace

void KWGL_BeginFrame(const tagKWDRAWSETTING& setting) {
    for (const GLuint name : std::exchange(RetiredLists(), {})) glDeleteLists(name, 1);
    g_deviceScale = setting.viewport.deviceScale;

    const QSize size = DeviceSize(setting.viewport);
    const KWRect window = setting.viewport.GetWindow();
    glViewport(0, 0, size.width(), size.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(window.xmin, window.xmax, window.ymin, window.ymax, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    const COLORREF background = setting.color.background;
    // Clearing obeys the colour mask, and an earlier frame left alpha closed; unless it is
    // reopened, the background's alpha of 1 is not written.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(GetRValue(background) / 255.0F, GetGValue(background) / 255.0F, GetBValue(background) / 255.0F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);  // Blending must not make the picture itself translucent.

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    KWGL_LineWidth(1);
}

double KWGL_DeviceScale() { return g_deviceScale; }

void KWGL_Color(COLORREF color) { glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color)); }

void KWGL_LineWidth(double pixels) {
    // The limits apply in pixels, before scaling: a width of 0.5 at scale 4 gives 4 dots, not 2.
    glLineWidth(static_cast<GLfloat>(std::clamp(pixels, 1.0, 100.0) * g_deviceScale));
}

QImage KWGL_RenderImage(const tagKWDRAWSETTING& setting, const std::function<void()>& draw) {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    context.setShareContext(QOpenGLContext::globalShareContext());

    QOpenGLContext* const previous = QOpenGLContext::currentContext();
    // Declared after the context but before the buffer, so on leaving, the buffer goes first,
    // while its context is still current, and then the caller's context returns.
    const auto restore = qScopeGuard([previous, previousSurface = previous ? previous->surface() : nullptr] {
        if (previous) previous->makeCurrent(previousSurface);
    });
    if (!context.create() || !context.makeCurrent(&surface)) return {};

    QOpenGLFramebufferObject buffer(DeviceSize(setting.viewport));
    if (!buffer.isValid() || !buffer.bind()) return {};
    KWGL_BeginFrame(setting);
    draw();
    return buffer.toImage().convertToFormat(QImage::Format_RGB32);
}

CKWDisplayList& CKWDisplayList::operator=(const CKWDisplayList&) {
    Reset();
    return *this;
}

void CKWDisplayList::Draw(const std::function<void()>& emitCalls) {
    // Line widths are compiled in as dots, so a list made at scale 1 would draw too thin at scale
    // 4.
    if (m_deviceScale != g_deviceScale) Reset();
    if (!IsCompiled()) {
        m_name = glGenLists(1);
        m_deviceScale = g_deviceScale;
        if (!IsCompiled()) return emitCalls();
        glNewList(m_name, GL_COMPILE);
        // Closes the list at the end of this block, before `glCallList`, which makes the first
        // drawing too, as compiling alone draws nothing.
        const auto end = qScopeGuard(glEndList);
        emitCalls();
    }
    glCallList(m_name);
}

void CKWDisplayList::Reset() {
    // Taking the name leaves zero behind, so a second reset retires nothing.
    if (IsCompiled()) RetiredLists().push_back(std::exchange(m_name, 0));
}

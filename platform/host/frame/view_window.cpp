/*
 * Paints the view and turns window events into calls on it. Each paint first tells the view its
 * size, then asks for the viewport, draws the picture and lays the rubber band over it. Mouse
 * positions go on as pixels, and the view decides what they mean; typed keys go to the document's
 * command view instead. The context menu and the properties command come in only while no action
 * runs.
 */
#include "platform/host/frame/view_window.h"

#include <QKeyEvent>
#include <QToolTip>

#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/gl_canvas.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/commands.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/qt_conversions.h"

namespace {

constexpr double kZoomPerWheelNotch = 1.2;
constexpr KWPen kBandPen{RGB(40, 100, 200), 1, KWLineType::kDashed};

KWPoint ToPixel(QPointF point) { return {point.x(), point.y()}; }

// The band is kept in pixels, so its corners are converted with the viewport of this paint; the
// other two corners mix the coordinates of these.
void DrawBand(const KWDrag& band, const tagKWDRAWSETTING& setting) {
    const KWPoint a = setting.viewport.FromPixel(band.from);
    const KWPoint b = setting.viewport.FromPixel(band.to);
    CKWGLCanvas canvas(setting);
    canvas.SetPen(kBandPen);
    canvas.Polygon(std::array{a, KWPoint{b.x, a.y}, b, KWPoint{a.x, b.y}});
}

Qt::CursorShape ShapeOf(KWCursor cursor) {
    switch (cursor) {
    case KWCursor::kHidden: return Qt::BlankCursor;
    case KWCursor::kCross:
    case KWCursor::kPick: return Qt::CrossCursor;
    case KWCursor::kHand: return Qt::OpenHandCursor;
    case KWCursor::kZoom: return Qt::SizeVerCursor;
    case KWCursor::kArrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

ViewWindow::ViewWindow(CKWView& view, std::function<void(KWPoint)> onCursorMoved)
    : m_view(view), m_onCursorMoved(std::move(onCursorMoved)) {
    // Without tracking, moves would arrive only while a button is held, and the point reported for
    // the cursor would stand still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Leaves the right button to the mouse handlers, which give it a meaning of their own.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ViewWindow::ShowCursor(KWCursor cursor) { setCursor(ShapeOf(cursor)); }

void ViewWindow::paintGL() {
    m_view.SetSize(width(), height(), devicePixelRatioF());  // The ratio changes with the screen, without a resize.
    const tagKWDRAWSETTING setting = m_view.GetDocument()->GetDrawSetting(m_view.GetViewport());
    KWGL_BeginFrame(setting);
    m_view.OnDraw(setting);
    if (const std::optional<KWDrag> band = m_view.GetBand()) DrawBand(*band, setting);
}

void ViewWindow::resizeEvent(QResizeEvent* event) {
    m_view.SetSize(width(), height(), devicePixelRatioF());
    QOpenGLWidget::resizeEvent(event);
}

bool ViewWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QOpenGLWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::vector<CKWDrwGeneral*> objects = m_view.PickAt(ToPixel(help->pos()));
    const tagKWDRAWSETTING setting = m_view.GetDocument()->GetDrawSetting(m_view.GetViewport());
    // An empty text hides a tip still showing for an object that the mouse has left.
    QToolTip::showText(help->globalPos(), objects.empty() ? QString() : ToQt(objects.front()->GetTipText(setting)),
                       this);
    return true;
}

void ViewWindow::mousePressEvent(QMouseEvent* event) {
    const KWPoint pixel = ToPixel(event->position());
    if (event->button() == Qt::LeftButton) {
        m_view.OnLButtonDown({pixel, event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier)});
    } else if (event->button() == Qt::MiddleButton) {
        m_view.TrackPan(pixel);
    }
}

void ViewWindow::mouseMoveEvent(QMouseEvent* event) {
    m_view.OnMouseMove(ToPixel(event->position()));
    // The viewport is asked for after the view has handled the move, since a pan may have shifted
    // it.
    m_onCursorMoved(m_view.GetViewport().FromPixel(ToPixel(event->position())));
}

void ViewWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return m_view.OnButtonUp(ToPixel(event->position()));
    // During an action the right button stands for an empty line, on which CKWZoomAction, for one,
    // finishes.
    if (m_view.GetCurrentAction()) return m_view.OnInput({});
    TrackPopupMenu(m_view.GetDocument()->GetContextMenuId(), event->globalPosition().toPoint());
}

void ViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool onSelection = !m_view.GetCurrentAction() && !m_view.GetDocument()->GetSelected().empty();
    if (event->button() == Qt::LeftButton && onSelection) return PostCommand(ID_OBJECT_PROPERTIES);
    // Qt sends the second press of a double click as this event alone, so it is passed on as a
    // press; quick clicks would otherwise lose every other one.
    mousePressEvent(event);
}

void ViewWindow::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    // Two notches up give 1.2 squared, 1.44; one down gives 1/1.2, which undoes one up. Fractions
    // of a notch work likewise.
    m_view.ZoomAbout(ToPixel(event->position()), std::pow(kZoomPerWheelNotch, notches));
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
    // A character outside Latin-1 becomes 0 and so does not count as typed.
    char character = event->text().size() == 1 ? event->text().front().toLatin1() : '\0';
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) character = CKWCmdView::kEnter;
    if (event->key() == Qt::Key_Escape) character = CKWCmdView::kEscape;

    const bool typed = (character >= ' ' && character <= '~') || character == '\b' || character == CKWCmdView::kEnter ||
                       character == CKWCmdView::kEscape;
    CKWCmdView* commandView = m_view.GetDocument()->GetCommandView();
    if (typed && commandView) return commandView->OnChar(character);
    QOpenGLWidget::keyPressEvent(event);
}

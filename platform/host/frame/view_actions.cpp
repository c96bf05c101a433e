/*
 * Each action sets its cursor or prompt in Init, then answers the input it is given. Navigation
 * turns a press of the left button into a drag that the view tracks, in the zoom modes with a
 * callback. The other two can end by handing a command on.
 */
#include "platform/host/frame/view_actions.h"

#include "platform/host/frame/commands.h"
#include "platform/host/frame/view.h"

namespace {

/// A drag of this many pixels upwards doubles the size of the picture.
constexpr double kPixelsToDouble = 150;

}  // namespace

bool CKWNavigateAction::Init(CKWView& view, CKWAction* previous) {
    CKWAction::Init(view, previous);
    const auto [cursor, question] = m_mode == Mode::kPan ? std::pair(KWCursor::kHand, "按住左键拖动以移动窗口")
                                    : m_mode == Mode::kZoomDynamic
                                        ? std::pair(KWCursor::kZoom, "按住左键上下拖动以缩放")
                                        : std::pair(KWCursor::kCross, "按住左键框出要放大的范围");
    view.ChangeCursor(cursor);
    Prompt(CString(question) + "（右键、回车或 Esc 结束）");
    return true;
}

void CKWNavigateAction::OnLButtonDown(const KWClick& click) {
    CKWView& view = *GetView();
    if (m_mode == Mode::kPan) return view.TrackPan(click.pixel);
    if (m_mode == Mode::kZoomDynamic) {
        // Remembered once, before the drag, so that "previous view" undoes the whole drag and not
        // just its last step.
        view.RememberViewport();
        return view.TrackSteps(click.pixel, [&view, click](const KWDrag& step) {
            // Pixel y falls on the way up, so 75 pixels up give 2^0.5, about 1.41; the factors of
            // successive steps multiply.
            view.ZoomAbout(click.pixel, std::exp2((step.from.y - step.to.y) / kPixelsToDouble));
        });
    }
    view.TrackBand(click.pixel, [this, &view](const KWDrag& band) {
        // A mere click leaves the action running for another try.
        if (band.IsClick()) return;
        const KWViewport viewport = view.GetViewport();
        view.ZoomTo(KWRect::Spanning(viewport.FromPixel(band.from), viewport.FromPixel(band.to)));
        Finish();
    });
}

bool CKWZoomAction::Init(CKWView& view, CKWAction* previous) {
    CKWAction::Init(view, previous);
    Prompt("缩放 [全图(E)/窗口(W)/前一个(P)]:");
    return true;
}

void CKWZoomAction::OnInput(const CString& line) {
    constexpr std::pair<const char*, int> kAnswers[] = {
        {"e", ID_VIEW_ZOOM_EXTENTS}, {"w", ID_VIEW_ZOOM_WINDOW}, {"p", ID_VIEW_ZOOM_PREVIOUS}};
    CKWView& view = *GetView();
    // Finished before the command runs, which may start an action of its own. A line that matches
    // no answer, such as an empty one, just ends the action.
    Finish();
    for (const auto& [answer, command] : kAnswers) {
        if (EqualsIgnoreCase(line, answer)) view.OnCommand(command);
    }
}

bool CKWPropertiesAction::Init(CKWView& view, CKWAction* previous) {
    CKWAction::Init(view, previous);
    SetInputState(KWInputState::kSelectObjects);
    view.ChangeCursor(KWCursor::kPick);
    Prompt("请选择要查看属性的对象");
    return true;
}

void CKWPropertiesAction::OnSelectionDone() {
    // With nothing selected, the action ends without a command.
    if (!GetDocument()->GetSelected().empty()) PostCommand(ID_OBJECT_PROPERTIES);
    Finish();
}

/*
 * Connects one document to one window: it keeps the viewport, runs the stack of mouse and keyboard
 * actions, and redraws when the document reports a change. Changes only set a stale flag and
 * request a repaint; the viewport is fitted again when `GetViewport` is next called. Input goes to
 * the running action first and falls back to selecting or to typed commands. Actions follow the
 * mouse through `m_tracking`, which holds one drag at a time. `SetDocument` must come before
 * anything that draws, picks or zooms, since these use the document unchecked.
 */
#include "platform/host/frame/view.h"

#include <QImage>

#include "platform/host/document/object_properties.h"
#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/measure.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/view_actions.h"
#include "platform/host/frame/view_window.h"

namespace {

/// Set to the width of a page's text, its labels come to about 9 points and its dots to 280 an inch.
constexpr KWViewport kSnapshotFrame{.width = 640, .height = 480, .deviceScale = 2.5};

constexpr double kZoomStep = 1.5;
constexpr double kPickReach = 5;  // pixels
constexpr std::size_t kRememberedViewports = 32;

/// Limits to the zoom, in drawing units to a pixel, within which OpenGL's single precision still draws.
constexpr double kSmallestPixel = 1e-6;
constexpr double kLargestPixel = 1e9;

constexpr std::pair<const char*, int> kTypedCommands[] = {
    {"z", ID_VIEW_ZOOM},  {"zoom", ID_VIEW_ZOOM},     {"p", ID_VIEW_PAN},
    {"pan", ID_VIEW_PAN}, {"re", ID_VIEW_REGENERATE}, {"regen", ID_VIEW_REGENERATE},
};

}  // namespace

// Actions the view itself owns. `m_action` may point to one of them, so they have to live as long
// as the view.
struct CKWView::HostActions {
    CKWNavigateAction pan{CKWNavigateAction::Mode::kPan};
    CKWNavigateAction zoomDynamic{CKWNavigateAction::Mode::kZoomDynamic};
    CKWNavigateAction zoomWindow{CKWNavigateAction::Mode::kZoomWindow};
    CKWZoomAction zoom;
    CKWPropertiesAction properties;

    bool OnlyMovesThePicture(const CKWAction* action) const {
        return action == &pan || action == &zoomDynamic || action == &zoomWindow || action == &zoom;
    }
};

const CRuntimeClass CKWView::kClass = CRuntimeClass::Of<CKWView, CObject>("CKWView");

CKWView::CKWView() : m_hostActions(std::make_unique<HostActions>()) {
    MapZoomCommands();
    MapCommand(ID_VIEW_REDRAW, &CKWView::KWUpdateWindow);
    MapCommand(ID_VIEW_REGENERATE, [this] { m_document->UpdateAllViews(UpdateHint::kRegenerate); });
    MapCommand(ID_OBJECT_PROPERTIES, &CKWView::OnProperties);
}

// Without a document the view was never registered as an observer and there is nothing to undo.
// Otherwise the actions are cancelled first, while the window and the document they may call on
// still exist.
CKWView::~CKWView() {
    if (!m_document) return;
    CancelActions();
    m_window.reset();  // Its modeless dialogs may still use the view and the document as they go.
    m_document->RemoveObserver(*this);
}

void CKWView::MapZoomCommands() {
    for (const auto& step : {std::pair(ID_VIEW_ZOOM_IN, kZoomStep), std::pair(ID_VIEW_ZOOM_OUT, 1 / kZoomStep)}) {
        MapCommand(step.first, [this, factor = step.second] {
            // This also brings `m_viewport` up to date before the next line reads its size.
            RememberViewport();
            ZoomAbout({m_viewport.width / 2.0, m_viewport.height / 2.0}, factor);
        });
    }
    const std::pair<int, CKWAction*> modes[] = {{ID_VIEW_PAN, &m_hostActions->pan},
                                                {ID_VIEW_ZOOM_DYNAMIC, &m_hostActions->zoomDynamic},
                                                {ID_VIEW_ZOOM_WINDOW, &m_hostActions->zoomWindow}};
    for (const auto& mode : modes) {
        CKWAction* const action = mode.second;
        // Choosing the mode that is already running ends it, so the command works as a toggle, in
        // step with the check mark below.
        MapCommand(mode.first, [this, action] { m_action == action ? action->Finish() : StartAction(*action); });
        MapUpdate(mode.first, [this, action](CCmdUI& ui) { ui.SetCheck(m_action == action); });
    }
    MapCommand(ID_VIEW_ZOOM, [this] { StartAction(m_hostActions->zoom); });
    MapCommand(ID_VIEW_ZOOM_EXTENTS, &CKWView::ZoomExtents);
    MapCommand(ID_VIEW_ZOOM_LIMITS, [this] { ZoomTo(m_document->GetUserDefinedWindowRect()); });
    MapCommand(ID_VIEW_ZOOM_PREVIOUS, &CKWView::OnZoomPrevious);
    MapUpdate(ID_VIEW_ZOOM_PREVIOUS, [this](CCmdUI& ui) { ui.Enable(!m_earlierViewports.empty()); });
    MapCommand(ID_VIEW_ZOOM_SELECTED, &CKWView::OnZoomSelected);
    MapUpdate(ID_VIEW_ZOOM_SELECTED, [this](CCmdUI& ui) {
        ui.Enable(
            std::ranges::any_of(m_document->GetDrawList(), [](const auto& object) { return object->IsSelected(); }));
    });
}

// A document may have observers that are not views; the cast filters them out.
std::vector<CKWView*> CKWView::GetViews(const CDocument& document) {
    std::vector<CKWView*> views;
    for (CDocumentObserver* observer : document.GetObservers()) {
        if (auto* view = dynamic_cast<CKWView*>(observer)) views.push_back(view);
    }
    return views;
}

void CKWView::SetDocument(CKWDoc& document) {
    m_document = &document;
    document.AddObserver(*this);
}

QWidget* CKWView::CreateWindow(std::function<void(KWPoint)> onCursorMoved) {
    m_window = std::make_unique<ViewWindow>(*this, std::move(onCursorMoved));
    return m_window.get();
}

QWidget* CKWView::GetWindow() const { return m_window.get(); }

// Use this when the extents may have changed; `Repaint` alone keeps the viewport as it is.
void CKWView::KWUpdateWindow() {
    m_stale = true;
    Repaint();
}

void CKWView::Repaint() {
    // Qt only schedules the painting here, so several calls in one event lead to one repaint.
    if (m_window) m_window->update();
}

void CKWView::OnDraw(const tagKWDRAWSETTING& setting) { m_document->Draw(setting); }

void CKWView::OnPrint(const tagKWDRAWSETTING& setting) { m_document->GDI_Draw(setting); }

void CKWView::Describe(CKWCanvas& canvas) { m_document->Describe(canvas); }

// Sends the picture through a canvas that collects its bounds, and leaves `m_viewport` untouched.
// The screen, the snapshot and printing all get their fit here.
KWViewport CKWView::FitInto(const KWViewport& frame) {
    CKWBoundsCanvas bounds(m_document->GetDrawSetting(frame));
    Describe(bounds);
    return bounds.Fit();
}

// Does not depend on the window: the picture is fitted to a fixed frame, and the selection is
// hidden in this local setting only, so the user's selection stays.
QImage CKWView::Snapshot() {
    tagKWDRAWSETTING setting = m_document->GetDrawSetting(FitInto(kSnapshotFrame));
    setting.showSelection = false;
    return KWGL_RenderImage(setting, [&] { OnDraw(setting); });
}

// Reading the viewport may change it, so other methods call this instead of using `m_viewport`
// while a refit may be pending. The flag is cleared before the work, so a nested call returns at
// once and does not recurse.
KWViewport CKWView::GetViewport() {
    if (std::exchange(m_stale, false)) {
        if (ShowsSomethingNew()) m_showsAll = true;
        if (m_showsAll) m_viewport = FitInto(m_viewport);
    }
    return m_viewport;
}

void CKWView::SetSize(int width, int height, double deviceScale) {
    // At least one pixel each way, because `ZoomTo` divides by these sizes and a collapsed window
    // may report 0.
    const KWViewport sized{m_viewport.center, m_viewport.pixelSize, std::max(width, 1), std::max(height, 1),
                           deviceScale};
    // A new device scale alone needs no refit. Unless everything is being shown, a resize keeps
    // centre and scale and just reveals more or less of the drawing.
    if (sized.width != m_viewport.width || sized.height != m_viewport.height) m_stale = true;
    m_viewport = sized;
}

void CKWView::SetViewport(KWPoint center, double pixelSize) {
    m_viewport.center = center;
    m_viewport.pixelSize = pixelSize;
    // An explicit position ends the fitting of the whole drawing, which would otherwise override
    // it at the next stale read.
    m_showsAll = false;
    Repaint();
}

void CKWView::ZoomExtents() {
    // When everything is shown already, repeating the command adds no further entry to the earlier
    // viewports.
    if (!m_showsAll) RememberViewport();
    m_showsAll = true;
    KWUpdateWindow();
}

void CKWView::ZoomTo(const KWRect& window) {
    if (window.IsEmpty()) return;
    RememberViewport();
    // The larger ratio makes the whole window fit. A window of 200 by 60 units in 800 by 600
    // pixels gives 0.25 and 0.1, so 0.25 units to a pixel is used and the height has room to
    // spare.
    const double pixelSize = std::max(window.Width() / m_viewport.width, window.Height() / m_viewport.height);
    SetViewport(window.Center(),
                pixelSize > 0 ? std::clamp(pixelSize, kSmallestPixel, kLargestPixel) : m_viewport.pixelSize);
}

void CKWView::ZoomAbout(KWPoint pixel, double factor) {
    const KWViewport before = GetViewport();
    const double pixelSize = std::clamp(before.pixelSize / factor, kSmallestPixel, kLargestPixel);
    // Keeps the drawing point under `pixel` in place. With factor 2 the ratio is 0.5: a point at x
    // = 100 and a centre at 200 give a new centre of 150. The ratio uses the clamped size, so at a
    // zoom limit it is 1 and the picture does not drift.
    SetViewport(Lerp(before.FromPixel(pixel), before.center, pixelSize / before.pixelSize), pixelSize);
}

// Call this before changing the viewport. The oldest entry goes when 32 are held, and
// `GetViewport` makes sure that a pending refit is included.
void CKWView::RememberViewport() {
    if (m_earlierViewports.size() == kRememberedViewports) m_earlierViewports.erase(m_earlierViewports.begin());
    m_earlierViewports.push_back(GetViewport());
}

void CKWView::OnZoomPrevious() {
    if (m_earlierViewports.empty()) return;
    // Only centre and scale come back, since the window may have another size by now. The current
    // viewport is not remembered, so repeating the command steps further back.
    SetViewport(m_earlierViewports.back().center, m_earlierViewports.back().pixelSize);
    m_earlierViewports.pop_back();
}

// Measures the selected objects alone at the current scale, then hands their fitted window to
// `ZoomTo`, which also remembers the viewport.
void CKWView::OnZoomSelected() {
    CKWBoundsCanvas bounds(m_document->GetDrawSetting(GetViewport()));
    for (const CKWDrwGeneral* object : m_document->GetSelected()) object->Describe(bounds);
    ZoomTo(bounds.Fit().GetWindow());
}

void CKWView::OnProperties() {
    // With nothing selected an action takes over; otherwise the properties of the selection are
    // shown directly.
    if (m_document->GetSelected().empty()) return StartAction(m_hostActions->properties);
    ShowObjectProperties(*m_document, nullptr);
}

// Actions form a stack linked by `GetPrevious`, with `m_action` on top. If panning runs on top of
// action A, starting zoom cancels the pan and stacks zoom on A, while starting A again cancels
// both and begins A afresh. The loop relies on `Cancel` to make `m_action` move on, as
// `OnActionFinished` does.
void CKWView::StartAction(CKWAction& action) {
    // Zooming and panning give way to any other action, and no action interrupts itself.
    const auto isRunning = [&] {
        const CKWAction* running = m_action;
        while (running && running != &action) running = running->GetPrevious();
        return running != nullptr;
    };
    while (isRunning() || m_hostActions->OnlyMovesThePicture(m_action)) m_action->Cancel();

    // The action gets the one it interrupts as its predecessor. If it declines to start, that one
    // stays on top.
    if (!action.Init(*this, m_action)) return;
    m_action = &action;
    if (m_window) m_window->setFocus();
}

void CKWView::OnActionFinished(const CKWAction& action) {
    // Only the top of the stack is popped. An action that was never stored there, such as the
    // select action of a plain click, leaves the stack alone.
    if (m_action == &action) m_action = action.GetPrevious();
    m_tracking.reset();
    Repaint();
}

void CKWView::CancelActions() {
    while (m_action) m_action->Cancel();
}

// Gives back the former cursor, so that a caller can restore it later.
KWCursor CKWView::ChangeCursor(KWCursor cursor) {
    if (m_window) m_window->ShowCursor(cursor);
    return std::exchange(m_cursor, cursor);
}

std::vector<CKWDrwGeneral*> CKWView::PickAt(KWPoint pixel) {
    const KWViewport viewport = GetViewport();
    // The reach is fixed on the screen and so varies in the drawing: at 0.2 units to a pixel, 5
    // pixels are 1 unit.
    return m_document->PickAt(viewport.FromPixel(pixel), kPickReach * viewport.pixelSize,
                              m_document->GetDrawSetting(viewport));
}

// Calls back once, at the release, with the whole drag. It replaces any tracking in progress.
void CKWView::TrackBand(KWPoint start, std::function<void(const KWDrag&)> onRelease) {
    m_tracking = {.drag = {start, start}, .onRelease = std::move(onRelease)};
}

// Calls back at each mouse move with just the part since the last one; nothing is called specially
// at the release.
void CKWView::TrackSteps(KWPoint start, std::function<void(const KWDrag&)> onStep) {
    m_tracking = {.drag = {start, start}, .onStep = std::move(onStep)};
}

void CKWView::TrackPan(KWPoint start) {
    // Remembered once for the whole drag, so that one step back undoes all of it.
    RememberViewport();
    TrackSteps(start, [this](const KWDrag& step) {
        const KWViewport viewport = GetViewport();
        // The centre moves against the mouse, which keeps the grabbed point under the cursor: at
        // 0.5 units to a pixel, a step of 10 pixels shifts it 5 units the other way.
        SetViewport(viewport.center + viewport.FromPixel(step.from) - viewport.FromPixel(step.to), viewport.pixelSize);
    });
}

std::optional<KWDrag> CKWView::GetBand() const {
    // `onRelease` tells a band from a stepwise drag, which has no rectangle to show; a mere click
    // has none either.
    if (!m_tracking || !m_tracking->onRelease || m_tracking->drag.IsClick()) return std::nullopt;
    return m_tracking->drag;
}

void CKWView::OnLButtonDown(const KWClick& click) {
    if (m_action) return m_action->OnLButtonDown(click);
    // This action lasts only for the call and never becomes `m_action`; what a drag needs
    // afterwards has to be held in `m_tracking`.
    CKWSelectAction select;
    select.Init(*this, nullptr);
    select.OnLButtonDown(click);
}

void CKWView::OnMouseMove(KWPoint pixel) {
    if (!m_tracking) return;
    // `drag.from` stays at the start while `drag.to` advances. Moving from x = 10 to 12 to 15
    // gives the steps 10 to 12 and 12 to 15, and a drag of 10 to 15.
    const KWDrag step{std::exchange(m_tracking->drag.to, pixel), pixel};
    if (m_tracking->onStep) m_tracking->onStep(step);
    Repaint();
}

void CKWView::OnButtonUp(KWPoint pixel) {
    // Brings the drag up to the point of release, which may differ from the last move.
    OnMouseMove(pixel);
    // Taken out before the callback, which may start new tracking or finish its action without
    // destroying the function that is running.
    const std::optional<Tracking> ended = std::exchange(m_tracking, std::nullopt);
    if (ended && ended->onRelease) ended->onRelease(ended->drag);
}

// A running action gets the line as it is, even an empty one. Without an action, an empty line
// repeats a command and the typed words match in either case.
void CKWView::OnInput(const CString& line) {
    if (m_action) return m_action->OnInput(line);
    if (line.empty()) return PostCommand(m_repeatCommand);
    for (const auto& [word, command] : kTypedCommands) {
        if (EqualsIgnoreCase(line, word)) return PostCommand(command);
    }
    if (CKWCmdView* commandView = m_document->GetCommandView()) {
        commandView->Prompt("未知命令。可用的命令：zoom（缩放）、pan（移动窗口）、regen（重新生成）。");
    }
}

void CKWView::OnEscape() {
    // Dropped first, so an unfinished band disappears without its `onRelease`. Only the top action
    // is cancelled; one it had interrupted can go on.
    m_tracking.reset();
    m_action ? m_action->Cancel() : DeselectAll();
    Repaint();
}

void CKWView::OnUpdate(UpdateHint) { KWUpdateWindow(); }

void CKWView::OnObjectAdded(CKWDrwGeneral&) {
    // A new object brings back the view of the whole drawing even after the user has zoomed,
    // whereas updates and removals leave that mode as it is.
    m_showsAll = true;
    KWUpdateWindow();
}

void CKWView::OnObjectsRemoved(std::span<CKWDrwGeneral* const>) { KWUpdateWindow(); }

// Selecting does not change the extents, so no refit is asked for.
void CKWView::OnSelectionChanged() { Repaint(); }

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/document/drawing_document.h"
#include "platform/host/frame/action.h"

class QImage;
class QWidget;
class ViewWindow;

/// A movement of the mouse with a button held, in pixels.
struct KWDrag {
    KWPoint from;
    KWPoint to;

    /// A hand trembles a little even in a click.
    bool IsClick() const { return Distance(from, to) < 5; }
};

/// A picture of a document, with zoom, pan and picking. It shows the whole drawing, whatever changes, until the user
/// zooms or pans, and again when something new is drawn. It works without a window until `CreateWindow`.
class CKWView : public CCmdTarget, public CDocumentObserver {
public:
    DECLARE_RUNTIME_CLASS

    CKWView();
    ~CKWView() override;

    /// The views of a document, the oldest first.
    static std::vector<CKWView*> GetViews(const CDocument& document);

    /// Called once. The document must outlive the view.
    void SetDocument(CKWDoc& document);
    CKWDoc* GetDocument() const { return m_document; }

    /// Makes the window, which goes with the view. `onCursorMoved` hears the point of the drawing under the cursor.
    QWidget* CreateWindow(std::function<void(KWPoint)> onCursorMoved);
    /// Null without one. A modeless dialog that has it as its parent goes with the view.
    QWidget* GetWindow() const;

    // The picture.

    /// Has the window painted afresh, soon.
    void KWUpdateWindow();
    /// Draws with OpenGL, after `KWGL_BeginFrame`.
    virtual void OnDraw(const tagKWDRAWSETTING& setting);
    /// Draws on the setting's painter.
    virtual void OnPrint(const tagKWDRAWSETTING& setting);
    /// `frame`, moved and zoomed to show all that the view draws, labels included.
    KWViewport FitInto(const KWViewport& frame);
    /// The whole picture at a size fit for print and without the selection, whatever the window's size, zoom or
    /// state. Null when OpenGL is not to be had.
    QImage Snapshot();

    // What part of the drawing the window shows.

    KWViewport GetViewport();
    void SetSize(int width, int height, double deviceScale);
    void ZoomExtents();
    void ZoomTo(const KWRect& window);
    /// Magnifies by `factor`; the point under `pixel` stays where it is.
    void ZoomAbout(KWPoint pixel, double factor);
    /// Notes the present viewport as the one that "previous view" returns to.
    void RememberViewport();

    // Actions and picking.

    /// Makes `action` the current one, interrupting the one before it. The action stays the caller's.
    void StartAction(CKWAction& action);
    CKWAction* GetCurrentAction() const { return m_action; }
    void CancelActions();
    /// Notes the command being handled as the one that Enter repeats.
    void SaveCurCmdMsg() { m_repeatCommand = GetCurrentCommand(); }

    KWCursor GetCursor() const { return m_cursor; }
    /// Returns the cursor before it.
    KWCursor ChangeCursor(KWCursor cursor);

    void DeselectAll() { m_document->DeselectAll(); }
    /// The objects at a pixel, the nearest first.
    std::vector<CKWDrwGeneral*> PickAt(KWPoint pixel);

    // Each follows the mouse from `start` until its button is released.
    void TrackBand(KWPoint start, std::function<void(const KWDrag&)> onRelease);
    void TrackSteps(KWPoint start, std::function<void(const KWDrag&)> onStep);
    void TrackPan(KWPoint start);
    /// The rubber band being dragged, if any.
    std::optional<KWDrag> GetBand() const;

    // Input, from the window and from the command line.

    void OnLButtonDown(const KWClick& click);
    void OnMouseMove(KWPoint pixel);
    void OnButtonUp(KWPoint pixel);
    void OnInput(const CString& line);
    void OnEscape();

protected:
    /// Describes all that the view draws, to measure it.
    virtual void Describe(CKWCanvas& canvas);
    /// Whether the view has begun to draw something new, beside the document's objects, since it was last asked.
    virtual bool ShowsSomethingNew() { return false; }

    void OnUpdate(UpdateHint hint) override;
    void OnObjectAdded(CKWDrwGeneral& object) override;
    void OnObjectsRemoved(std::span<CKWDrwGeneral* const> objects) override;
    void OnSelectionChanged() override;

private:
    friend class CKWAction;
    struct HostActions;

    struct Tracking {
        KWDrag drag;
        std::function<void(const KWDrag&)> onStep;
        std::function<void(const KWDrag&)> onRelease;
    };

    void MapZoomCommands();
    void SetViewport(KWPoint center, double pixelSize);
    void OnZoomPrevious();
    void OnZoomSelected();
    void OnProperties();
    void OnActionFinished(const CKWAction& action);
    void Repaint();

    CKWDoc* m_document = nullptr;
    std::unique_ptr<ViewWindow> m_window;

    KWViewport m_viewport;
    std::vector<KWViewport> m_earlierViewports;
    bool m_showsAll = true;
    bool m_stale = true;  ///< the picture has changed since the viewport was last checked against it

    std::unique_ptr<HostActions> m_hostActions;
    CKWAction* m_action = nullptr;
    std::optional<Tracking> m_tracking;
    KWCursor m_cursor = KWCursor::kArrow;
    int m_repeatCommand = 0;
};

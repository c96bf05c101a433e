#pragma once

#include <functional>
#include <vector>

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"
#include "platform/host/drawing/geometry.h"

class CKWDoc;
class CKWDrwGeneral;
class CKWView;

enum class KWCursor { kHidden = 0, kArrow = 1, kCross = 2, kPick = 3, kHand = 4, kZoom = 5 };

/// What an action waits for.
enum class KWInputState { kNone = 0, kSelectObjects = 1 };

/// A press of the left button in a view.
struct KWClick {
    KWPoint pixel;
    bool extend = false;  ///< Ctrl or Shift is held
};

/// A command that goes on in a view, with the mouse and the command line. `CKWView::StartAction` starts it; a right
/// click or Enter ends it, and Esc cancels it. It is cancelled too when its view is closed or left.
class CKWAction : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    /// Whether actions and their filters explain themselves on the command line.
    static inline bool m_bPromptFlag = true;

    /// Binds the action to a view. `previous` is the action that it interrupts, if any. False refuses the start.
    virtual bool Init(CKWView& view, CKWAction* previous);

    virtual void OnLButtonDown(const KWClick&) {}
    /// A line from the command line. An empty one, like a right click, ends the action.
    virtual void OnInput(const CString& line);
    /// The user has ended a pick; the document's selection is what was picked. It must end with `Finish`.
    virtual void OnSelectionDone() { Finish(); }
    /// Drops what was picked, and finishes.
    void Cancel();
    /// Gives the view back, with its cursor and prompt, to the previous action. Every ending passes through here.
    virtual void Finish();

    CKWAction* GetPrevious() const { return m_previous; }

protected:
    /// Null before `Init` and after `Finish`.
    CKWView* GetView() const { return m_view; }
    CKWDoc* GetDocument() const;

    void SetInputState(KWInputState state) { m_inputState = state; }
    /// Asks on the command line.
    void Prompt(const CString& question);
    void Prompt(int stringId);

private:
    CKWView* m_view = nullptr;
    CKWAction* m_previous = nullptr;
    KWInputState m_inputState = KWInputState::kNone;
    KWCursor m_previousCursor = KWCursor::kArrow;
    CString m_previousQuestion;
};

/// Selects the object under a click, or the objects inside the rubber band that a drag spans. Within another action,
/// or with Ctrl or Shift, it adds to the selection, and a click on a selected object takes that one out.
///
/// The view follows the drag, so the action may be a temporary: `Init`, `OnLButtonDown`, and no `Finish`.
class CKWSelectAction : public CKWAction {
public:
    DECLARE_RUNTIME_CLASS

    /// Removes from what was hit (never nothing) the objects that may not be picked; false refuses all.
    using FilterObjectsProc = std::function<bool(std::vector<CKWDrwGeneral*>& objects, CKWDoc& document)>;

    void SetFilterObjectsProc(FilterObjectsProc filter) { m_filter = std::move(filter); }
    void OnLButtonDown(const KWClick& click) override;

private:
    FilterObjectsProc m_filter;
};

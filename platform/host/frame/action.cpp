/*
 * Carries a command through its life in a view, and picks objects for it. Init remembers the
 * view's cursor and the command line's question; Finish puts both back and then lets go of the
 * view. Picking happens later than the press: OnLButtonDown hands the view a callback, and Select
 * runs when the drag is reported.
 */
#include "platform/host/frame/action.h"

#include "platform/foundation/string_table.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/view.h"

namespace {

void Select(CKWView& view, const KWDrag& drag, bool extend, const CKWSelectAction::FilterObjectsProc& filter) {
    CKWDoc& document = *view.GetDocument();
    const KWViewport viewport = view.GetViewport();
    std::vector<CKWDrwGeneral*> hit =
        drag.IsClick()
            ? view.PickAt(drag.from)
            : document.PickInside(KWRect::Spanning(viewport.FromPixel(drag.from), viewport.FromPixel(drag.to)),
                                  document.GetDrawSetting(viewport));
    if (!extend) document.DeselectAll();
    // The filter may empty the list and still return true, hence the second test. The old
    // selection is already gone by now unless `extend` is set, even when nothing is picked.
    if (hit.empty() || (filter && !filter(hit, document)) || hit.empty()) return;
    // Cut after filtering: if the filter drops the first of three objects under the cursor, the
    // second is taken.
    if (drag.IsClick()) hit.resize(1);
    document.SelectAll(!(drag.IsClick() && hit.front()->IsSelected()), hit);
}

}  // namespace

const CRuntimeClass CKWAction::kClass = CRuntimeClass::Of<CKWAction, CObject>("CKWAction");
const CRuntimeClass CKWSelectAction::kClass = CRuntimeClass::Of<CKWSelectAction, CKWAction>("CKWSelectAction");

bool CKWAction::Init(CKWView& view, CKWAction* previous) {
    m_view = &view;
    m_previous = previous;
    m_inputState = KWInputState::kNone;
    m_previousCursor = view.GetCursor();
    const CKWCmdView* commandView = GetDocument()->GetCommandView();
    m_previousQuestion = commandView ? commandView->GetQuestion() : CString();
    return true;
}

void CKWAction::OnInput(const CString& line) {
    if (!line.empty()) return;
    m_inputState == KWInputState::kSelectObjects ? OnSelectionDone() : Finish();
}

void CKWAction::Cancel() {
    if (m_inputState == KWInputState::kSelectObjects) m_view->DeselectAll();
    Finish();
}

void CKWAction::Finish() {
    if (!m_view) return;
    if (CKWCmdView* commandView = GetDocument()->GetCommandView()) commandView->SetQuestion(m_previousQuestion);
    m_view->ChangeCursor(m_previousCursor);
    // m_view is cleared before the call, so a Finish that comes back from the view returns at the
    // guard above.
    std::exchange(m_view, nullptr)->OnActionFinished(*this);
}

CKWDoc* CKWAction::GetDocument() const { return m_view ? m_view->GetDocument() : nullptr; }

void CKWAction::Prompt(const CString& question) {
    CKWCmdView* commandView = GetDocument()->GetCommandView();
    if (!commandView || !m_bPromptFlag) return;
    // The input state must be set before prompting, or the hint on how to pick is left out.
    const bool picking = m_inputState == KWInputState::kSelectObjects;
    commandView->SetQuestion(picking ? question + "（单击或框选；右键或回车结束，Esc 取消）" : question);
}

void CKWAction::Prompt(int stringId) { Prompt(LoadString(stringId)); }

void CKWSelectAction::OnLButtonDown(const KWClick& click) {
    CKWView& view = *GetView();
    const bool extend = click.extend || view.GetCurrentAction() != nullptr;
    // The callback holds a copy of the filter and no `this`, so it can outlive a temporary action.
    view.TrackBand(click.pixel,
                   [&view, extend, filter = m_filter](const KWDrag& drag) { Select(view, drag, extend, filter); });
}

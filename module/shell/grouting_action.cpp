/*
 * Puts a grouting load on nodes that the user picks in the view. Init remembers the display mask
 * and shows the nodes alone; a click then goes to a short-lived select action that filters its
 * finds through GroutingNodeFilter. When the selection is done, the selected nodes go to
 * ApplyGroutingLoad if there are at least two, and Finish sets the mask held in m_maskAfterwards.
 * EditGroutingLoad reaches the same dialog without a pick when the load already has nodes.
 */
#include "module/shell/grouting_action.h"

#include "module/model/loads/boundary_builders.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/grouting_dialog.h"
#include "module/shell/load_editing.h"
#include "platform/foundation/message.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/view.h"

const CRuntimeClass CKWSelectGroutingAreaAction::kClass =
    CRuntimeClass::Of<CKWSelectGroutingAreaAction, CKWAction>("CKWSelectGroutingAreaAction");

bool GroutingNodeFilter(std::vector<CKWDrwGeneral*>& objects, CKWDoc& document) {
    std::erase_if(objects, [](const CKWDrwGeneral* object) {
        return !object->CanHasBoundary() || !dynamic_cast<const CKWNode*>(object);
    });
    // An empty list is refused only while prompts are on; with m_bPromptFlag off it is accepted in
    // silence.
    if (!objects.empty() || !CKWAction::m_bPromptFlag) return true;
    if (CKWCmdView* commandView = document.GetCommandView()) {
        commandView->Prompt(LoadString(IDS_CANNOT_GROUT_OBJECT));
        commandView->Prompt(commandView->GetLastInputString());
    }
    return false;
}

CQZInterPellunSTDoc& CKWSelectGroutingAreaAction::GetLiningDocument() const {
    // The cast to a reference throws std::bad_cast for a document of another class.
    return dynamic_cast<CQZInterPellunSTDoc&>(*GetDocument());
}

bool CKWSelectGroutingAreaAction::Init(CKWView& view, CKWAction* previous) {
    AfxMessageBox(IDS_PICK_GROUTING_NODES, Severity::kInformation);
    CKWAction::Init(view, previous);
    // Read before the mask is changed, or Finish would bring back the nodes alone.
    m_maskAfterwards = GetLiningDocument().GetDisplayMask();
    GetLiningDocument().SetDisplayMask(kShowNodes);
    view.DeselectAll();
    SetInputState(KWInputState::kSelectObjects);
    view.ChangeCursor(KWCursor::kPick);
    Prompt(IDS_PICK_GROUTING_NODES);
    return true;
}

void CKWSelectGroutingAreaAction::OnLButtonDown(const KWClick& click) {
    CKWSelectAction select;
    select.SetFilterObjectsProc(GroutingNodeFilter);
    select.Init(*GetView(), nullptr);
    select.OnLButtonDown(click);
}

void CKWSelectGroutingAreaAction::OnSelectionDone() {
    CQZInterPellunSTDoc& doc = GetLiningDocument();
    NodeList nodes = doc.CollectNodes();
    // Must come before DeselectAll, since the picked nodes are known only by their selected state.
    std::erase_if(nodes, [](const CKWNode* node) { return !node->IsSelected(); });
    doc.DeselectAll();

    // One node gets an error and none passes without a word; both go straight to Finish with the
    // earlier mask.
    if (nodes.size() == 1) AfxMessageBox("所选节点太少, 请重新选择!", Severity::kError);
    if (nodes.size() >= 2) {
        // Only a warning: the pressure dialog still follows.
        if (CollectBoundaryEdges(doc, nodes).empty()) {
            AfxMessageBox("所选节点互不相邻，灌浆压力不会作用在任何单元上！", Severity::kWarning);
        }
        ApplyGroutingLoad(doc.GetModel(), nodes);
        // Read after the load has been handled, so a mask set meanwhile is kept and the model is
        // added to it.
        m_maskAfterwards = doc.GetDisplayMask() | kShowModel;
    }
    Finish();
}

void CKWSelectGroutingAreaAction::Finish() {
    if (GetView()) GetLiningDocument().SetDisplayMask(m_maskAfterwards);
    CKWAction::Finish();
}

void CKWSelectGroutingAreaAction::ApplyGroutingLoad(CKWProfOrnModel& model, NodeSpan nodes) {
    EditLoad<CLdGroutingPressure>(model, LoadType::kGrouting, nodes, [](CLdGroutingPressure& load) {
        return CDlgGroutingPressure(load).DoModal() == IDOK;
    });
}

bool CKWSelectGroutingAreaAction::EditGroutingLoad(CKWProfOrnModel& model) {
    const auto* load = model.GetLoad<CLdGroutingPressure>(LoadType::kGrouting);
    // No load and a load without nodes both give an empty list, and so false.
    const NodeList nodes = load ? load->GetPickedNodes() : NodeList{};
    if (!nodes.empty()) ApplyGroutingLoad(model, nodes);
    return !nodes.empty();
}

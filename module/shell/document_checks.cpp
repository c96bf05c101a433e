// The commands that choose the design code, design a section and run the checks beside the analysis.

#include "module/design/pages/code_select_dialog.h"
#include "module/resources/commands.h"
#include "module/shell/dialogs/consand_rest_dialog.h"
#include "module/shell/dialogs/jack_dialog.h"
#include "module/shell/dialogs/reinforcement_dialog.h"
#include "module/shell/document.h"
#include "platform/host/frame/view.h"

void CQZInterPellunSTDoc::MapCheckCommands() {
    MapCommand(ID_CODE_SELECT, &CQZInterPellunSTDoc::OnCodeSelect);
    MapCommand(ID_REINFORCEMENT, &CQZInterPellunSTDoc::OnReinforcement);
    MapCommand(ID_JACK_CHECK, &CQZInterPellunSTDoc::OnJackCheck);
    MapCommand(ID_CONSAND_REST, &CQZInterPellunSTDoc::OnConsandRest);
}

void CQZInterPellunSTDoc::OnCodeSelect() {
    CDlgCodeSelect().DoModal();
    CDlgPosSectionPeijin::OnCodeChanged();               // Its parameters may have changed even after Cancel.
    CKWProfOrnModel::FollowDesignCodeInEveryDocument();  // Partial factors may act now, or no longer.
}

void CQZInterPellunSTDoc::OnReinforcement() {
    const std::vector<CKWView*> views = CKWView::GetViews(*this);
    if (views.empty() || !ConfirmResults()) return;
    CDialog::ShowModeless(std::make_unique<CDlgPosSectionPeijin>(*this, views.front()->GetWindow()));
}

void CQZInterPellunSTDoc::OnJackCheck() { CDlgJackCompression().DoModal(); }

void CQZInterPellunSTDoc::OnConsandRest() {
    const ConsandRestParam before = m_pConsandRest->GetParameters();
    CDlgConsandRest(*m_pConsandRest).DoModal();
    if (m_pConsandRest->GetParameters() != before) SetModifiedFlag();
}

// The commands on the section, its materials, the work conditions and the settings of the analysis.

#include "module/model/ring_section.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/control_param_sheet.h"
#include "module/shell/dialogs/material_sheet.h"
#include "module/shell/dialogs/segment_section_dialog.h"
#include "module/shell/dialogs/work_condition_dialog.h"
#include "module/shell/document.h"
#include "platform/foundation/message.h"

void CQZInterPellunSTDoc::MapModellingCommands() {
    MapCommand(ID_CONTROL_PARAMS, &CQZInterPellunSTDoc::OnControlParams);
    // The dead load has no dialog of its own: its commands open the material sheet, which is also
    // given the dead load factor.
    MapCommand({ID_EDIT_MATERIALS, ID_LINING_DEAD_LOAD, ID_VIEW_LINING_DEAD_LOAD},
               &CQZInterPellunSTDoc::OnEditMaterials);
    MapCommand(ID_SET_SECTION, &CQZInterPellunSTDoc::OnSetSection);
    MapCommand(ID_VIEW_SECTION, &CQZInterPellunSTDoc::OnViewSection);
    MapCommand(ID_DELETE_SECTION, &CQZInterPellunSTDoc::OnDeleteSection);
    MapCommand({ID_WORK_CONDITIONS, ID_VIEW_WORK_CONDITION}, &CQZInterPellunSTDoc::OnWorkConditions);
    for (const int id : kDisabledHostCommands) MapUpdate(id, &CQZInterPellunSTDoc::OnUpdateDisabledCommand);
}

void CQZInterPellunSTDoc::OnControlParams() {
    // The sheet's values reach the model only through GetParams after OK, so Cancel changes
    // nothing and does not mark the document as modified.
    CControlParamPS sheet(m_pModel->m_controlParams);
    if (sheet.DoModal() != IDOK) return;
    m_pModel->m_controlParams = sheet.GetParams();
    SetModifiedFlag();
}

void CQZInterPellunSTDoc::OnEditMaterials() {
    CMatEditorPS sheet(m_pModel->m_segmentJoint, m_pModel->GetDeadLoadFactor());
    if (sheet.DoModal() != IDOK) return;
    m_pModel->m_segmentJoint = sheet.GetParams();
    SetModifiedFlag();
    UpdateDisplay();  // An open reinforcement dialog follows the size of the section.
}

void CQZInterPellunSTDoc::OnSetSection() {
    const auto* ring = dynamic_cast<const CKWSTGeneralSect*>(m_pModel->GetSection());
    // A null `ring` has two meanings: there is no section yet, or there is one of another kind.
    // The second is refused here, so below this point null means that a new section is to be made.
    if (m_pModel->GetSection() && !ring) {
        AfxMessageBox(IDS_SECTION_EXISTS, Severity::kError);
        return;
    }
    // The dialog edits a copy, or a new section with the default layout, so Cancel leaves the
    // model's section as it is.
    auto edited = ring ? ring->Clone() : std::make_unique<CKWSTGeneralSect>(SegmentLayoutParam{});
    if (ring) edited->SetName(ring->GetName());
    if (CDlgSegmentSection(*edited).DoModal() != IDOK) return;
    // An unchanged section is not set again. The test of `ring` comes first, as there is nothing
    // to compare a new section with.
    if (!ring || edited->IsDifferent(*ring)) m_pModel->SetSection(std::move(edited));
}

void CQZInterPellunSTDoc::OnViewSection() {
    const CKWSection* section = m_pModel->GetSection();
    // Without this test the command would start a new section where there is none, or report an
    // error for one of another kind.
    if (section && section->GetSectionType() == SectionType::kSegmentRing) OnSetSection();
}

void CQZInterPellunSTDoc::OnDeleteSection() {
    if (!m_pModel->GetSection()) return;
    if (AfxMessageBox(IDS_CONFIRM_DELETE_SECTION, Severity::kWarning, Buttons::kYesNo) == Answer::kYes) {
        m_pModel->DeleteSection();
    }
}

void CQZInterPellunSTDoc::OnWorkConditions() {
    std::vector<const CKWLoadWorkCondition*> conditions;
    for (int index = 0; index < m_pModel->GetWorkConditionCount(); ++index) {
        conditions.push_back(m_pModel->GetWorkCondition(index));
    }
    CDlgLoadWorkCondition dialog(conditions, m_pModel->GetCurrentWorkCondition(), m_pModel->GetSelectedWorkCondition());
    if (dialog.DoModal() != IDOK) return;

    // The old list goes before the new one is added, or both would remain: three conditions and
    // one more from the dialog must give four, not seven. The current condition is named last,
    // when the whole list is in place.
    m_pModel->RemoveAllWorkConditions();
    for (auto& condition : dialog.TakeConditions()) m_pModel->AddWorkCondition(std::move(condition), false);
    m_pModel->ReplaceCurrentWorkCondition(dialog.GetCurrent());
}

void CQZInterPellunSTDoc::OnUpdateDisabledCommand(CCmdUI& ui) { ui.Enable(false); }

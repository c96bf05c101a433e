// The model's branch of the workspace tree: its section, a folder of loads and a folder of work conditions.

#include <algorithm>

#include "module/analysis/analysis_model.h"
#include "module/resources/commands.h"
#include "module/resources/images.h"

int CKWProfOrnModel::GetImageIndex() const { return GetWorkspaceImageList().Add(IDI_MODEL); }

int CKWProfOrnModel::GetContextMenuId() const { return IDR_MODEL_MENU; }

void CKWProfOrnModel::AttachToTree(CTreeCtrl* tree, HTREEITEM item) {
    CKWAnalysisModel::AttachToTree(tree, item);
    if (!tree) return;
    m_wizard.BuildStepTree(*tree, m_wizardRoot);
    m_loadsFolder = tree->InsertItem("荷载", GetImageIndex(), item);
    m_conditionsFolder = tree->InsertItem("工况", GetImageIndex(), item);
    RefreshTree();
}

/// The items are made anew after every change, so none can outlive its object or keep an old name.
void CKWProfOrnModel::RefreshTree() {
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree) return;
    for (const HTREEITEM parent : {GetTreeItem(), m_loadsFolder, m_conditionsFolder}) {
        for (const HTREEITEM child : tree->GetChildItems(parent)) {
            if (child != m_loadsFolder && child != m_conditionsFolder) tree->DeleteItem(child);
        }
    }

    if (m_section) m_section->InsertFirstInto(*tree, GetTreeItem());
    for (CKWLoad* load : GetLoads()) load->InsertInto(*tree, m_loadsFolder);
    for (const auto& condition : m_conditions) condition->InsertInto(*tree, m_conditionsFolder);
    MarkCurrentWorkCondition();
    tree->Expand(m_loadsFolder);
    tree->Expand(m_conditionsFolder);
}

void CKWProfOrnModel::MarkCurrentWorkCondition() const {
    if (!ContainsWorkCondition(m_current)) return;
    GetTreeCtrl()->SetItemImage(m_current->GetTreeItem(), CKWLoadWorkCondition::GetCurrentImageIndex());
}

CKWLoadWorkCondition* CKWProfOrnModel::GetSelectedWorkCondition() const {
    if (!GetTreeCtrl()) return nullptr;
    const HTREEITEM selected = GetTreeCtrl()->GetFirstSelectedItem();
    const auto found = std::ranges::find(m_conditions, selected, &CKWLoadWorkCondition::GetTreeItem);
    return found == m_conditions.end() ? nullptr : found->get();
}

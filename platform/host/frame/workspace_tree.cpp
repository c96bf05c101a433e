#include "platform/host/frame/workspace_tree.h"

#include <QWidget>

#include "platform/host/frame/host_resources.h"

const CRuntimeClass CKWWorkspaceTree::kClass = CRuntimeClass::Of<CKWWorkspaceTree, CObject>("CKWWorkspaceTree");

CKWWorkspaceTree::CKWWorkspaceTree(int treeId) : m_treeId(treeId) { SetImageList(&GetNormalImageList()); }

bool CKWWorkspaceTree::Create(QWidget* parent) {
    if (!CTreeCtrlEx::Create(parent)) return false;
    GetWindow()->setObjectName(QString("Tree%1").arg(m_treeId));
    return true;
}

CImageList& CKWWorkspaceTree::GetNormalImageList() {
    static CImageList images = [] {
        CImageList hostImages;
        for (const int id : {IDI_TREE_ITEM, IDI_TREE_FOLDER}) hostImages.Add(id);
        return hostImages;
    }();
    return images;
}

/*
 * Gives a tree the shared workspace images and a window named by its id.
 */
#include "platform/host/frame/workspace_tree.h"

#include <QWidget>

const CRuntimeClass CKWWorkspaceTree::kClass = CRuntimeClass::Of<CKWWorkspaceTree, CObject>("CKWWorkspaceTree");

CKWWorkspaceTree::CKWWorkspaceTree(int treeId) : m_treeId(treeId) { SetImageList(&GetNormalImageList()); }

bool CKWWorkspaceTree::Create(QWidget* parent) {
    if (!CTreeCtrlEx::Create(parent)) return false;
    // Needs the window that the base class has just made; tree 0 gets "Tree0".
    GetWindow()->setObjectName(QString("Tree%1").arg(m_treeId));
    return true;
}

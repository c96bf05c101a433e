#pragma once

#include "platform/widgets/tree_ctrl.h"

class CKWDoc;
class CKWView;

/// A tree that is shown as a tab of the workspace bar.
class CKWWorkspaceTree : public CTreeCtrlEx {
public:
    DECLARE_RUNTIME_CLASS

    /// The host's trees are 0 and 1.
    explicit CKWWorkspaceTree(int treeId);

    static CImageList& GetNormalImageList() { return GetWorkspaceImageList(); }

    /// The window is named "Tree" and the tree's id.
    bool Create(QWidget* parent) override;

    virtual void SetDocument(CKWDoc* document) { m_document = document; }
    CKWDoc* GetDocument() const { return m_document; }
    void SetActiveView(CKWView* view) { m_activeView = view; }
    CKWView* GetActiveView() const { return m_activeView; }

private:
    int m_treeId;
    CKWDoc* m_document = nullptr;
    CKWView* m_activeView = nullptr;
};

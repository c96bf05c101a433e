#pragma once

#include "platform/foundation/text.h"
#include "platform/widgets/tree_ctrl.h"

/// What the workspace tree asks of a model object that it shows. An item's data is a pointer to this interface.
class CKWWorkspaceItem {
public:
    virtual ~CKWWorkspaceItem() = default;

    /// Both are null until the object is put into a tree. Its owner keeps that tree in step with it.
    CTreeCtrl* GetTreeCtrl() const { return m_tree; }
    HTREEITEM GetTreeItem() const { return m_item; }

    /// Inserts the object's item as the last, or the first, child of `parent`, and attaches the object to it.
    void InsertInto(CTreeCtrl& tree, HTREEITEM parent) {
        Adopt(tree, tree.InsertItem(GetItemText(), GetImageIndex(), parent));
    }
    void InsertFirstInto(CTreeCtrl& tree, HTREEITEM parent) {
        Adopt(tree, tree.InsertItemAfter(GetItemText(), GetImageIndex(), parent, nullptr));
    }

    /// Called once the item has been inserted; an object with children inserts them here.
    virtual void AttachToTree(CTreeCtrl* tree, HTREEITEM item) {
        m_tree = tree;
        m_item = item;
    }

    /// An index into `GetWorkspaceImageList`.
    virtual int GetImageIndex() const { return 0; }
    virtual CString GetItemText() const { return {}; }
    /// The menu of a right click, or 0 for none.
    virtual int GetContextMenuId() const { return 0; }
    /// The command of a double click, or 0 for none.
    virtual int GetDefaultCommandId() const { return 0; }

protected:
    CKWWorkspaceItem() = default;
    /// A copy is in no tree.
    CKWWorkspaceItem(const CKWWorkspaceItem&) {}
    CKWWorkspaceItem& operator=(const CKWWorkspaceItem&) = delete;

private:
    void Adopt(CTreeCtrl& tree, HTREEITEM item) {
        tree.SetItemData(item, this);
        AttachToTree(&tree, item);
    }

    CTreeCtrl* m_tree = nullptr;
    HTREEITEM m_item = nullptr;
};

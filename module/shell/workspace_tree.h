#pragma once

#include "platform/host/frame/workspace_tree.h"

class CKWProfOrnModel;
class CKWWorkspaceItem;

/// The module's tab of the workspace bar. It turns clicks on an object's item into that object's commands.
class CVelborWorkSpaceTree : public CKWWorkspaceTree {
public:
    DECLARE_RUNTIME_CLASS

    using CKWWorkspaceTree::CKWWorkspaceTree;

    bool Create(QWidget* parent) override;

    /// Appends the object's item to the roots.
    HTREEITEM InsertTopItem(CKWWorkspaceItem& object);
    /// Appends the wizard and then the model to the roots, and returns the model's item.
    HTREEITEM InsertWizardModel(CKWProfOrnModel& model);

protected:
    void OnRButtonDown(const QPoint& point) override;
    void OnLButtonDblClk(const QPoint& point) override;

private:
    /// The item that a click is about: the one under it, unless several are selected.
    HTREEITEM SelectForClick(const QPoint& point);
    /// Null for a folder, and for no item.
    const CKWWorkspaceItem* ObjectOf(HTREEITEM item) const;
};

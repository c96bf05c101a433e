/*
 * Fills the module's tab with the items of model objects and turns mouse clicks into commands. An
 * item's data leads back to its object, which names its context menu and its default command; an
 * item without an object acts as a plain folder. Both click handlers first settle the selection
 * through SelectForClick and then act on the item it returns.
 */
#include "module/shell/workspace_tree.h"

#include <QHeaderView>
#include <QPoint>
#include <QTreeView>

#include "module/analysis/analysis_model.h"
#include "platform/widgets/menus.h"

const CRuntimeClass CVelborWorkSpaceTree::kClass =
    CRuntimeClass::Of<CVelborWorkSpaceTree, CKWWorkspaceTree>("CVelborWorkSpaceTree");

bool CVelborWorkSpaceTree::Create(QWidget* parent) {
    if (!CKWWorkspaceTree::Create(parent)) return false;
    // The names of loads are long, and at a large font a cut one such as "设计条件下…" no longer says which load it is:
    // the tree grows wider than its bar and scrolls.
    QHeaderView& header = *dynamic_cast<QTreeView&>(*GetWindow()).header();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setStretchLastSection(false);
    return true;
}

HTREEITEM CVelborWorkSpaceTree::InsertTopItem(CKWWorkspaceItem& object) {
    // The null parent makes it a root. The object has its tree item only after this call.
    object.InsertInto(*this, nullptr);
    Expand(object.GetTreeItem());
    return object.GetTreeItem();
}

HTREEITEM CVelborWorkSpaceTree::InsertWizardModel(CKWProfOrnModel& model) {
    const HTREEITEM wizard = InsertItem("有限元建模向导", Wizard::GetImageIndex());
    // The model must know the wizard's item before it is inserted. The wizard is expanded last, so
    // that anything the insertion puts under it shows.
    model.SetWizardRoot(wizard);
    const HTREEITEM item = InsertTopItem(model);
    Expand(wizard);
    return item;
}

HTREEITEM CVelborWorkSpaceTree::SelectForClick(const QPoint& point) {
    // With two or more items selected a click changes nothing: with three selected, a click on a
    // fourth still yields the first of the three. A click on empty space yields the earlier
    // selection, if there is one.
    if (const HTREEITEM hit = HitTest(point); hit && GetSelectedItems().size() < 2) SelectItem(hit);
    return GetFirstSelectedItem();
}

const CKWWorkspaceItem* CVelborWorkSpaceTree::ObjectOf(HTREEITEM item) const {
    // The cast checks nothing, so item data in this tree must be null or a CKWWorkspaceItem
    // pointer.
    return item ? static_cast<const CKWWorkspaceItem*>(GetItemData(item)) : nullptr;
}

void CVelborWorkSpaceTree::OnRButtonDown(const QPoint& point) {
    const CKWWorkspaceItem* object = ObjectOf(SelectForClick(point));
    if (object && object->GetContextMenuId() != 0) TrackPopupMenu(object->GetContextMenuId(), ClientToScreen(point));
}

void CVelborWorkSpaceTree::OnLButtonDblClk(const QPoint& point) {
    const HTREEITEM item = SelectForClick(point);
    if (const CKWWorkspaceItem* object = ObjectOf(item)) {
        // An object without a default command ignores the double click; only folders open and
        // close.
        if (object->GetDefaultCommandId() != 0) PostCommand(object->GetDefaultCommandId());
    } else if (item && !Expand(item)) {
        Expand(item, false);
    }
}

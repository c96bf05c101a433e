#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/command_map.h"

class QPoint;
class QStandardItem;
class QTreeView;
class QWidget;

/// An item of a tree; null stands for no item, and as a parent for the root.
using HTREEITEM = QStandardItem*;

/// The icons of a tree by index. It keeps image resource ids, so it is filled without a display.
class CImageList {
public:
    /// The index of the image, which is appended unless the list has it already.
    int Add(int imageId);
    /// The image at `index`; the first one for an index that the list lacks, 0 when it is empty.
    int GetImageId(int index) const;

private:
    std::vector<int> m_imageIds;
};

/// The icons of a tree item and of a folder that have none of their own. The host brings them.
enum : int { IDI_TREE_ITEM = 141, IDI_TREE_FOLDER = 142 };

/// The normal image list, which all workspace trees share and to which modules add their icons. Image 0 is
/// `IDI_TREE_ITEM`, image 1 `IDI_TREE_FOLDER`.
CImageList& GetWorkspaceImageList();

/// A tree of labelled items. Items and selection work without a display; Create gives it a window.
class CTreeCtrl : public CObject {
public:
    CTreeCtrl();
    ~CTreeCtrl() override;

    /// Makes the window, which goes with the tree or with `parent`, whichever goes first.
    virtual bool Create(QWidget* parent);
    /// Null before Create.
    QWidget* GetWindow() const;
    void ShowWindow(bool show);
    void SetImageList(const CImageList* images);

    /// Inserts the last child of `parent`.
    HTREEITEM InsertItem(const std::string& text, int image, HTREEITEM parent = nullptr);
    /// Inserts the child of `parent` that follows `after`; the first child when `after` is null.
    HTREEITEM InsertItemAfter(const std::string& text, int image, HTREEITEM parent, HTREEITEM after);
    /// Deletes an item with everything below it; null does nothing.
    void DeleteItem(HTREEITEM item);
    void DeleteAllItems();

    std::vector<HTREEITEM> GetChildItems(HTREEITEM parent = nullptr) const;
    std::string GetItemText(HTREEITEM item) const;
    void SetItemText(HTREEITEM item, const std::string& text);
    void SetItemImage(HTREEITEM item, int image);
    void* GetItemData(HTREEITEM item) const;
    void SetItemData(HTREEITEM item, void* data);

    /// Opens or closes an item; false when that changes nothing.
    bool Expand(HTREEITEM item, bool open = true);

    /// Makes `item` the only selected one.
    void SelectItem(HTREEITEM item);
    /// The selected items from top to bottom.
    std::vector<HTREEITEM> GetSelectedItems() const;
    HTREEITEM GetFirstSelectedItem() const;

    /// The item at a point of the window.
    HTREEITEM HitTest(const QPoint& point) const;
    QPoint ClientToScreen(const QPoint& point) const;

protected:
    /// Selects the item under the cursor.
    virtual void OnRButtonDown(const QPoint& point);
    /// Opens or closes the item under the cursor.
    virtual void OnLButtonDblClk(const QPoint& point);
    /// The user has changed the selection.
    virtual void OnSelChanged() {}

    QTreeView* GetView() const;

private:
    class Model;
    class View;
    std::unique_ptr<Model> m_model;
};

/// A tree in which the user may select several items.
class CTreeCtrlEx : public CTreeCtrl {
public:
    bool Create(QWidget* parent) override;
};

/*
 * Checks that a tree control keeps its items, their data and the selection with no application or
 * window created, and that an image list copes with indices out of range.
 */
#include "platform/widgets/tree_ctrl.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(TreeCtrl, KeepsOrderDataAndSelectionWithoutADisplay) {
    CTreeCtrlEx tree;
    const HTREEITEM root = tree.InsertItem("模型", 0);
    const HTREEITEM last = tree.InsertItem("工况", 1, root);
    // A null predecessor puts the item before its siblings, whereas InsertItem puts it behind
    // them.
    const HTREEITEM first = tree.InsertItemAfter("断面", 2, root, nullptr);
    const HTREEITEM middle = tree.InsertItemAfter("荷载", 3, root, first);
    EXPECT_THAT(tree.GetChildItems(root), ElementsAre(first, middle, last));
    EXPECT_EQ(tree.GetItemText(middle), "荷载");

    tree.SetItemData(middle, &tree);
    EXPECT_EQ(tree.GetItemData(middle), &tree);
    EXPECT_EQ(tree.GetItemData(first), nullptr);

    tree.SelectItem(middle);
    EXPECT_EQ(tree.GetFirstSelectedItem(), middle);
    tree.DeleteItem(middle);
    // The selection becomes empty and does not move on to a neighbour.
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr);
    EXPECT_THAT(tree.GetChildItems(root), ElementsAre(first, last));
}

TEST(ImageList, AnIndexFromADamagedFileGivesTheFirstImage) {
    CImageList images;
    images.Add(501);
    EXPECT_EQ(images.GetImageId(images.Add(205)), 205);
    // With two images the valid indices are 0 and 1; -1 and 2 lie just outside on either side.
    EXPECT_EQ(images.GetImageId(-1), 501);
    EXPECT_EQ(images.GetImageId(2), 501);
}

}  // namespace

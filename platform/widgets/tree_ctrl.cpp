/*
 * Keeps the items, selection and icons of a tree in a Qt model that needs no window; Create puts a
 * view on that model. Inserting, deleting and selecting work on the model alone, while expanding
 * and hit testing need the view and report failure or no item without it. The view turns mouse and
 * key events into the virtual handlers OnRButtonDown, OnLButtonDblClk and OnSelChanged, which
 * derived trees can override.
 */
#include "platform/widgets/tree_ctrl.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>

#include "platform/widgets/resources.h"

namespace {

// Each item carries an index into the image list under this role and the caller's pointer under
// the next.
constexpr int kImageRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

}  // namespace

CImageList& GetWorkspaceImageList() {
    static CImageList images = [] {
        CImageList list;
        for (const int id : {IDI_TREE_ITEM, IDI_TREE_FOLDER}) list.Add(id);
        return list;
    }();
    return images;
}

// An id that is not found gives the size of the list, which is just where push_back puts it. With
// ids 141 and 142 in the list, adding 150 returns 2, and adding 142 again returns 1.
int CImageList::Add(int imageId) {
    const auto index = std::ranges::find(m_imageIds, imageId) - m_imageIds.begin();
    if (index == std::ssize(m_imageIds)) m_imageIds.push_back(imageId);
    return static_cast<int>(index);
}

int CImageList::GetImageId(int index) const {
    if (m_imageIds.empty()) return 0;
    return index >= 0 && index < std::ssize(m_imageIds) ? m_imageIds[index] : m_imageIds.front();
}

// Owns the items and the selection, and outlives the view that shows them.
class CTreeCtrl::Model : public QStandardItemModel {
public:
    // The view uses the model and its selection, so it must go before them. If its parent widget
    // has destroyed it already, the QPointer is null and nothing is deleted.
    ~Model() override { delete view; }

    // Answers the icon role from the image list, so items store an index and no icon. An item
    // without an index reads as 0 and gets the first image. Each icon is loaded on first use and
    // kept by its resource id.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DecorationRole || !images) return QStandardItemModel::data(index, role);
        const int id = images->GetImageId(index.data(kImageRole).toInt());
        if (!m_icons.contains(id)) m_icons[id] = LoadIcon(id);
        return m_icons[id];
    }

    // Lets callers treat top-level items like any others: their parent is null, which stands here
    // for the invisible root.
    QStandardItem& ItemOrRoot(HTREEITEM item) const { return item ? *item : *invisibleRootItem(); }

    // Walks the items depth first, each parent before its children, which gives the order from top
    // to bottom whatever the order of selecting. Items inside closed parents are included.
    void CollectSelected(const QStandardItem& parent, std::vector<HTREEITEM>& selected) const {
        for (int row = 0; row < parent.rowCount(); ++row) {
            QStandardItem* item = parent.child(row);
            if (selection.isSelected(item->index())) selected.push_back(item);
            CollectSelected(*item, selected);
        }
    }

    const CImageList* images = nullptr;
    // It has the model as its Qt parent too, but as a member it is destroyed before the QObject
    // base deletes its children, so it is not deleted twice.
    QItemSelectionModel selection{this};
    QPointer<QTreeView> view;

private:
    mutable std::map<int, QIcon> m_icons;
};

// Shares the model's selection, so what was selected before Create shows up in the window.
class CTreeCtrl::View : public QTreeView {
public:
    View(CTreeCtrl& tree, QWidget* parent) : QTreeView(parent), m_tree(tree) {
        setModel(tree.m_model.get());
        setSelectionModel(&tree.m_model->selection);
        setHeaderHidden(true);
        setEditTriggers(NoEditTriggers);
        setUniformRowHeights(true);
        setFrameShape(NoFrame);
        // Without this, Qt could handle a right click as a context menu request; now it reaches
        // mousePressEvent.
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The base class does not see the right button, so OnRButtonDown alone decides what
        // becomes selected.
        if (event->button() == Qt::RightButton) return m_tree.OnRButtonDown(event->pos());
        QTreeView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QTreeView::mouseReleaseEvent(event);
        // Reported after the base class has settled the selection, and on every left release, even
        // when the selection is the same as before.
        if (event->button() == Qt::LeftButton) m_tree.OnSelChanged();
    }

    // The base class is left out because it would open or close the item as well and undo the
    // toggle.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_tree.OnLButtonDblClk(event->pos());
    }

    // Enter acts as a double click at the centre of the current item. Other keys report a change
    // only if they moved the current item.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && currentIndex().isValid()) return m_tree.OnLButtonDblClk(visualRect(currentIndex()).center());
        const QModelIndex before = currentIndex();
        QTreeView::keyPressEvent(event);
        if (currentIndex() != before) m_tree.OnSelChanged();
    }

private:
    CTreeCtrl& m_tree;
};

CTreeCtrl::CTreeCtrl() : m_model(std::make_unique<Model>()) {}

CTreeCtrl::~CTreeCtrl() = default;

// Fails while a window exists. Once the parent has destroyed it, a new one can be made. The window
// stays hidden until ShowWindow.
bool CTreeCtrl::Create(QWidget* parent) {
    if (GetView()) return false;
    m_model->view = new View(*this, parent);
    m_model->view->hide();
    return true;
}

QWidget* CTreeCtrl::GetWindow() const { return GetView(); }

QTreeView* CTreeCtrl::GetView() const { return m_model->view; }

void CTreeCtrl::ShowWindow(bool show) {
    if (GetView()) GetView()->setVisible(show);
}

void CTreeCtrl::SetImageList(const CImageList* images) { m_model->images = images; }

// With no children yet, the row asked for is -1, which gives null, and the item becomes the first
// child.
HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, HTREEITEM parent) {
    const QStandardItem& owner = m_model->ItemOrRoot(parent);
    return InsertItemAfter(text, image, parent, owner.child(owner.rowCount() - 1));
}

// `after` must be a child of `parent`, as only its row is used: after row 2 the item goes to row
// 3. The model owns the new item, so the pointer is valid until the item or one above it is
// deleted.
HTREEITEM CTreeCtrl::InsertItemAfter(const std::string& text, int image, HTREEITEM parent, HTREEITEM after) {
    auto* item = new QStandardItem(QString::fromStdString(text));
    SetItemImage(item, image);
    m_model->ItemOrRoot(parent).insertRow(after ? after->row() + 1 : 0, item);
    return item;
}

void CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (!item) return;
    // Otherwise the view would select a neighbour that the user never chose.
    if (m_model->selection.currentIndex() == item->index()) m_model->selection.clearCurrentIndex();
    m_model->ItemOrRoot(item->parent()).removeRow(item->row());
}

void CTreeCtrl::DeleteAllItems() { m_model->clear(); }

std::vector<HTREEITEM> CTreeCtrl::GetChildItems(HTREEITEM parent) const {
    const QStandardItem& owner = m_model->ItemOrRoot(parent);
    std::vector<HTREEITEM> children;
    for (int row = 0; row < owner.rowCount(); ++row) children.push_back(owner.child(row));
    return children;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const { return item->text().toStdString(); }

void CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) { item->setText(QString::fromStdString(text)); }

void CTreeCtrl::SetItemImage(HTREEITEM item, int image) { item->setData(image, kImageRole); }

// Null for an item whose data was never set.
void* CTreeCtrl::GetItemData(HTREEITEM item) const { return item->data(kDataRole).value<void*>(); }

void CTreeCtrl::SetItemData(HTREEITEM item, void* data) { item->setData(QVariant::fromValue(data), kDataRole); }

// OnLButtonDblClk relies on the false result for an item that is already in the wanted state.
bool CTreeCtrl::Expand(HTREEITEM item, bool open) {
    if (!item || !GetView() || GetView()->isExpanded(item->index()) == open) return false;
    GetView()->setExpanded(item->index(), open);
    return true;
}

// Null clears the selection. OnSelChanged is not called from here.
void CTreeCtrl::SelectItem(HTREEITEM item) {
    m_model->selection.setCurrentIndex(item ? item->index() : QModelIndex(), QItemSelectionModel::ClearAndSelect);
}

std::vector<HTREEITEM> CTreeCtrl::GetSelectedItems() const {
    std::vector<HTREEITEM> selected;
    m_model->CollectSelected(*m_model->invisibleRootItem(), selected);
    return selected;
}

HTREEITEM CTreeCtrl::GetFirstSelectedItem() const {
    const std::vector<HTREEITEM> selected = GetSelectedItems();
    return selected.empty() ? nullptr : selected.front();
}

// Null over empty space and before Create. The point is relative to the viewport, as in the view's
// mouse events.
HTREEITEM CTreeCtrl::HitTest(const QPoint& point) const {
    return GetView() ? m_model->itemFromIndex(GetView()->indexAt(point)) : nullptr;
}

QPoint CTreeCtrl::ClientToScreen(const QPoint& point) const {
    return GetView() ? GetView()->viewport()->mapToGlobal(point) : point;
}

// A click on empty space hits no item and so clears the selection; a click on one of several
// selected items leaves only that one.
void CTreeCtrl::OnRButtonDown(const QPoint& point) { SelectItem(HitTest(point)); }

// Opening fails if the item is open already, and then it is closed. With no item both calls do
// nothing.
void CTreeCtrl::OnLButtonDblClk(const QPoint& point) {
    const HTREEITEM item = HitTest(point);
    if (!Expand(item)) Expand(item, false);
}

bool CTreeCtrlEx::Create(QWidget* parent) {
    if (!CTreeCtrl::Create(parent)) return false;
    // Possible only after the base class has made the view.
    GetView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return true;
}

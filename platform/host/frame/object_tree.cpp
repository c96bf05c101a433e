/*
 * Shows the objects of the active document in a tree, with one folder per kind, and passes the
 * tree's selection on to the document. UpdateAll sorts the objects by kind and matches folders and
 * items to them, reusing what is there. `m_folders` and `m_objects` lead from kinds to folders and
 * from items to objects, and must change together with the tree.
 */
#include "platform/host/frame/object_tree.h"

#include <QPoint>

#include "platform/host/document/drawing_document.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/host_resources.h"
#include "platform/widgets/menus.h"

CKWObjectTree::CKWObjectTree(Content content) : CKWWorkspaceTree(static_cast<int>(content)), m_content(content) {
    // However often the timer is restarted before it runs out, one update follows.
    m_delay.setSingleShot(true);
    QObject::connect(&m_delay, &QTimer::timeout, [this] { UpdateAll(); });
}

CKWObjectTree::~CKWObjectTree() {
    if (GetDocument()) GetDocument()->RemoveObserver(*this);
}

void CKWObjectTree::SetDocument(CKWDoc* document) {
    if (document == GetDocument()) return;
    // The old document must be left before the base class takes the new one, as GetDocument names
    // it only until then.
    if (GetDocument()) GetDocument()->RemoveObserver(*this);
    CKWWorkspaceTree::SetDocument(document);
    DeleteAllItems();
    m_folders.clear();
    m_objects.clear();
    if (document) document->AddObserver(*this);
    UpdateAll();
}

void CKWObjectTree::UpdateAll() {
    // This update covers any that is still pending.
    m_delay.stop();
    if (!GetDocument()) return;

    std::map<CString, std::vector<CKWDrwGeneral*>> byKind;
    for (CKWDrwGeneral* object : GetDocument()->GetObjects()) {
        // The order of the class ids decides the tree: kElement and all above it are finite
        // elements, the rest belongs to the drawing.
        const Content content =
            object->GetClassID() >= KWClassId::kElement ? Content::kFiniteElements : Content::kDrawing;
        if (content != m_content) continue;
        const CString kind = object->GetKindName();
        if (!m_folders.contains(kind)) m_folders[kind] = InsertItem(kind, GetNormalImageList().Add(IDI_TREE_FOLDER));
        byKind[kind].push_back(object);
    }
    // Works on a copy, since an emptied folder is taken out of `m_folders` within the loop. A kind
    // with three objects reads "kind (3)"; one with none left loses its folder.
    for (const auto& [kind, folder] : std::map(m_folders)) {
        UpdateFolder(folder, byKind[kind]);
        SetItemText(folder, Format("%s (%d)", kind, byKind[kind].size()));
        if (byKind[kind].empty()) DeleteItem(m_folders.extract(kind).mapped());
    }
}

void CKWObjectTree::UpdateFolder(HTREEITEM folder, const std::vector<CKWDrwGeneral*>& objects) {
    // Objects keep their order and new ones come last, so the items that survive are those of the first objects.
    std::vector<HTREEITEM> items = GetChildItems(folder);
    // Removes the items whose object is gone. Of A, B and C without B, the items of A and C stay,
    // and a new D gets a third item below.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!m_objects.at(*item)) DeleteEntry(*item);
    }
    items = GetChildItems(folder);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i == items.size()) items.push_back(InsertItem({}, 0, folder));
        m_objects[items[i]] = objects[i];
        SetItemText(items[i], objects[i]->GetDisplayName());
    }
}

void CKWObjectTree::DeleteEntry(HTREEITEM item) {
    m_objects.erase(item);
    DeleteItem(item);
}

void CKWObjectTree::OnSelChanged() {
    if (!GetDocument()) return;
    std::vector<CKWDrwGeneral*> chosen;
    for (const HTREEITEM selected : GetSelectedItems()) {
        // A selected folder stands for all objects in it, a selected item for its own. Objects
        // destroyed since the last update give null and are left out.
        for (const HTREEITEM item : m_objects.contains(selected) ? std::vector{selected} : GetChildItems(selected)) {
            if (CKWDrwGeneral* object = m_objects.at(item).Get()) chosen.push_back(object);
        }
    }
    GetDocument()->DeselectAll();
    GetDocument()->SelectAll(true, chosen);
}

void CKWObjectTree::OnRButtonDown(const QPoint& point) {
    const HTREEITEM item = HitTest(point);
    if (!item) return;
    // A click within a multiple selection keeps it, so the menu applies to all of it; a click
    // elsewhere selects that item alone.
    if (std::ranges::count(GetSelectedItems(), item) == 0) SelectItem(item);
    OnSelChanged();
    TrackPopupMenu(IDR_OBJECT_MENU, ClientToScreen(point));
}

void CKWObjectTree::OnLButtonDblClk(const QPoint& point) {
    // Folders and empty space keep the usual double click. On an object, the document's selection
    // is set first, because the posted command runs later and works from it.
    if (!m_objects.contains(HitTest(point))) return CKWWorkspaceTree::OnLButtonDblClk(point);
    OnSelChanged();
    PostCommand(ID_OBJECT_PROPERTIES);
}

#pragma once

#include <map>

#include <QTimer>

#include "platform/host/document/document.h"
#include "platform/host/drawing/object_ref.h"
#include "platform/host/frame/workspace_tree.h"

/// The host's tree of a document's objects, in one folder for each kind. It follows the document by itself, and what
/// the user selects in it is selected in the drawing.
class CKWObjectTree : public CKWWorkspaceTree, private CDocumentObserver {
public:
    enum class Content { kDrawing = 0, kFiniteElements = 1 };

    explicit CKWObjectTree(Content content);
    ~CKWObjectTree() override;

    void SetDocument(CKWDoc* document) override;
    /// Brings the items up to date now; otherwise that waits until the current command is over.
    void UpdateAll();

private:
    void OnUpdate(UpdateHint) override { m_delay.start(); }
    void OnObjectAdded(CKWDrwGeneral&) override { m_delay.start(); }
    void OnObjectsRemoved(std::span<CKWDrwGeneral* const>) override { m_delay.start(); }

    void OnSelChanged() override;
    void OnRButtonDown(const QPoint& point) override;
    void OnLButtonDblClk(const QPoint& point) override;

    void UpdateFolder(HTREEITEM folder, const std::vector<CKWDrwGeneral*>& objects);
    void DeleteEntry(HTREEITEM item);

    Content m_content;
    QTimer m_delay;
    std::map<CString, HTREEITEM> m_folders;
    std::map<HTREEITEM, CKWObjectRef<CKWDrwGeneral>> m_objects;
};

#pragma once

#include "platform/foundation/text.h"

class CTreeCtrl;
class QTabWidget;
class QWidget;

/// The tabs of trees beside the drawing: the host's two, and that of the active document.
class CWorkspaceBar {
public:
    enum class TabImage { kDrawing = 0, kMesh = 1, kModule = 2 };

    /// The tab window belongs to `parent`.
    explicit CWorkspaceBar(QWidget* parent);

    /// The parent for the windows of the trees.
    QWidget* GetTabWindow() const;

    /// Shows a tree, whose window has been created, as the last tab and makes that the active one.
    void AddTab(CTreeCtrl& tree, const CString& label, TabImage image);
    /// Takes a tree's tab away, if it has one, and hides the tree.
    void RemoveTab(CTreeCtrl& tree);

private:
    QTabWidget* m_tabs;
};

/*
 * Wraps a tab widget whose pages are the windows of trees, which must exist before their tabs are
 * added.
 */
#include "platform/host/frame/workspace_bar.h"

#include <QTabWidget>

#include "platform/host/frame/host_resources.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/resources.h"
#include "platform/widgets/tree_ctrl.h"

CWorkspaceBar::CWorkspaceBar(QWidget* parent) : m_tabs(new QTabWidget(parent)) {
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
}

QWidget* CWorkspaceBar::GetTabWindow() const { return m_tabs; }

void CWorkspaceBar::AddTab(CTreeCtrl& tree, const CString& label, TabImage image) {
    // The icon ids must follow the order of TabImage: kModule takes IDI_TAB_DRAWING + 2.
    const QIcon icon = LoadIcon(IDI_TAB_DRAWING + static_cast<int>(image));
    m_tabs->setCurrentIndex(m_tabs->addTab(tree.GetWindow(), icon, ToQt(label)));
}

void CWorkspaceBar::RemoveTab(CTreeCtrl& tree) {
    // Without a tab the index is -1, which removeTab ignores. It does not delete the page.
    m_tabs->removeTab(m_tabs->indexOf(tree.GetWindow()));
    tree.ShowWindow(false);
}

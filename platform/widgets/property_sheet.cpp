/*
 * Runs a modal dialog of tabs over pages that the caller owns. DoModal builds the controls of
 * every page, brings one to the front through Activate and returns when the window ends. Changing
 * tabs, OK and Apply first ask the page in front through OnKillActive, so a page that refuses its
 * input stays visible. The current page is m_active; the tab widget is made to follow it.
 */
#include "platform/widgets/property_sheet.h"

#include <algorithm>

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/widgets/dialog_window.h"
#include "platform/widgets/qt_conversions.h"

CPropertySheet::CPropertySheet(std::string caption, QWidget* parent, int firstPage)
    : m_caption(std::move(caption)), m_parent(parent), m_active(firstPage) {}

// A page that was never added gives the page count, which DoModal clamps to the last page: with
// three pages, 3 becomes 2.
void CPropertySheet::SetActivePage(const CPropertyPage* page) {
    m_active = static_cast<int>(std::ranges::find(m_pages, page) - m_pages.begin());
}

int CPropertySheet::DoModal() {
    if (m_pages.empty()) return IDCANCEL;
    DialogWindow window(
        m_caption, m_parent,
        [&] {
            if (Apply()) window.End(IDOK);
        },
        [&] { window.End(IDCANCEL); });
    // Declared after the window, so it runs before the window destroys the widgets. The null
    // m_tabs then makes the tab handler ignore changes signalled during that destruction.
    const QScopeGuard forget([this] {
        for (CPropertyPage* page : m_pages) page->ForgetControls();
        m_tabs = nullptr;
    });
    window.SetContent(CreateTabs());

    std::vector<QWidget*> further;
    if (m_hasApplyButton) {
        auto* apply = new QPushButton("应用");
        apply->setObjectName(ControlName(IDC_SHEET_APPLY));
        apply->setAutoDefault(false);
        QObject::connect(apply, &QPushButton::clicked, [this] { Apply(); });
        further.push_back(apply);
    }
    window.AddButtonRow(further);

    Activate(std::clamp(m_active, 0, GetPageCount() - 1));
    return window.RunModal();
}

QWidget* CPropertySheet::CreateTabs() {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(ControlName(IDC_SHEET_TABS));
    m_tabs->setUsesScrollButtons(false);
    for (CPropertyPage* page : m_pages) {
        // The controls are new at each DoModal, so OnInitDialog has to run again.
        page->m_shown = false;
        auto* tab = new QWidget;
        auto* column = new QVBoxLayout(tab);
        column->addWidget(page->CreateControls());
        column->addStretch(1);  // a short page stays at the top of a sheet that another page makes tall
        m_tabs->addTab(tab, ToQt(page->m_title));
    }
    // Connected after the tabs are added, since adding the first one already changes the current
    // index.
    QObject::connect(m_tabs, &QTabWidget::currentChanged, [this](int index) {
        if (m_tabs) OnTabChosen(index);
    });
    return m_tabs;
}

void CPropertySheet::OnTabChosen(int index) {
    if (index == m_active) return;
    // This signals again with m_active, which the test above ends at once.
    m_tabs->setCurrentIndex(m_active);  // the page that is left may refuse, and must be seen when it does
    if (m_pages[m_active]->OnKillActive()) Activate(index);
}

void CPropertySheet::Activate(int index) {
    // Set before the tab widget moves, so that the signal it sends finds nothing to do.
    m_active = index;
    m_tabs->setCurrentIndex(index);
    CPropertyPage& page = *m_pages[index];
    if (!std::exchange(page.m_shown, true)) page.OnInitDialog();
    page.OnSetActive();
}

// Stops at the first page that refuses and shows it; the pages before it have already applied.
bool CPropertySheet::Apply() {
    if (!m_pages[m_active]->OnKillActive()) return false;
    for (int index = 0; index < GetPageCount(); ++index) {
        if (!m_pages[index]->m_shown || m_pages[index]->OnApply()) continue;
        if (index != m_active) Activate(index);
        return false;
    }
    return true;
}

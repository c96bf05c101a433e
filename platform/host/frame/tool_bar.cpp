/*
 * Wraps a Qt tool bar whose buttons come from a resource, and keeps its side and visibility in the
 * profile. `Create` has to succeed first; until then the other methods find no bar and do nothing.
 * The bar's object name, set from the resource id, ties it to its saved state.
 */
#include "platform/host/frame/tool_bar.h"

#include <QMainWindow>
#include <QToolBar>

#include "platform/foundation/profile.h"
#include "platform/host/frame/main_frame.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/qt_conversions.h"

namespace {

// The cast holds because `Create` makes the bar a child of the main window.
QMainWindow& WindowOf(const QToolBar& bar) { return *static_cast<QMainWindow*>(bar.parentWidget()); }

// For resource 128 and `Side` the key is `Bar128Side`, so changing the object name would lose the
// saved state.
CString Key(const QToolBar& bar, const char* what) { return bar.objectName().toStdString() + what; }

}  // namespace

CKWToolBar::CKWToolBar() = default;

CKWToolBar::~CKWToolBar() = default;

bool CKWToolBar::Create(CKWMainFrame& frame, int resourceId, const CString& caption) {
    const std::vector<int>* commands = FindToolBar(resourceId);
    if (!commands) return false;
    m_bar = std::make_unique<QToolBar>(ToQt(caption), &frame.GetWindow());
    m_bar->setObjectName(QString("Bar%1").arg(resourceId));
    m_bar->setFloatable(false);
    AddToolButtons(*m_bar, *commands);
    frame.GetWindow().addToolBar(m_bar.get());
    return true;
}

void CKWToolBar::DockLeftOf(const CKWToolBar& other) {
    // Qt inserts the second bar in front of the first one, in the first one's area.
    if (m_bar && other.m_bar) WindowOf(*m_bar).insertToolBar(other.m_bar.get(), m_bar.get());
}

void CKWToolBar::Show(bool show) {
    if (m_bar) m_bar->setVisible(show);
}

// Asks whether the bar would show if its window did, so a hidden main window does not make it
// count as switched off.
bool CKWToolBar::IsShown() const { return m_bar && m_bar->isVisibleTo(m_bar->parentWidget()); }

void CKWToolBar::LoadState(const CString& section) {
    if (!m_bar) return;
    const std::optional<int> saved = ParseInt(GetProfileString(section, Key(*m_bar, "Side")));
    QMainWindow& window = WindowOf(*m_bar);
    for (const auto side : {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea, Qt::BottomToolBarArea}) {
        // A saved number that is none of the four sides moves nothing. A bar already on its side
        // is left alone, since adding it again would put it behind the others there.
        if (saved == side && side != window.toolBarArea(m_bar.get())) window.addToolBar(side, m_bar.get());
    }
    // Anything but "0" shows the bar, including a missing entry on the first run.
    Show(GetProfileString(section, Key(*m_bar, "Shown")) != "0");
}

void CKWToolBar::SaveState(const CString& section) const {
    if (!m_bar) return;
    WriteProfileString(section, Key(*m_bar, "Side"), std::to_string(WindowOf(*m_bar).toolBarArea(m_bar.get())));
    WriteProfileString(section, Key(*m_bar, "Shown"), IsShown() ? "1" : "0");
}

/*
 * Shows views as tabs, each in a window that m_windows owns together with its view. The order of
 * m_windows is the order of use, with the front view last; Add, Remove and BringToFront maintain
 * it. While they work, m_rearranging keeps Qt's activation signals from being reported as the
 * user's choice. A choice by the user goes to the callback alone and does not reorder m_windows
 * until BringToFront is called.
 */
#include "platform/host/frame/document_area.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTabBar>

#include "platform/host/frame/commands.h"
#include "platform/widgets/qt_conversions.h"

class CKWDocumentArea::ChildWindow : public QMdiSubWindow {
public:
    explicit ChildWindow(std::unique_ptr<CKWView> shown) : view(std::move(shown)) {}

    const std::unique_ptr<CKWView> view;

protected:
    /// Closing may ask to save and may destroy the document, so it takes the way of every other command.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        // Activated before the command is posted, so that the command finds this view as the
        // active one even if another tab was in front.
        mdiArea()->setActiveSubWindow(this);
        PostCommand(ID_WINDOW_CLOSE);
    }
};

CKWDocumentArea::CKWDocumentArea(QWidget* parent, std::function<void(CKWView&)> onChosen,
                                 std::function<void(KWPoint)> onCursorMoved)
    : m_area(new QMdiArea(parent)), m_onCursorMoved(std::move(onCursorMoved)) {
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setDocumentMode(true);
    m_area->setTabsClosable(true);
    m_area->setBackground(QColor(206, 212, 219));
    // The tab bar exists only once the tabbed view mode is set, so this cannot move above
    // setViewMode.
    m_area->findChild<QTabBar*>()->setExpanding(false);
    // The signal also comes, with no window, whenever the main window loses the focus.
    QObject::connect(m_area, &QMdiArea::subWindowActivated,
                     [this, notify = std::move(onChosen)](QMdiSubWindow* window) {
                         // The cast holds because Add puts nothing but ChildWindow objects into
                         // the area.
                         if (window && !m_rearranging) notify(*static_cast<ChildWindow*>(window)->view);
                     });
}

// The lambda holds `this` and is tied to no receiver that would end the connection. Cutting it
// here keeps activations caused by destroying the windows from reaching a dying object.
CKWDocumentArea::~CKWDocumentArea() { QObject::disconnect(m_area, &QMdiArea::subWindowActivated, nullptr, nullptr); }

QWidget* CKWDocumentArea::GetWindow() const { return m_area; }

CKWView& CKWDocumentArea::Add(std::unique_ptr<CKWView> view, const QIcon& icon) {
    const QScopedValueRollback rearranging(m_rearranging, true);
    ChildWindow& window = *m_windows.emplace_back(std::make_unique<ChildWindow>(std::move(view)));
    window.setWidget(window.view->CreateWindow(m_onCursorMoved));
    window.setWindowIcon(icon);
    m_area->addSubWindow(&window);
    UpdateTitles();
    window.showMaximized();
    return *window.view;
}

void CKWDocumentArea::Remove(CKWView& view) {
    const QScopedValueRollback rearranging(m_rearranging, true);
    ChildWindow& window = WindowOf(view);
    // Read before the window leaves the area, so that the next front window can take over the
    // maximized state.
    const bool maximized = window.isMaximized();
    m_area->removeSubWindow(&window);
    // This destroys the window and the view in it, so `view` must not be used from here on.
    std::erase_if(m_windows, [&](const auto& other) { return other.get() == &window; });
    if (maximized && GetFrontView()) WindowOf(*GetFrontView()).showMaximized();
}

void CKWDocumentArea::BringToFront(CKWView& view) {
    const QScopedValueRollback rearranging(m_rearranging, true);
    m_area->setActiveSubWindow(&WindowOf(view));
    // Windows of other views come first and keep their order: with A, B, C, bringing A to the
    // front gives B, C, A.
    std::ranges::stable_partition(m_windows, [&](const auto& window) { return window->view.get() != &view; });
}

CKWView* CKWDocumentArea::GetFrontView() const { return m_windows.empty() ? nullptr : m_windows.back()->view.get(); }

void CKWDocumentArea::UpdateTitles() {
    for (const auto& window : m_windows) {
        const CKWDoc& document = *window->view->GetDocument();
        const std::vector<CKWView*> views = CKWView::GetViews(document);
        CString title = document.GetTitle();
        // A document with two views gets ":1" and ":2", and one with a single view no number.
        // Adding or removing a view can thus change the titles of others.
        if (views.size() > 1) title += Format(":%d", std::ranges::find(views, window->view.get()) - views.begin() + 1);
        window->setWindowTitle(ToQt(document.IsModified() ? title + " *" : title));
    }
}

void CKWDocumentArea::Cascade() { m_area->cascadeSubWindows(); }

void CKWDocumentArea::Tile() { m_area->tileSubWindows(); }

void CKWDocumentArea::ArrangeIcons() {
    int left = 0;
    for (const auto& window : m_windows) {
        // Minimized windows stand side by side along the bottom edge: widths of 200 and 150 put
        // the third at 350.
        if (!window->isMinimized()) continue;
        window->move(left, m_area->viewport()->height() - window->height());
        left += window->width();
    }
}

// The view must be one that Add has taken and Remove has not destroyed, since the search result is
// dereferenced directly.
CKWDocumentArea::ChildWindow& CKWDocumentArea::WindowOf(const CKWView& view) const {
    return **std::ranges::find(m_windows, &view, [](const auto& window) { return window->view.get(); });
}

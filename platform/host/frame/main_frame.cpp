/*
 * Assembles the main window, tracks the active view and routes commands. Each change of view
 * passes through SetActiveView, which deactivates the old document, points the trees at the new
 * one and activates it. Commands run one at a time in ChooseCommand; those that arrive meanwhile
 * are queued and posted afterwards. Whenever the event loop is about to wait, UpdateState compares
 * menus, bars, titles and the busy display with the program's state, so other code need not
 * announce its changes.
 */
#include "platform/host/frame/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/foundation/message.h"
#include "platform/foundation/profile.h"
#include "platform/host/frame/background_work.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/document_area.h"
#include "platform/host/frame/host_resources.h"
#include "platform/host/frame/object_tree.h"
#include "platform/host/frame/recent_files.h"
#include "platform/host/frame/tool_bar.h"
#include "platform/host/frame/workspace_bar.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

namespace {

constexpr const char* kProfileSection = "MainWindow";
// Holds until Show restores a saved geometry, and is cut down to the screen: with 1024 x 768
// available, the window starts at that size.
constexpr QSize kFirstSize(1280, 820);
constexpr int kWorkspaceWidth = 330;

/// The commands that may run beside background work: they leave the documents alone, or wait for the work themselves.
constexpr int kCommandsWhileBusy[] = {
    ID_VIEW_ZOOM_IN,       ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_EXTENTS, ID_VIEW_ZOOM_PREVIOUS, ID_VIEW_ZOOM_LIMITS,
    ID_VIEW_ZOOM_SELECTED, ID_VIEW_REDRAW,   ID_FILE_CLOSE,        ID_WINDOW_CLOSE,       ID_APP_EXIT,
};

class MainWindow : public QMainWindow {
public:
    MainWindow() {
        setWindowIcon(LoadIcon(IDI_PROGRAM));
        setAttribute(Qt::WA_AlwaysShowToolTips);  // also while a modeless dialog has the focus
        setIconSize({20, 20});
        // Gives the corner to the left side, so the workspace reaches down to the status bar and
        // the command window starts to the right of it.
        setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
        resize(kFirstSize.boundedTo(screen()->availableSize()));
        // A window that is shown without an OpenGL widget is destroyed and made anew when it gets its first.
        (new QOpenGLWidget(this))->hide();
    }

    QDockWidget* Dock(const char* name, const char* title, QWidget* content, Qt::DockWidgetArea side) {
        auto* dock = new QDockWidget(title, this);
        // saveState and restoreState recognise a dock by its object name; a changed name would
        // lose the place stored for it.
        dock->setObjectName(name);
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
        dock->setWidget(content);
        addDockWidget(side, dock);
        return dock;
    }

protected:
    // The window never closes by itself. The event is refused and the exit command posted, so the
    // handler of that command can still ask about unsaved documents and leave everything open.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        PostCommand(ID_APP_EXIT);
    }
};

// The three widgets are created by the initialisers below, before the constructor's body runs, and
// then belong to the bar, which deletes them.
struct StatusBar {
    explicit StatusBar(QStatusBar& bar) {
        // An empty range makes Qt show a moving bar without a percentage, since the length of the
        // work is not known here.
        progress->setRange(0, 0);
        progress->setFixedSize(140, bar.fontMetrics().height() - 4);
        // Room for a long negative pair, so that the field does not change its width with each
        // move of the cursor.
        coordinates->setMinimumWidth(bar.fontMetrics().horizontalAdvance("X: -0000.0000   Y: -0000.0000"));
        activity->setIndent(4);
        bar.addWidget(activity);
        bar.addWidget(progress);
        bar.addPermanentWidget(coordinates);
    }

    void ShowPoint(KWPoint point) const { coordinates->setText(ToQt(Format("X: %.4f   Y: %.4f", point.x, point.y))); }

    QLabel* activity = new QLabel;
    QProgressBar* progress = new QProgressBar;
    QLabel* coordinates = new QLabel;
};

// The profile holds text, so Qt's binary state is kept as hex digits: the bytes 1 and 255 become
// "01ff".
QByteArray LoadBytes(const char* key) { return QByteArray::fromHex(GetProfileString(kProfileSection, key).c_str()); }

void SaveBytes(const char* key, const QByteArray& bytes) {
    WriteProfileString(kProfileSection, key, bytes.toHex().toStdString());
}

}  // namespace

// Everything the window is made of, built in the order of declaration. `window` comes first
// because the others take it as parent, and the docks come after the contents they wrap. The
// callbacks use the frame's `m_parts` and `m_activeView`, which are set only once this object is
// complete, so none may run during its construction.
struct CKWMainFrame::Parts {
    explicit Parts(CKWMainFrame& frame)
        : commandView(
              &window,
              [&frame](const CString& line) {
                  if (frame.m_activeView) frame.m_activeView->OnInput(line);
              },
              [&frame] {
                  if (frame.m_activeView) frame.m_activeView->OnEscape();
              }),
          documents(
              &window, [&frame](CKWView& view) { frame.ActivateView(view); },
              [this](KWPoint point) { status.ShowPoint(point); }) {}

    MainWindow window;
    StatusBar status{*window.statusBar()};
    CWorkspaceBar workspace{&window};
    CKWObjectTree drawingTree{CKWObjectTree::Content::kDrawing};
    CKWObjectTree femTree{CKWObjectTree::Content::kFiniteElements};
    CKWCmdView commandView;
    CKWDocumentArea documents;
    QDockWidget* workspaceDock = window.Dock("Workspace", "工程窗口", workspace.GetTabWindow(), Qt::LeftDockWidgetArea);
    QDockWidget* commandDock =
        window.Dock("CommandLine", "命令窗口", commandView.GetWindow(), Qt::BottomDockWidgetArea);
    CKWToolBar fileBar;
    CKWToolBar viewBar;
};

const CRuntimeClass CKWMainFrame::kClass = CRuntimeClass::Of<CKWMainFrame, CObject>("CKWMainFrame");

CKWMainFrame::CKWMainFrame(CCmdTarget& application)
    : m_application(application), m_parts(std::make_unique<Parts>(*this)) {
    Parts& parts = *m_parts;
    parts.window.setCentralWidget(parts.documents.GetWindow());
    parts.window.resizeDocks({parts.workspaceDock}, {kWorkspaceWidth}, Qt::Horizontal);
    parts.fileBar.Create(*this, IDR_FILE_TOOLBAR, "文件");
    parts.viewBar.Create(*this, IDR_VIEW_TOOLBAR, "查看");
    parts.drawingTree.Create(parts.workspace.GetTabWindow());
    parts.femTree.Create(parts.workspace.GetTabWindow());
    parts.workspace.AddTab(parts.drawingTree, "图形", CWorkspaceBar::TabImage::kDrawing);
    parts.workspace.AddTab(parts.femTree, "有限元", CWorkspaceBar::TabImage::kMesh);

    MapWindowCommands();
    UpdateMenu();
    // aboutToBlock comes each time the event loop has nothing left to do. Naming the window as
    // context ends the connection when the window is destroyed.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &parts.window,
                     [this] { UpdateState(); });
}

// Deactivation needs the trees and the workspace, so it must happen here, while `m_parts` still
// exists.
CKWMainFrame::~CKWMainFrame() { SetActiveView(nullptr); }

void CKWMainFrame::MapWindowCommands() {
    Parts& parts = *m_parts;
    const std::pair<int, QWidget*> bars[] = {{ID_VIEW_WORKSPACE, parts.workspaceDock},
                                             {ID_VIEW_COMMAND_LINE, parts.commandDock},
                                             {ID_VIEW_STATUS_BAR, parts.window.statusBar()}};
    for (const auto& entry : bars) {
        QWidget* const bar = entry.second;
        // isVisibleTo tells whether the bar would show if the main window did, so the answer is
        // also right while the window is hidden. `bar` is captured by value because it ends with
        // each turn of the loop.
        MapToggle(
            entry.first, [bar] { return bar->isVisibleTo(bar->parentWidget()); },
            [bar](bool on) { bar->setVisible(on); });
    }
    // Both bars go on and off together, so the state of one stands for the two.
    MapToggle(
        ID_VIEW_TOOLBAR, [&] { return parts.fileBar.IsShown(); },
        [&](bool on) {
            for (CKWToolBar* bar : {&parts.fileBar, &parts.viewBar}) bar->Show(on);
        });
    // Changes only the full-screen flag, so a maximised window is maximised again afterwards.
    MapToggle(
        ID_VIEW_FULL_SCREEN, [&] { return parts.window.isFullScreen(); },
        [&](bool on) { parts.window.setWindowState(parts.window.windowState().setFlag(Qt::WindowFullScreen, on)); });

    MapCommand(ID_WINDOW_CASCADE, [&] { parts.documents.Cascade(); });
    MapCommand(ID_WINDOW_TILE, [&] { parts.documents.Tile(); });
    MapCommand(ID_WINDOW_ARRANGE, [&] { parts.documents.ArrangeIcons(); });
}

// Keeps no flag of its own: the state is asked of the widget each time, so the check mark stays
// right when the user closes a dock by its own button.
void CKWMainFrame::MapToggle(int id, std::function<bool()> isOn, std::function<void(bool)> turn) {
    MapCommand(id, [=] { turn(!isOn()); });
    MapUpdate(id, [=](CCmdUI& ui) { ui.SetCheck(isOn()); });
}

QMainWindow& CKWMainFrame::GetWindow() const { return m_parts->window; }

CKWCmdView& CKWMainFrame::GetCommandView() const { return m_parts->commandView; }

CKWDoc* CKWMainFrame::GetActiveDocument() const { return m_activeView ? m_activeView->GetDocument() : nullptr; }

void CKWMainFrame::AddView(std::unique_ptr<CKWView> view, const QIcon& icon) {
    ActivateView(m_parts->documents.Add(std::move(view), icon));
}

void CKWMainFrame::RemoveView(CKWView& view) {
    // The view must be deactivated while it is still alive, since SetActiveView calls
    // CancelActions on it. If another view was active, it stays so and gets the focus back;
    // otherwise the front one takes over, if there is one.
    if (m_activeView == &view) SetActiveView(nullptr);
    m_parts->documents.Remove(view);
    if (CKWView* next = m_activeView ? m_activeView : m_parts->documents.GetFrontView()) ActivateView(*next);
}

void CKWMainFrame::ActivateView(CKWView& view) {
    m_parts->documents.BringToFront(view);
    view.GetWindow()->setFocus();
    SetActiveView(&view);
}

// Moves the activity from one view to another, where null means none. Two views of one document
// still cause OnDeactivate and OnActivate, but its module bars stay, as they are switched only
// when the document changes.
void CKWMainFrame::SetActiveView(CKWView* view) {
    if (view == m_activeView) return;
    CKWDoc* const before = GetActiveDocument();
    CKWDoc* const after = view ? view->GetDocument() : nullptr;
    if (before) {
        m_activeView->CancelActions();
        before->OnDeactivate(&m_parts->workspace);
        if (before != after) before->ShowModuleControlBars(false, this);
    }

    // Only now may the pointer change: the steps above reach the old view through it.
    m_activeView = view;
    g_SetActiveDocument(after);
    m_parts->drawingTree.SetDocument(after);
    m_parts->femTree.SetDocument(after);
    m_parts->status.coordinates->clear();

    if (after) {
        after->OnActivate(&m_parts->workspace, view);
        if (before != after) after->ShowModuleControlBars(true, this);
    }
    // All documents share one menu, so going from one document to another needs no rebuilding;
    // only the first to open and the last to close do.
    if (!before || !after) UpdateMenu();
}

void CKWMainFrame::UpdateMenu() {
    QMenuBar& menuBar = *m_parts->window.menuBar();
    // Clearing the bar does not delete the popup menus, so they are deleted first. The loop runs
    // over a copy of the list, which stays whole while each menu takes its action away.
    for (const QAction* popup : menuBar.actions()) delete popup->menu();
    menuBar.clear();
    const std::vector<MenuItem>* menu = m_activeView ? FindMenu(m_documentMenuId) : nullptr;
    // Kept together with the menu, so that a position in the menu leads to the file that was
    // listed there even if the stored list has changed since.
    m_recentFiles = ::GetRecentFiles();
    AddMenuItems(menuBar, WithRecentFiles(menu ? *menu : *FindMenu(IDR_FRAME_MENU), m_recentFiles));
}

void CKWMainFrame::Show() {
    m_parts->window.restoreGeometry(LoadBytes("Geometry"));
    m_parts->window.restoreState(LoadBytes("Bars"));
    // Brings titles and buttons up to date before the window is first seen.
    UpdateState();
    m_parts->window.show();
}

void CKWMainFrame::Hide() {
    // An unattended run leaves the user's stored layout untouched.
    if (!UnattendedMode::Current()) {
        SaveBytes("Geometry", m_parts->window.saveGeometry());
        SaveBytes("Bars", m_parts->window.saveState());
    }
    m_parts->window.hide();
}

std::vector<CCmdTarget*> CKWMainFrame::GetCommandRoute() {
    if (!m_activeView) return {this, &m_application};
    return {m_activeView, m_activeView->GetDocument(), this, &m_application};
}

// While background work runs, a command is greyed unless the frame handles it itself or it is on
// the list above: saving is disabled, tiling the windows is not.
CCmdUI CKWMainFrame::QueryCommand(int id) {
    CCmdUI ui = CCommandRouter::QueryCommand(id);
    if (GetBackgroundActivity() && !HandlesCommand(id) && std::ranges::count(kCommandsWhileBusy, id) == 0) {
        ui.Enable(false);
    }
    return ui;
}

bool CKWMainFrame::ChooseCommand(int id) {
    // A second command, say from a tool bar while the first has a dialog open, is only noted and
    // reported as taken.
    if (std::exchange(m_handlingCommand, true)) {
        m_waitingCommands.push_back(id);
        return true;
    }
    bool chosen = true;
    try {
        chosen = CCommandRouter::ChooseCommand(id);
    } catch (const std::exception& error) {
        // The flag is still set here, so commands that arrive while the message is open wait as
        // well. After an error the result remains true: the command did find a handler.
        AfxMessageBox(error.what(), Severity::kError);
    }
    m_handlingCommand = false;
    // The queue is emptied before anything is posted, and the flag is already down, so each
    // waiting command comes back through here as a fresh one, in its old order.
    for (const int waiting : std::exchange(m_waitingCommands, {})) PostCommand(waiting);
    UpdateState();
    return chosen;
}

void CKWMainFrame::UpdateState() {
    // Nothing here may cause an event unless something has changed, or the program would never come to rest.
    QMainWindow& window = m_parts->window;
    UpdateCommandEntries(*window.menuBar());
    // Takes in bars that modules have added to the window, not just the two of the frame.
    for (const QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) UpdateCommandEntries(*bar);

    m_parts->documents.UpdateTitles();
    const CKWDoc* document = GetActiveDocument();
    const QString title = document ? ToQt(document->GetTitle() + (document->IsModified() ? " *" : "")) : QString();
    if (window.windowTitle() != title) window.setWindowTitle(title);
    ShowBackgroundWork();
}

void CKWMainFrame::ShowBackgroundWork() {
    const std::optional<CString> activity = GetBackgroundActivity();
    const bool busy = activity.has_value();
    m_parts->status.activity->setText(ToQt(activity.value_or("就绪")));
    if (m_parts->status.progress->isVisibleTo(&m_parts->window) != busy) m_parts->status.progress->setVisible(busy);
    // The cursor is set only when it disagrees with the state; setting it at every rest could
    // cause the events that this function must avoid.
    if (busy != (m_parts->window.cursor().shape() == Qt::BusyCursor)) {
        m_parts->window.setCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
    }

    // Modeless dialogs and actions change documents without a command.
    if (busy && m_activeView) m_activeView->CancelActions();
    // Runs at each rest, so a dialog opened during the work is disabled too, and all are enabled
    // again once it ends.
    for (const CDialog* dialog : CDialog::GetModelessDialogs()) dialog->GetWindow()->window()->setEnabled(!busy);
}

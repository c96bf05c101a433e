#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/foundation/text.h"
#include "platform/widgets/command_map.h"

class CKWCmdView;
class CKWDoc;
class CKWView;
class QIcon;
class QMainWindow;

/// The main window: menus, tool bars, workspace, views, command line and status bar. Commands go from here to the
/// active view, its document, the frame and the application, in that order.
class CKWMainFrame : public CCmdTarget, public CCommandRouter {
public:
    DECLARE_RUNTIME_CLASS

    /// The close box posts ID_APP_EXIT to `application`, which also handles the commands about files.
    explicit CKWMainFrame(CCmdTarget& application);
    ~CKWMainFrame() override;

    QMainWindow& GetWindow() const;
    CKWCmdView& GetCommandView() const;

    /// Shows a view, which has its document, in a new window and activates it.
    void AddView(std::unique_ptr<CKWView> view, const QIcon& icon);
    /// Destroys a view, and activates the one behind it.
    void RemoveView(CKWView& view);
    void ActivateView(CKWView& view);
    /// Null while no document is open.
    CKWView* GetActiveView() const { return m_activeView; }
    CKWDoc* GetActiveDocument() const;

    /// Names the main menu of documents.
    void SetDocumentMenu(int menuId) { m_documentMenuId = menuId; }
    /// Builds the main menu afresh, with the present recent files.
    void UpdateMenu();
    /// The files that the menu lists.
    const std::vector<std::filesystem::path>& GetRecentFiles() const { return m_recentFiles; }

    /// Puts the window where the user left it last time, and shows it.
    void Show();
    /// Notes where the window is, and hides it.
    void Hide();

    std::vector<CCmdTarget*> GetCommandRoute() override;
    CCmdUI QueryCommand(int id) override;
    /// An exception that leaves the handler is shown as an error. A command that arrives while another is being
    /// handled, as it may while a dialog is open, waits for that one to end.
    bool ChooseCommand(int id) override;

private:
    struct Parts;

    void MapWindowCommands();
    void MapToggle(int id, std::function<bool()> isOn, std::function<void(bool)> turn);
    void SetActiveView(CKWView* view);
    /// Brings all that depends on the program's state up to date; called whenever the program comes to rest.
    void UpdateState();
    void ShowBackgroundWork();

    CCmdTarget& m_application;
    std::unique_ptr<Parts> m_parts;
    CKWView* m_activeView = nullptr;
    int m_documentMenuId = 0;
    std::vector<std::filesystem::path> m_recentFiles;
    bool m_handlingCommand = false;
    std::deque<int> m_waitingCommands;
};

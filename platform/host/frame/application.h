#pragma once

#include <filesystem>
#include <memory>

#include "platform/host/frame/document_manager.h"
#include "platform/host/frame/main_frame.h"
#include "platform/host/frame/output.h"
#include "platform/host/frame/working_directory.h"

/// The names of the program's plug-ins: "Name" stands for ../lib/libName.so beside the program.
struct PlugInNames {
    CString designModule;
    CString dxfExchange;
};

/// The whole host: working directory, main window, plug-ins and documents. It needs a QApplication, and leaves
/// messages to whichever sink is installed, so that a test can run it in its own process:
///
///     CKWApp app({"Sample"});
///     app.Start({});
///     app.RunCommand(ID_FILE_SAVE);
class CKWApp : public CCmdTarget {
public:
    /// A design module that cannot be loaded is reported, and leaves a host that can open nothing.
    explicit CKWApp(PlugInNames plugIns);
    ~CKWApp() override;

    /// Null without a design module.
    CKWDocManager* GetDocManager() { return m_documents.get(); }

    /// Shows the main window with `file`, which may be relative to the starting directory, or without one with a new
    /// document, and handles what that posts. False when no document came of it.
    bool Start(const std::filesystem::path& file);

    /// Runs a command as if the user chose it, then what it posts, and waits for its background work. A command that
    /// is unknown or greyed is reported as an error.
    void RunCommand(int id);

private:
    void MapFileCommands();
    void MapDocumentCommand(int id, std::function<void(CKWView&)> handler);
    void OnExit();
    void OnAbout();

    PlugInNames m_plugIns;
    PrivateWorkingDirectory m_workingDirectory;
    CKWMainFrame m_frame{*this};
    std::unique_ptr<CKWDocManager> m_documents;
    CKWPrinter m_printer;
};

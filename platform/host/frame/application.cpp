/*
 * Joins the main window, the plug-ins and the documents by mapping command ids to handlers. The
 * constructor loads the design module first; without one m_documents stays null, the file commands
 * are not mapped, and Start returns false. Commands on a document look up the active view at the
 * moment they run. Start and RunCommand finish by draining posted commands and background work, so
 * the caller sees their full effect.
 */
#include "platform/host/frame/application.h"

#include <QApplication>
#include <QThread>

#include "platform/foundation/message.h"
#include "platform/host/frame/background_work.h"
#include "platform/host/frame/commands.h"
#include "platform/host/frame/host_resources.h"
#include "platform/host/frame/view.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/resources.h"

namespace {

// Each pass can create work for the next, so the conditions are tested after it. If a posted
// command starts background work, the first pass handles the command, and the second waits for the
// work and delivers what it posted.
void HandlePostedCommands() {
    do {
        WaitForBackgroundWork();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (HasPostedCommands() || GetBackgroundActivity());
}

}  // namespace

CKWApp::CKWApp(PlugInNames plugIns) : m_plugIns(std::move(plugIns)) {
    CFileDialog::SetDefaultFolder(m_workingDirectory.GetStartDirectory());
    MapCommand(ID_APP_EXIT, &CKWApp::OnExit);
    MapCommand(ID_APP_ABOUT, &CKWApp::OnAbout);

    std::optional<DocumentType> type = LoadDesignModule(m_plugIns.designModule);
    if (!type) return;
    if (type->icon.isNull()) type->icon = LoadIcon(IDI_PROGRAM);
    QApplication::setApplicationDisplayName(QString::fromStdString("Pellun " + type->title));
    // The type is moved away here, so its icon and title have to be dealt with before this.
    m_documents = std::make_unique<CKWDocManager>(m_frame, std::move(*type));
    MapFileCommands();
}

CKWApp::~CKWApp() = default;

void CKWApp::MapFileCommands() {
    // The handlers below refer to the manager itself, so m_documents must keep this object for as
    // long as they are mapped.
    CKWDocManager& documents = *m_documents;
    MapCommand(ID_FILE_NEW, [&] { documents.New(); });
    MapCommand(ID_FILE_OPEN, [&] { documents.AskAndOpen(); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { m_printer.SetUp(); });

    MapDocumentCommand(ID_FILE_CLOSE, [&](CKWView& view) { documents.Close(*view.GetDocument()); });
    MapDocumentCommand(ID_FILE_SAVE, [&](CKWView& view) { documents.Save(*view.GetDocument()); });
    MapDocumentCommand(ID_FILE_SAVE_AS, [&](CKWView& view) { documents.SaveAs(*view.GetDocument()); });
    MapDocumentCommand(ID_WINDOW_NEW, [&](CKWView& view) { documents.AddView(*view.GetDocument()); });
    MapDocumentCommand(ID_WINDOW_CLOSE, [&](CKWView& view) { documents.CloseView(view); });
    MapDocumentCommand(ID_FILE_PRINT, [this](CKWView& view) { m_printer.Print(view); });
    MapDocumentCommand(ID_FILE_PRINT_PREVIEW, [this](CKWView& view) { m_printer.Preview(view); });
    MapDocumentCommand(ID_FILE_EXPORT_BMP, ExportBitmap);
    for (const int id : {ID_FILE_IMPORT_DXF, ID_FILE_EXPORT_DXF}) {
        MapDocumentCommand(id, [this, id](CKWView& view) {
            ExchangeDxf(m_plugIns.dxfExchange, *view.GetDocument(), id == ID_FILE_EXPORT_DXF);
        });
    }

    for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) {
        // The ids run from 57616 to 57621, so 57618 stands for index 2. An index past the end of
        // the list makes `at` throw; the update handler greys such entries.
        const std::size_t index = id - ID_FILE_MRU_FIRST;
        MapCommand(id, [this, index] { m_documents->Open(std::filesystem::path(m_frame.GetRecentFiles().at(index))); });
        MapUpdate(id, [this, index](CCmdUI& ui) { ui.Enable(index < m_frame.GetRecentFiles().size()); });
    }
}

void CKWApp::MapDocumentCommand(int id, std::function<void(CKWView&)> handler) {
    MapCommand(id, [this, run = std::move(handler)] {
        // Greying and running are separate moments, so the view is looked up again and may be
        // null.
        if (CKWView* view = m_frame.GetActiveView()) run(*view);
    });
    MapUpdate(id, [this](CCmdUI& ui) { ui.Enable(m_frame.GetActiveView() != nullptr); });
}

bool CKWApp::Start(const std::filesystem::path& file) {
    m_frame.Show();
    if (!m_documents) return false;
    // An absolute `file` replaces the starting directory when joined to it; a relative one is
    // appended.
    const CKWDoc* document =
        file.empty() ? m_documents->New() : m_documents->Open(m_workingDirectory.GetStartDirectory() / file);
    HandlePostedCommands();
    // Posted commands have run since the document was made, so the pointer is compared with null
    // but not followed.
    return document != nullptr;
}

void CKWApp::RunCommand(int id) {
    if (!m_frame.ChooseCommand(id)) AfxMessageBox(Format("命令 %d 不存在，或现在不可用。", id), Severity::kError);
    HandlePostedCommands();
}

void CKWApp::OnExit() {
    // A false from CloseAll abandons the exit and leaves the window open.
    if (m_documents && !m_documents->CloseAll()) return;
    m_frame.Hide();
    // Without a running event loop, as when a test calls RunCommand directly, there is nothing to
    // leave, and hiding the window is all that happens.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(EXIT_SUCCESS);
}

void CKWApp::OnAbout() {
    CString text = Format("Pellun %s", PELLUN_VERSION);
    if (m_documents) text += "\n\n" + m_documents->GetType().description;
    AfxMessageBox(text, Severity::kInformation);
}

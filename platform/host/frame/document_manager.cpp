/*
 * Takes documents from creation to removal. A new or opened document is made from the type's
 * runtime classes and loaded first; only on success is it adopted into the list and given a view,
 * so a failed load leaves no trace. Closing has two halves: MayClose asks and may save, Destroy
 * then removes without asking. Both ways of saving end in SaveTo, which also records the file as
 * recent.
 */
#include "platform/host/frame/document_manager.h"

#include "platform/host/frame/background_work.h"
#include "platform/host/frame/recent_files.h"
#include "platform/host/frame/view.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/message_box.h"

CKWDocManager::CKWDocManager(CKWMainFrame& frame, DocumentType type) : m_frame(frame), m_type(std::move(type)) {
    frame.SetDocumentMenu(m_type.menuId);
}

CKWDocManager::~CKWDocManager() {
    // Work in the background may still use a document, so it has to end before the first one goes.
    // Destroy takes the document off the list, which is what ends the loop.
    WaitForBackgroundWork();
    while (!m_documents.empty()) Destroy(*m_documents.back());
}

CKWDoc* CKWDocManager::New() {
    std::unique_ptr<CKWDoc> document = CreateDocument();
    if (!document->OnNewDocument()) return nullptr;
    // The count rises only after OnNewDocument has succeeded, so a failed attempt uses up no
    // number: the first document gets the name with 1, the next with 2.
    document->SetTitle(m_type.newDocumentName + std::to_string(++m_newDocumentCount));
    return &Adopt(std::move(document));
}

CKWDoc* CKWDocManager::Open(const std::filesystem::path& path) {
    if (CKWDoc* open = FindOpen(path)) {
        m_frame.ActivateView(*CKWView::GetViews(*open).front());
        return open;
    }
    std::unique_ptr<CKWDoc> document = CreateDocument();
    if (!document->OnOpenDocument(path)) return nullptr;
    CKWDoc& opened = Adopt(std::move(document));
    NoteRecent(opened.GetPathName());
    return &opened;
}

void CKWDocManager::AskAndOpen() {
    const CKWDoc* active = m_frame.GetActiveDocument();
    // The dialog starts in the folder of the active document: "/work/a.x" becomes "/work/". An
    // unsaved document has an empty path, which stays empty.
    std::filesystem::path folder = active ? active->GetPathName() : "";
    CFileDialog dialog(true, m_type.extension, folder.remove_filename(), GetFilter());
    if (dialog.DoModal() == IDOK) Open(dialog.GetPathName());
}

bool CKWDocManager::Save(CKWDoc& document) {
    return document.GetPathName().empty() ? SaveAs(document) : SaveTo(document, document.GetPathName());
}

bool CKWDocManager::SaveAs(CKWDoc& document) {
    const bool named = !document.GetPathName().empty();
    CFileDialog dialog(false, m_type.extension,
                       named ? document.GetPathName().string() : document.GetTitle() + m_type.extension, GetFilter());
    if (dialog.DoModal() != IDOK) return false;
    // Choosing the document's own file is allowed, since `other` is then the document itself. Only
    // a file held by another open document is refused, as two documents would otherwise write to
    // one path.
    if (const CKWDoc* other = FindOpen(dialog.GetPathName()); other && other != &document) {
        AfxMessageBox(Format("%s 已在另一个窗口中打开，请换一个文件名。", other->GetTitle()), Severity::kError);
        return false;
    }
    return SaveTo(document, dialog.GetPathName());
}

bool CKWDocManager::SaveTo(CKWDoc& document, const std::filesystem::path& path) {
    if (!document.OnSaveDocument(path)) return false;
    NoteRecent(document.GetPathName());
    return true;
}

void CKWDocManager::AddView(CKWDoc& document) {
    std::unique_ptr<CKWView> view = Downcast<CKWView>(m_type.viewClass->CreateObject());
    view->SetDocument(document);
    m_frame.AddView(std::move(view), m_type.icon);
}

void CKWDocManager::CloseView(CKWView& view) {
    WaitForBackgroundWork();
    // With two views or more only this one goes, and nothing is asked because the document stays.
    // The last view takes the way through Close, where Cancel leaves it in place.
    if (CKWView::GetViews(*view.GetDocument()).size() > 1) return m_frame.RemoveView(view);
    Close(*view.GetDocument());
}

bool CKWDocManager::Close(CKWDoc& document) {
    if (!MayClose(document)) return false;
    Destroy(document);
    return true;
}

bool CKWDocManager::CloseAll() {
    // All are asked first, so that Cancel at the last question finds every document still open.
    if (!std::ranges::all_of(m_documents, [this](const auto& document) { return MayClose(*document); })) return false;
    while (!m_documents.empty()) Destroy(*m_documents.back());
    return true;
}

std::unique_ptr<CKWDoc> CKWDocManager::CreateDocument() const {
    std::unique_ptr<CKWDoc> document = Downcast<CKWDoc>(m_type.docClass->CreateObject());
    document->SetCommandView(&m_frame.GetCommandView());
    return document;
}

CKWDoc& CKWDocManager::Adopt(std::unique_ptr<CKWDoc> document) {
    CKWDoc& adopted = *m_documents.emplace_back(std::move(document));
    AddView(adopted);
    return adopted;
}

// Compares the files themselves, not their spelling, so a relative and an absolute path to one
// file match. The error code keeps `equivalent` from throwing; for an unsaved document or a
// missing file it yields false and the search goes on.
CKWDoc* CKWDocManager::FindOpen(const std::filesystem::path& path) const {
    std::error_code notThere;
    for (const auto& document : m_documents) {
        if (std::filesystem::equivalent(document->GetPathName(), path, notThere)) return document.get();
    }
    return nullptr;
}

CString CKWDocManager::GetFilter() const {
    return Format("%s|*%s|所有文件|*.*||", m_type.filterName, m_type.extension);
}

bool CKWDocManager::MayClose(CKWDoc& document) {
    WaitForBackgroundWork();
    if (!document.IsModified()) return true;
    if (m_frame.GetActiveDocument() != &document) m_frame.ActivateView(*CKWView::GetViews(document).front());
    const Answer answer = AskToSave(document.GetTitle());
    // Cancel gives false, and so does Yes when the save fails or its file dialog is cancelled, so
    // changes are dropped only after an explicit No.
    return answer == Answer::kNo || (answer == Answer::kYes && Save(document));
}

void CKWDocManager::Destroy(CKWDoc& document) {
    // The views must go before the document: removing the active one still calls OnDeactivate on
    // it. After the erase below, `document` refers to nothing.
    for (CKWView* view : CKWView::GetViews(document)) m_frame.RemoveView(*view);
    std::erase_if(m_documents, [&](const auto& other) { return other.get() == &document; });
}

void CKWDocManager::NoteRecent(const std::filesystem::path& path) {
    // UpdateMenu reads the recent files anew, so the path must be added first.
    AddRecentFile(path);
    m_frame.UpdateMenu();
}

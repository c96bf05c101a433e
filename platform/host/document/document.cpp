/*
 * Carries a document between memory and its file, and tells its observers of changes. Opening and
 * saving both run the virtual Serialize over an archive held in memory, and both end in
 * SetSavedAs, which makes path, title and modified flag agree. Failures in reading or writing the
 * file become a message and a false result.
 */
#include "platform/host/document/document.h"

#include <algorithm>

#include "platform/foundation/archive.h"
#include "platform/foundation/file.h"
#include "platform/foundation/message.h"

const CRuntimeClass CDocument::kClass = CRuntimeClass::Of<CDocument, CObject>("CDocument");

void CDocument::SetTitle(CString title) {
    m_title = std::move(title);
    Notify(&CDocumentObserver::OnStateChanged);
}

void CDocument::SetModifiedFlag(bool modified) {
    if (m_modified == modified) return;
    m_modified = modified;
    Notify(&CDocumentObserver::OnStateChanged);
}

bool CDocument::OnNewDocument() {
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::filesystem::path& path) {
    try {
        CArchive ar(ReadFile(path));
        Serialize(ar);
        ar.Require(ar.GetBytesLeft() == 0, "文档之后还有多余的内容");
    } catch (const CFileException& error) {
        AfxMessageBox(error.what(), Severity::kError);
        return false;
    } catch (const CArchiveException& error) {
        AfxMessageBox(Format("无法打开文档 %s。\n%s", path.string(), error.what()), Severity::kError);
        return false;
    }
    // Comes after loading, which may itself set the modified flag, as CKWDoc does when it removes
    // old objects.
    SetSavedAs(path);
    return true;
}

bool CDocument::OnSaveDocument(const std::filesystem::path& path) {
    CArchive ar;
    // The bytes are complete in memory before the file is touched.
    Serialize(ar);
    try {
        WriteFileAtomically(path, ar.GetBytes());
    } catch (const CFileException& error) {
        AfxMessageBox(Format("文档未能保存。\n%s", error.what()), Severity::kError);
        return false;
    }
    SetSavedAs(path);
    return true;
}

void CDocument::SetSavedAs(const std::filesystem::path& path) {
    m_path = std::filesystem::absolute(path);
    // Set directly, so that observers are told once, by SetTitle, when path, flag and title are
    // all new.
    m_modified = false;
    SetTitle(m_path.filename().string());
}

void CDocument::AddObserver(CDocumentObserver& observer) {
    // An observer added twice is kept once, and so hears of each event once.
    if (!IsObservedBy(&observer)) m_observers.push_back(&observer);
}

void CDocument::RemoveObserver(CDocumentObserver& observer) { std::erase(m_observers, &observer); }

// Notify walks a copy of the list and asks this before each call, so an observer that has left
// meanwhile is not called. Only the pointers are compared, never what they point to.
bool CDocument::IsObservedBy(const CDocumentObserver* observer) const {
    return std::ranges::find(m_observers, observer) != m_observers.end();
}

void CDocument::UpdateAllViews(UpdateHint hint) { Notify(&CDocumentObserver::OnUpdate, hint); }

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/host/frame/main_frame.h"
#include "platform/host/frame/plug_ins.h"

/// Owns the open documents, and takes them through new, open, save and close. Each operation that fails has told the
/// user why, and leaves the open documents as they were.
class CKWDocManager {
public:
    CKWDocManager(CKWMainFrame& frame, DocumentType type);
    /// Closes every document without asking.
    ~CKWDocManager();

    const DocumentType& GetType() const { return m_type; }

    /// Null on failure.
    CKWDoc* New();
    /// A file that is open already is brought to the front. Null on failure.
    CKWDoc* Open(const std::filesystem::path& path);
    void AskAndOpen();

    /// False when the document was not saved, by failure or by the user's choice.
    bool Save(CKWDoc& document);
    bool SaveAs(CKWDoc& document);

    void AddView(CKWDoc& document);
    /// Closing the last view closes the document.
    void CloseView(CKWView& view);

    /// They wait for background work and offer to save changes. False when the user keeps a document open.
    bool Close(CKWDoc& document);
    bool CloseAll();

private:
    std::unique_ptr<CKWDoc> CreateDocument() const;
    CKWDoc& Adopt(std::unique_ptr<CKWDoc> document);
    CKWDoc* FindOpen(const std::filesystem::path& path) const;
    CString GetFilter() const;
    bool SaveTo(CKWDoc& document, const std::filesystem::path& path);
    bool MayClose(CKWDoc& document);
    void Destroy(CKWDoc& document);
    void NoteRecent(const std::filesystem::path& path);

    CKWMainFrame& m_frame;
    DocumentType m_type;
    std::vector<std::unique_ptr<CKWDoc>> m_documents;
    int m_newDocumentCount = 0;
};

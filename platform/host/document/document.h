#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/foundation/text.h"
#include "platform/widgets/command_map.h"

class CKWDrwGeneral;

/// What `UpdateAllViews` asks for.
enum class UpdateHint {
    kRedraw = 1,
    kRegenerate = 2,  ///< settings have changed, so nothing kept from an earlier drawing is still good
};

/// A view, a tree or a frame that follows a document. It must leave with `RemoveObserver` before it is destroyed.
class CDocumentObserver {
public:
    virtual ~CDocumentObserver() = default;

    /// A change is complete and should be shown. Objects are often named after they were added, so this is
    /// the moment for a tree to catch up.
    virtual void OnUpdate(UpdateHint) {}
    /// The title, the path or the modified flag has changed.
    virtual void OnStateChanged() {}
    virtual void OnObjectAdded(CKWDrwGeneral&) {}
    /// The objects have left the drawing list and are about to be destroyed.
    virtual void OnObjectsRemoved(std::span<CKWDrwGeneral* const>) {}
    /// Objects were selected, deselected or highlighted.
    virtual void OnSelectionChanged() {}
    /// The way that results are shown has changed.
    virtual void OnPostSettingChanged() {}
};

/// Something the user works on and keeps in a file, whose bytes are those of `Serialize`. It needs no window.
class CDocument : public CCmdTarget {
public:
    DECLARE_RUNTIME_CLASS

    /// Absolute; empty until the document has been saved or opened.
    const std::filesystem::path& GetPathName() const { return m_path; }
    /// The file's name, or what `SetTitle` gave to a document that has no file.
    const CString& GetTitle() const { return m_title; }
    void SetTitle(CString title);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    /// Readies a document that has just been constructed for a user who chose New.
    virtual bool OnNewDocument();
    /// Reads the file into a document that has just been constructed. On failure it shows an error and returns false;
    /// the document may then be half read, and is only fit to be destroyed.
    virtual bool OnOpenDocument(const std::filesystem::path& path);
    /// Writes the file in one step. On failure it shows an error and returns false, and the document, its path and
    /// any earlier file stay as they were.
    virtual bool OnSaveDocument(const std::filesystem::path& path);

    void AddObserver(CDocumentObserver& observer);
    void RemoveObserver(CDocumentObserver& observer);
    /// In the order they were added. A document's views are among them.
    const std::vector<CDocumentObserver*>& GetObservers() const { return m_observers; }

    virtual void UpdateAllViews(UpdateHint hint = UpdateHint::kRedraw);

protected:
    CDocument() = default;

    /// Calls `event` on every observer. One may add or remove observers meanwhile.
    template <class... Parameters, class... Arguments>
    void Notify(void (CDocumentObserver::*event)(Parameters...), Arguments&&... arguments) {
        for (CDocumentObserver* observer : std::vector(m_observers)) {
            if (IsObservedBy(observer)) (observer->*event)(arguments...);
        }
    }

private:
    bool IsObservedBy(const CDocumentObserver* observer) const;
    void SetSavedAs(const std::filesystem::path& path);

    std::filesystem::path m_path;
    CString m_title;
    bool m_modified = false;
    std::vector<CDocumentObserver*> m_observers;
};

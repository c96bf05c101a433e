#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/widgets/dialog_result.h"

class QWidget;

/// Asks for a file to open or to save. Saving asks before it overwrites.
class CFileDialog {
public:
    /// `extension` ("dxf", ".dxf" or "*.dxf") completes a name typed without one; `filter` has the
    /// form "Dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||".
    CFileDialog(bool open, std::string extension, std::filesystem::path proposed, std::string filter);

    /// IDOK or IDCANCEL.
    int DoModal();
    /// The absolute path that was chosen.
    const std::filesystem::path& GetPathName() const { return m_path; }

    /// Where a proposed name without a folder lies; until it is set, in the working directory.
    static void SetDefaultFolder(std::filesystem::path folder);
    /// The absolute path at which a proposed name is offered.
    static std::filesystem::path Locate(const std::filesystem::path& proposed);

private:
    bool m_open;
    std::string m_extension;
    std::filesystem::path m_path;
    std::string m_filter;
};

/// Asks for a colour packed as 0x00BBGGRR; nothing when the user cancels.
std::optional<std::uint32_t> ChooseColor(std::uint32_t current, QWidget* parent = nullptr);

/// Shows the wait cursor for as long as it lives, when there is a display.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};

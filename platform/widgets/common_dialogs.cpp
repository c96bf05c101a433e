/*
 * Wraps Qt's file and colour dialogs and its wait cursor, and answers without a window when the
 * program runs unattended. DoModal has Locate turn the proposed path into a full one, then either
 * accepts it or shows the dialog and keeps the user's choice in m_path. The default folder is
 * shared by all file dialogs.
 */
#include "platform/widgets/common_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

#include "platform/widgets/dialog_window.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

namespace {

// While this is empty, Locate uses the current directory.
std::filesystem::path g_defaultFolder;

/// Qt takes the patterns from the brackets of each description.
QStringList NameFilters(const std::string& filter) {
    // Descriptions and patterns alternate: "Mesh (*.msh)|*.msh;*.dat|" becomes "Mesh (*.msh
    // *.dat)". A description without a pattern is dropped.
    const QStringList parts = ToQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1] == "*.*" ? "*" : QString(parts[i + 1]).replace(';', ' ');
        filters.append(parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ")");
    }
    return filters;
}

bool HasDisplay() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

CFileDialog::CFileDialog(bool open, std::string extension, std::filesystem::path proposed, std::string filter)
    : m_open(open), m_extension(std::move(extension)), m_path(std::move(proposed)), m_filter(std::move(filter)) {}

int CFileDialog::DoModal() {
    // Takes what follows the last dot, so "*.dat", ".dat" and "dat" all give "dat".
    const QString suffix = ToQt(m_extension).section('.', -1);
    m_path = Locate(m_path);
    if (UnattendedMode::Current()) {
        // An empty proposal leaves only the folder, which counts as cancelling.
        if (!m_path.has_filename()) return IDCANCEL;
        if (!m_path.has_extension()) m_path.replace_extension(suffix.toStdString());
        return IDOK;
    }

    QFileDialog dialog(GetDefaultParent(), m_open ? "打开" : "另存为", ToQt(m_path.parent_path()));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(m_filter));
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(ToQt(m_path.filename()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    m_path = dialog.selectedFiles().first().toStdString();
    return IDOK;
}

void CFileDialog::SetDefaultFolder(std::filesystem::path folder) { g_defaultFolder = std::move(folder); }

std::filesystem::path CFileDialog::Locate(const std::filesystem::path& proposed) {
    if (const UnattendedMode* unattended = UnattendedMode::Current()) {
        // Directories in the proposal are dropped, which keeps the file directly in the unattended
        // folder.
        return unattended->GetFolder() / proposed.filename();
    }
    const std::filesystem::path folder = g_defaultFolder.empty() ? std::filesystem::current_path() : g_defaultFolder;
    std::error_code gone;
    // With the folder /work, "sub/a.dat" becomes /work/sub/a.dat if /work/sub exists, and
    // /work/a.dat otherwise. An absolute path replaces the folder when its own directory exists.
    // The error code makes a failed lookup count as no directory instead of throwing.
    return folder /
           (std::filesystem::is_directory((folder / proposed).parent_path(), gone) ? proposed : proposed.filename());
}

std::optional<std::uint32_t> ChooseColor(std::uint32_t current, QWidget* parent) {
    if (UnattendedMode::Current()) return current;
    const QColor chosen = QColorDialog::getColor(ToQColor(current), parent ? parent : GetDefaultParent(), "颜色");
    // Qt returns an invalid colour when the dialog is cancelled.
    return chosen.isValid() ? std::optional(ToPackedColor(chosen)) : std::nullopt;
}

CWaitCursor::CWaitCursor() {
    // Qt stacks override cursors, so nested objects work as long as each set is matched by one
    // restore.
    if (HasDisplay()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (HasDisplay()) QGuiApplication::restoreOverrideCursor();
}

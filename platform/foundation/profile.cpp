#include "platform/foundation/profile.h"

#include <chrono>
#include <optional>

#include <QSettings>
#include <QTemporaryFile>

#include "platform/foundation/file.h"

namespace {

namespace fs = std::filesystem;

QSettings OpenSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Pellun", "pellun"); }

QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromStdString(Format("%s/%s", section, key)).replace('\\', '/');
}

/// The bytes of the settings as they are now; none where nothing was stored yet.
std::string StoredBytes(const fs::path& file) {
    std::error_code absent;
    return fs::exists(file, absent) ? ReadFile(file) : std::string();
}

/// Qt keeps what it has read of the settings, and reads the file again only where its size or its time of change, to
/// the millisecond, is not what it read. Settings replaced by a change of the same length within the same millisecond
/// would then be read as they were before it: their time is moved on past that of the file they replaced.
void MarkAsChanged(const fs::path& file, std::optional<fs::file_time_type> replaced) {
    using std::chrono::milliseconds;
    if (!replaced) return;
    std::error_code unknown;
    const fs::file_time_type now = fs::last_write_time(file, unknown);
    const auto later = std::chrono::floor<milliseconds>(*replaced) + milliseconds(1);
    if (!unknown && now < later) fs::last_write_time(file, later, unknown);
}

/// When the settings file was last changed; nothing where there is none.
std::optional<fs::file_time_type> ChangedAt(const fs::path& file) {
    std::error_code absent;
    const fs::file_time_type time = fs::last_write_time(file, absent);
    return absent ? std::nullopt : std::optional(time);
}

}  // namespace

CString GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) {
    const QVariant value = OpenSettings().value(KeyPath(section, key));
    return value.isValid() ? value.toString().toStdString() : CString(fallback);
}

// Qt puts the copy that it writes in place of the file even when the disk was full and the copy is cut short, and the
// next key would then be written on top of what is left. So a change is made on a copy of the file among the
// temporary ones, and that copy replaces the settings in one step only when it was written whole. Settings that
// cannot be stored need no message, but those stored before stay as they were.
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) try {
    const fs::path file = OpenSettings().fileName().toStdString();
    QTemporaryFile copy;
    const std::optional<fs::file_time_type> replaced = ChangedAt(file);
    const std::string old = StoredBytes(file);
    if (!copy.open() || copy.write(old.data(), static_cast<qint64>(old.size())) != static_cast<qint64>(old.size()) ||
        !copy.flush()) {
        return;
    }
    {
        QSettings edited(copy.fileName(), QSettings::IniFormat);
        edited.setValue(KeyPath(section, key), QString::fromStdString(CString(value)));
        edited.sync();
        if (edited.status() != QSettings::NoError) return;
    }
    std::error_code unmade;
    fs::create_directories(file.parent_path(), unmade);
    WriteFileAtomically(file, ReadFile(copy.fileName().toStdString()));
    MarkAsChanged(file, replaced);
} catch (const CFileException&) {
    // What was stored is still there.
}

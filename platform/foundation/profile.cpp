#include "platform/foundation/profile.h"

#include <QSettings>

namespace {

QSettings OpenSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Pellun", "pellun"); }

QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromStdString(Format("%s/%s", section, key)).replace('\\', '/');
}

}  // namespace

CString GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) {
    const QVariant value = OpenSettings().value(KeyPath(section, key));
    return value.isValid() ? value.toString().toStdString() : CString(fallback);
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    OpenSettings().setValue(KeyPath(section, key), QString::fromStdString(CString(value)));
}

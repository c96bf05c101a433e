#include "tests/support/stand_in_opener.h"

#include <cstdlib>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include "platform/foundation/file.h"

StandInOpener::StandInOpener(std::optional<std::string> script)
    : m_present(script.has_value()), m_path(std::getenv("PATH") ? std::getenv("PATH") : "") {
    if (m_present) {
        const std::filesystem::path opener = m_folder / "xdg-open";
        WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + (m_folder / "given").string() + "'\n(" +
                                        *script + ")\nstatus=$?\n: > '" + (m_folder / "ended").string() +
                                        "'\nexit $status\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    // Without an opener the PATH holds only the empty folder, so that the desktop's own is not found either.
    setenv("PATH", (m_present ? m_folder.Path().string() + ":" + m_path : m_folder.Path().string()).c_str(), 1);
}

StandInOpener::~StandInOpener() { setenv("PATH", m_path.c_str(), 1); }

bool StandInOpener::WaitUntilEnded() const {
    // The program starts the opener from its event loop, and holds it as a child of the application until it ends.
    QCoreApplication::processEvents();
    return QTest::qWaitFor(
        [this] {
            return (!m_present || std::filesystem::exists(m_folder / "ended")) &&
                   qApp->findChildren<QProcess*>().isEmpty();
        },
        20'000);
}

std::optional<std::filesystem::path> StandInOpener::Given() const {
    if (!std::filesystem::exists(m_folder / "given")) return std::nullopt;
    const std::string given = ReadFile(m_folder / "given");
    if (!given.starts_with("file:")) return given;
    return QUrl(QString::fromStdString(given)).toLocalFile().toStdString();
}

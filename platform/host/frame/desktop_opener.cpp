#include "platform/host/frame/desktop_opener.h"

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include "platform/foundation/message.h"
#include "platform/widgets/qt_conversions.h"

namespace {

void TellWhereItIs(const std::filesystem::path& path) {
    AfxMessageBox(Format("已生成 %s，但没有找到能打开它的程序。", path.string()), Severity::kInformation);
}

// xdg-open answers in one of two ways. On a desktop it knows it hands the file to the desktop and ends at once, with
// a failure when nothing took the file. On one it does not know it runs the program it chose in its own foreground
// and ends only when the user closes that program, with that program's status. So a status that comes within
// `answerTime` is the opener's own, and a failure then means that no program took the file; a later one is the
// status of the program that showed it, and is not ours to read. The window never waits for either.
void StartOpener(const std::filesystem::path& path, std::chrono::milliseconds answerTime) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return TellWhereItIs(path);

    // The application owns the opener until it ends. One that still runs when the program quits is let go, and runs
    // on with the program in its foreground, as a detached one would.
    auto* process = new QProcess(qApp);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] { process->setParent(nullptr); });
    process->setProgram(opener);
    process->setArguments({ToQt(path)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Apart from our terminal (setsid), the program that shows the file is out of reach of a Ctrl+C typed there.
    process->setChildProcessModifier([] { setsid(); });

    QElapsedTimer running;
    running.start();
    QObject::connect(process, &QProcess::finished, process, [=](int status, QProcess::ExitStatus exit) {
        process->deleteLater();
        const bool failed = exit != QProcess::NormalExit || status != EXIT_SUCCESS;
        if (failed && !running.hasExpired(answerTime.count())) TellWhereItIs(path);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // The others come with `finished`.
        process->deleteLater();
        TellWhereItIs(path);
    });
    process->start();
}

}  // namespace

void OpenOnDesktop(const std::filesystem::path& path, std::chrono::milliseconds answerTime) {
    QMetaObject::invokeMethod(
        qApp, [=] { StartOpener(path, answerTime); }, Qt::QueuedConnection);
}

#include "platform/host/frame/background_work.h"

#include <atomic>
#include <thread>

#include <QCoreApplication>

#include "platform/foundation/message.h"

namespace {

std::jthread g_worker;
std::atomic<bool> g_running = false;
CString g_currentActivity;

void Run(std::function<void()> work) {
    try {
        std::exchange(work, nullptr)();  // What the work holds is released before anyone learns that it is done.
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), Severity::kError);
    }
    g_running = false;
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QCoreApplication::postEvent(application, new QEvent(QEvent::User));  // Wakes the event loop.
    }
}

}  // namespace

void StartBackgroundWork(CString activity, std::function<void()> work) {
    WaitForBackgroundWork();
    g_currentActivity = std::move(activity);
    g_running = true;
    g_worker = std::jthread(Run, std::move(work));
}

std::optional<CString> GetBackgroundActivity() { return g_running ? std::optional(g_currentActivity) : std::nullopt; }

void WaitForBackgroundWork() {
    // Joining at once could deadlock: the worker may be waiting for this thread to show its message.
    while (g_running && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (g_worker.joinable()) g_worker.join();
}

#include "platform/host/frame/background_work.h"

#include <atomic>
#include <thread>

#include <QCoreApplication>

#include "platform/foundation/message.h"

namespace {

std::jthread worker;
std::atomic<bool> running = false;
CString currentActivity;

void Run(std::function<void()> work) {
    try {
        std::exchange(work, nullptr)();  // What the work holds is released before anyone learns that it is done.
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), Severity::kError);
    }
    running = false;
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QCoreApplication::postEvent(application, new QEvent(QEvent::User));  // Wakes the event loop.
    }
}

}  // namespace

void StartBackgroundWork(CString activity, std::function<void()> work) {
    WaitForBackgroundWork();
    currentActivity = std::move(activity);
    running = true;
    worker = std::jthread(Run, std::move(work));
}

std::optional<CString> GetBackgroundActivity() { return running ? std::optional(currentActivity) : std::nullopt; }

void WaitForBackgroundWork() {
    // Joining at once could deadlock: the worker may be waiting for this thread to show its message.
    while (running && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (worker.joinable()) worker.join();
}

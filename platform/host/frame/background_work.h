// Work on a document that goes on beside the window, such as writing a report.
//
// The work reads the document, and state that all documents share, without a lock. So while it runs the main window
// shows that it is busy, greys every command that does more than move the picture, and freezes modeless dialogs;
// closing a document and leaving the program wait for it. All three functions belong to the main thread.
#pragma once

#include <functional>
#include <optional>

#include "platform/foundation/text.h"

/// Runs `work` on a thread of its own, after any earlier work has ended. `activity` is what the status bar says
/// meanwhile. The work may show messages; an exception that leaves it is shown as an error.
void StartBackgroundWork(CString activity, std::function<void()> work);

/// What is being done; nothing when no work is running.
std::optional<CString> GetBackgroundActivity();

/// Returns when no work is running. Meanwhile windows repaint and the work's messages are shown, but input waits.
void WaitForBackgroundWork();

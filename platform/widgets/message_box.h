#pragma once

#include "platform/foundation/message.h"

/// The message sink of the interactive program. A message from another thread is shown by the main
/// thread's event loop, and that thread waits for the answer.
Answer ShowMessageBox(const Message& message);

/// Asks whether to save before closing: Yes, No or Cancel.
Answer AskToSave(const CString& documentTitle);

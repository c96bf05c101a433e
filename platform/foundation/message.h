// Messages and questions to the user, wherever the user is: at a window, at a console, or a test.
#pragma once

#include <functional>

#include "platform/foundation/text.h"

/// An error is something that was asked for and failed or was refused; a warning lets the work go on.
enum class Severity { kInformation, kWarning, kError };
enum class Buttons { kOk, kOkCancel, kYesNo };
enum class Answer { kOk, kCancel, kYes, kNo };

struct Message {
    CString text;
    Severity severity = Severity::kInformation;
    Buttons buttons = Buttons::kOk;

    /// The answer that lets the work go on.
    Answer Consent() const { return buttons == Buttons::kYesNo ? Answer::kYes : Answer::kOk; }
};

/// Shows the text and waits for the answer. Any thread may call it.
Answer AfxMessageBox(const CString& text, Severity severity, Buttons buttons = Buttons::kOk);

/// The same with a text from the string tables.
Answer AfxMessageBox(int stringId, Severity severity, Buttons buttons = Buttons::kOk);

/// Shows a message and answers it. It is called on the thread that has the message, possibly on two at once.
using MessageSink = std::function<Answer(const Message&)>;

/// The sink in force until another is installed: prints the message and consents.
Answer ShowOnConsole(const Message& message);

/// Sends all messages to `sink` for as long as it lives.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink sink);
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;
    ~ScopedMessageSink();

private:
    MessageSink m_previous;
};

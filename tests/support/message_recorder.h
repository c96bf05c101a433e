#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "platform/foundation/message.h"

/// Collects the messages shown while it lives, and answers questions with Yes or OK unless told to decline.
class MessageRecorder {
public:
    void Decline(bool decline = true) { m_decline = decline; }

    /// The messages since the last Take or TakeTexts.
    std::vector<Message> Take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_messages, {});
    }

    std::vector<CString> TakeTexts() {
        std::vector<CString> texts;
        for (const Message& message : Take()) texts.push_back(message.text);
        return texts;
    }

private:
    Answer Record(const Message& message) {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(message);
        if (!m_decline || message.buttons == Buttons::kOk) return message.Consent();
        return message.buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
    }

    std::mutex m_mutex;
    std::vector<Message> m_messages;
    bool m_decline = false;
    ScopedMessageSink m_sink{[this](const Message& message) { return Record(message); }};
};

/*
 * Routes every message to the one sink in force, which sits in a hook so that a thread may fetch
 * it while another replaces it. The console serves until a sink is installed.
 */
#include "platform/foundation/message.h"

#include <cstdio>

#include "platform/foundation/hook.h"
#include "platform/foundation/string_table.h"

namespace {

Hook<Answer(const Message&)> g_sink(ShowOnConsole);

}  // namespace

Answer AfxMessageBox(const CString& text, Severity severity, Buttons buttons) {
    return g_sink.Get()({text, severity, buttons});
}

Answer AfxMessageBox(int stringId, Severity severity, Buttons buttons) {
    return AfxMessageBox(LoadString(stringId), severity, buttons);
}

Answer ShowOnConsole(const Message& message) {
    // Indexed by the value of Severity, so the order must follow the enum: kWarning is 1 and picks
    // the second.
    constexpr const char* kPrefixes[] = {"信息", "警告", "错误"};
    std::FILE* const stream = message.severity == Severity::kInformation ? stdout : stderr;
    std::fprintf(stream, "%s：%s\n", kPrefixes[static_cast<int>(message.severity)], message.text.c_str());
    std::fflush(stream);
    return message.Consent();
}

ScopedMessageSink::ScopedMessageSink(MessageSink sink) : m_previous(g_sink.Replace(std::move(sink))) {}

// Nested scopes must end in reverse order, as each puts back the sink that it found.
ScopedMessageSink::~ScopedMessageSink() { g_sink.Replace(std::move(m_previous)); }

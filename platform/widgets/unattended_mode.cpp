/*
 * Sends messages to the console while the object lives and remembers whether an error was among
 * them. The one global pointer is reset by the destructor, so two objects must not overlap.
 */
#include "platform/widgets/unattended_mode.h"

namespace {

const UnattendedMode* g_current = nullptr;

}  // namespace

UnattendedMode::UnattendedMode(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_sink([this](const Message& message) {
          if (message.severity == Severity::kError) m_hasShownError = true;
          return ShowOnConsole(message);
      }) {
    g_current = this;
}

UnattendedMode::~UnattendedMode() { g_current = nullptr; }

const UnattendedMode* UnattendedMode::Current() { return g_current; }

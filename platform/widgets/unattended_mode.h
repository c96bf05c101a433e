#pragma once

#include <atomic>
#include <filesystem>

#include "platform/foundation/message.h"

/// While it lives nobody is asked anything: dialogs are confirmed with the values they show,
/// questions get Yes or OK, file dialogs take the name they propose, and messages go to the console.
class UnattendedMode {
public:
    /// `folder` is where the file dialogs look.
    explicit UnattendedMode(std::filesystem::path folder);
    ~UnattendedMode();

    /// Null while a user is there.
    static const UnattendedMode* Current();

    const std::filesystem::path& GetFolder() const { return m_folder; }
    bool HasShownError() const { return m_hasShownError; }

private:
    std::filesystem::path m_folder;
    std::atomic<bool> m_hasShownError = false;
    ScopedMessageSink m_sink;
};

// A desktop opener of the test's own, to see what the program hands to the desktop and how it takes the answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/sandbox.h"

/// While it lives this process, and those it starts, find first on the PATH an `xdg-open` that notes the file it was
/// given and then runs `script`, a line of sh. Without a script there is no `xdg-open` on the PATH at all.
class StandInOpener {
public:
    explicit StandInOpener(std::optional<std::string> script);
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;
    ~StandInOpener();

    /// Waits until the opener that the program started has ended and the program has seen it end. False when that
    /// did not happen within 20 s.
    bool WaitUntilEnded() const;
    /// The file it was given, as a path or a file URL, if it was run.
    std::optional<std::filesystem::path> Given() const;

private:
    TempDirectory m_folder;
    bool m_present;
    std::string m_path;  ///< the PATH before
};

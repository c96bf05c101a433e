// Hands a finished file to the desktop, and tells the user where the file is when no program took it.
#pragma once

#include <chrono>
#include <filesystem>

/// How long the desktop's opener has to say that it found no program; see `OpenOnDesktop`.
inline constexpr std::chrono::milliseconds kOpenerAnswerTime = std::chrono::seconds(10);

/// Starts the desktop's opener, xdg-open on the PATH, on `path`, and returns at once; any thread may call it. When
/// there is no opener, or it fails within `answerTime`, the user is told where the file is.
void OpenOnDesktop(const std::filesystem::path& path, std::chrono::milliseconds answerTime = kOpenerAnswerTime);

// Hands finished files to the desktop. Only the interactive program installs a viewer; without one nothing happens.
#pragma once

#include <filesystem>
#include <functional>

/// It is called on the thread that finished the file.
using Viewer = std::function<void(const std::filesystem::path&)>;

/// Installs `viewer`, which may be empty, and returns the one before it.
Viewer SetViewer(Viewer viewer);

void OpenInViewer(const std::filesystem::path& path);

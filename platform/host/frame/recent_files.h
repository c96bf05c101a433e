// The files last opened or saved, kept in the profile so that all instances of the program share them.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/widgets/resources.h"

/// The latest first.
std::vector<std::filesystem::path> GetRecentFiles();
/// Does nothing in unattended mode, whose files are not the user's work.
void AddRecentFile(const std::filesystem::path& path);

/// `menu` with `files` in place of its entry ID_FILE_MRU_FIRST.
std::vector<MenuItem> WithRecentFiles(const std::vector<MenuItem>& menu,
                                      const std::vector<std::filesystem::path>& files);

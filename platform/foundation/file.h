// Whole files in and out.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file could not be read or written. The text names the file and the reason, and is fit to show.
class CFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why a call of the system failed, said for a user: "磁盘已满" for ENOSPC. `error` is an errno value.
std::string DescribeFileError(int error);

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash, a kill or a full disk leaves the old one whole. The new bytes first
/// go to a copy beside it whose name fits the file system however long the file's own name is; copies that a killed
/// writer left of this file are removed first, those that a running writer still holds are not. An existing file that
/// its user may not write is not replaced: that fails as any write does, and changes nothing.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

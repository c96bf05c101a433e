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

/// Makes a write beyond the process's limit on file size fail with EFBIG, which the writers name like a full disk.
/// By default the system ends the process instead, with all unsaved work, and leaves the cut copy behind. Called
/// first thing by a program, and by the tests, so that they meet the program's own handling.
void LetWritesBeyondTheSizeLimitFail();

/// Why a call of the system failed, said for a user: "磁盘已满" for ENOSPC. `error` is an errno value.
std::string DescribeFileError(int error);

/// The bytes of a regular file, or a link to one. Anything else, such as a folder, a pipe or a device, is refused at
/// once, with its name and what it is.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash, a kill or a full disk leaves the old one whole. The new bytes first
/// go to a copy beside it whose name fits the file system however long the file's own name is; copies that a killed
/// writer left of this file are removed first, those that a running writer still holds are not. An existing file that
/// its user may not write is not replaced: that fails as any write does, and changes nothing.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

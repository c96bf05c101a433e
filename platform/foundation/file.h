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

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old one whole.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

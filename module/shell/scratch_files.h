#pragma once

#include <filesystem>
#include <vector>

/// Files that are needed for a while. They are removed with this object, however the work on them ends.
class ScratchFiles {
public:
    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    ~ScratchFiles() {
        std::error_code ignored;
        for (const std::filesystem::path& path : m_paths) std::filesystem::remove(path, ignored);
    }

    std::filesystem::path Add(std::filesystem::path path) { return m_paths.emplace_back(std::move(path)); }

private:
    std::vector<std::filesystem::path> m_paths;
};

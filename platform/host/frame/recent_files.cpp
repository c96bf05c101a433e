/*
 * Keeps a most-recent-first list of paths as numbered profile entries and splices it into a menu.
 * The list is not cached: each addition reads the profile, reorders the list and writes all the
 * slots back.
 */
#include "platform/host/frame/recent_files.h"

#include "platform/foundation/profile.h"
#include "platform/host/frame/commands.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

namespace {

constexpr const char* kSection = "RecentFiles";
constexpr int kCapacity = ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1;

// Index 0 is stored as `File1`.
CString Key(int index) { return Format("File%d", index + 1); }

}  // namespace

std::vector<std::filesystem::path> GetRecentFiles() {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < kCapacity; ++i) {
        if (const CString file = GetProfileString(kSection, Key(i)); !file.empty()) files.emplace_back(file);
    }
    return files;
}

void AddRecentFile(const std::filesystem::path& path) {
    if (UnattendedMode::Current()) return;
    std::vector<std::filesystem::path> files = GetRecentFiles();
    // Removing the path first moves a known file to the front without a duplicate. Paths are
    // compared as spelled, so two spellings of one file count as two.
    std::erase(files, path);
    files.insert(files.begin(), path);
    // Drops the oldest entry from a full list, and pads a short one with empty paths, which
    // reading skips.
    files.resize(kCapacity);
    for (int i = 0; i < kCapacity; ++i) WriteProfileString(kSection, Key(i), files[i].string());
}

std::vector<MenuItem> WithRecentFiles(const std::vector<MenuItem>& menu,
                                      const std::vector<std::filesystem::path>& files) {
    std::vector<MenuItem> result;
    for (const MenuItem& item : menu) {
        // Submenus are searched too. With no files the placeholder entry is copied like any other.
        if (item.id != ID_FILE_MRU_FIRST || files.empty()) {
            result.emplace_back(item).items = WithRecentFiles(item.items, files);
            continue;
        }
        for (int i = 0; i < std::ssize(files); ++i) {
            // In a menu label a single & marks the access key and a tab starts the shortcut
            // column, so `R&D` has to become `R&&D`.
            const QString label = ToQt(files[i]).replace('&', "&&").replace('\t', ' ');
            result.emplace_back(ID_FILE_MRU_FIRST + i, Format("&%d %s", i + 1, label.toStdString()));
        }
    }
    return result;
}

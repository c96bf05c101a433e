/*
 * Passes the path of a finished file to the installed viewer, and does nothing while the hook is
 * empty.
 */
#include "platform/foundation/viewer.h"

#include "platform/foundation/hook.h"

namespace {

Hook<void(const std::filesystem::path&)> g_viewer(nullptr);

}  // namespace

Viewer SetViewer(Viewer viewer) { return g_viewer.Replace(std::move(viewer)); }

void OpenInViewer(const std::filesystem::path& path) {
    if (const Viewer viewer = g_viewer.Get()) viewer(path);
}

#include "platform/foundation/viewer.h"

#include "platform/foundation/hook.h"

namespace {

Hook<void(const std::filesystem::path&)> viewerHook(nullptr);

}  // namespace

Viewer SetViewer(Viewer viewer) { return viewerHook.Replace(std::move(viewer)); }

void OpenInViewer(const std::filesystem::path& path) {
    if (const Viewer viewer = viewerHook.Get()) viewer(path);
}

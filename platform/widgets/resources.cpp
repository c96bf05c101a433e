/*
 * Finds menus, tool bars, buttons and pictures by id across modules. One template searches the
 * chosen table of the current module and then of each module in the chain, which CDynLinkLibrary
 * objects enter when made and leave when destroyed. The pointers found lead into the modules' own
 * maps, so they hold only as long as those entries do.
 */
#include "platform/widgets/resources.h"

#include <QIcon>
#include <QImageReader>

namespace {

const ModuleResources* g_current = nullptr;

// A local static is made on first use, so libraries that are themselves static objects can
// register in any order of initialization.
std::vector<const ModuleResources*>& Chain() {
    static std::vector<const ModuleResources*> chain;
    return chain;
}

template <class Resource>
const Resource* Find(std::map<int, Resource> ModuleResources::*table, int id) {
    if (g_current && (g_current->*table).contains(id)) return &(g_current->*table).at(id);
    for (const ModuleResources* module : Chain()) {
        if ((module->*table).contains(id)) return &(module->*table).at(id);
    }
    return nullptr;
}

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(const ModuleResources& resources) : m_resources(resources) {
    Chain().insert(Chain().begin(), &m_resources);
}

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(Chain(), &m_resources); }

const ModuleResources* AfxGetResourceHandle() { return g_current; }

void AfxSetResourceHandle(const ModuleResources* resources) { g_current = resources; }

const std::vector<MenuItem>* FindMenu(int id) { return Find(&ModuleResources::menus, id); }

const std::vector<int>* FindToolBar(int id) { return Find(&ModuleResources::toolBars, id); }

const CommandButton* FindCommandButton(int commandId) { return Find(&ModuleResources::buttons, commandId); }

QIcon LoadIcon(int id) {
    const std::string* path = Find(&ModuleResources::images, id);
    return path ? QIcon(QString::fromStdString(*path)) : QIcon();
}

QImage LoadImage(int id, double pixelRatio) {
    const std::string* path = Find(&ModuleResources::images, id);
    if (!path) return {};
    QImageReader reader(QString::fromStdString(*path));
    // The picture is rendered at the larger size instead of being stretched afterwards. An image
    // of 24 by 24 at ratio 2 gets 48 by 48 pixels and still measures 24 by 24 in the layout.
    reader.setScaledSize(reader.size() * pixelRatio);
    QImage image = reader.read();
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

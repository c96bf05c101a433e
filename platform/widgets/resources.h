#pragma once

#include <map>
#include <string>
#include <vector>

class QIcon;
class QImage;

/// The id that stands for a separator in a menu or on a tool bar.
inline constexpr int ID_SEPARATOR = 0;

/// A menu entry: `{ID_X, "text\tCtrl+X"}`, `{ID_SEPARATOR}`, or a popup `{"text", {entries}}`.
struct MenuItem {
    MenuItem(int commandId, std::string label = {}) : id(commandId), text(std::move(label)) {}
    MenuItem(std::string label, std::vector<MenuItem> entries) : text(std::move(label)), items(std::move(entries)) {}

    int id = ID_SEPARATOR;
    std::string text;
    std::vector<MenuItem> items;
};

/// What a command shows on a tool bar; menus show the same icon.
struct CommandButton {
    std::string icon;  ///< Qt resource path of an SVG file
    std::string tip;
};

/// The menus, tool bars and pictures of one module, each by its id.
struct ModuleResources {
    std::map<int, std::vector<MenuItem>> menus = {};
    std::map<int, std::vector<int>> toolBars = {};  ///< command ids in order
    std::map<int, CommandButton> buttons = {};      ///< by command id
    std::map<int, std::string> images = {};         ///< icons and sketches: Qt resource paths of SVG files
};

/// Keeps a module's resources in the process's chain of modules for as long as it lives.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(const ModuleResources& resources);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    ~CDynLinkLibrary();

private:
    const ModuleResources& m_resources;
};

/// The current module, whose resources are searched before the chain; null when there is none.
const ModuleResources* AfxGetResourceHandle();
void AfxSetResourceHandle(const ModuleResources* resources);

// Each looks in the current module, then along the chain from the newest module to the oldest, and
// gives null (a null icon or image) when no module has the id.
const std::vector<MenuItem>* FindMenu(int id);
const std::vector<int>* FindToolBar(int id);
const CommandButton* FindCommandButton(int commandId);
QIcon LoadIcon(int id);
/// An image at its own size, with `pixelRatio` device pixels to each of its pixels.
QImage LoadImage(int id, double pixelRatio);

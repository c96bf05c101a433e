/*
 * Holds the host's menus, tool bars, button pictures and icons as constant tables, and registers
 * them through one static object. Objects in a file are initialised in the order of their
 * definition, so the menus must stand before `kResources`, and that before `kLink`.
 */
#include "platform/host/frame/host_resources.h"

#include "platform/host/frame/commands.h"
#include "platform/widgets/resources.h"
#include "platform/widgets/tree_ctrl.h"

namespace {

// The letter after & is the access key, and the text after the tab is the shortcut shown beside
// the entry. The main frame also falls back on this menu when it finds none for documents, and
// passes it through WithRecentFiles before building the menu bar.
const std::vector<MenuItem> kFrameMenu = {
    {"文件(&F)",
     {
         {ID_FILE_NEW, "新建(&N)\tCtrl+N"},
         {ID_FILE_OPEN, "打开(&O)...\tCtrl+O"},
         {ID_SEPARATOR},
         {ID_FILE_MRU_FIRST, "最近文件"},
         {ID_SEPARATOR},
         {ID_APP_EXIT, "退出(&X)"},
     }},
    {"查看(&V)",
     {
         {ID_VIEW_TOOLBAR, "工具栏(&T)"},
         {ID_VIEW_WORKSPACE, "工程窗口(&W)\tAlt+0"},
         {ID_VIEW_COMMAND_LINE, "命令窗口(&C)\tAlt+1"},
         {ID_VIEW_STATUS_BAR, "状态栏(&S)"},
     }},
    {"帮助(&H)", {{ID_APP_ABOUT, "关于(&A)..."}}},
};

// The object tree opens this as its context menu; a double click there posts the second command
// directly.
const std::vector<MenuItem> kObjectMenu = {
    {"对象", {{ID_VIEW_ZOOM_SELECTED, "缩放至选定的对象(&S)"}, {ID_OBJECT_PROPERTIES, "属性(&P)..."}}},
};

// Each command in the two tool bars has its picture and tip under `buttons`, so a command added to
// a bar needs an entry there too. Paths that begin with ":/" name files in Qt's resource system.
const ModuleResources kResources = {
    .menus = {{IDR_FRAME_MENU, kFrameMenu}, {IDR_OBJECT_MENU, kObjectMenu}},
    .toolBars =
        {
            {IDR_FILE_TOOLBAR, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT}},
            {IDR_VIEW_TOOLBAR,
             {ID_VIEW_ZOOM_EXTENTS, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_WINDOW, ID_VIEW_ZOOM_PREVIOUS,
              ID_VIEW_PAN}},
        },
    .buttons =
        {
            {ID_FILE_NEW, {":/host/new.svg", "新建"}},
            {ID_FILE_OPEN, {":/host/open.svg", "打开"}},
            {ID_FILE_SAVE, {":/host/save.svg", "保存"}},
            {ID_FILE_PRINT, {":/host/print.svg", "打印"}},
            {ID_VIEW_ZOOM_EXTENTS, {":/host/zoom_extents.svg", "缩放至全图"}},
            {ID_VIEW_ZOOM_IN, {":/host/zoom_in.svg", "放大"}},
            {ID_VIEW_ZOOM_OUT, {":/host/zoom_out.svg", "缩小"}},
            {ID_VIEW_ZOOM_WINDOW, {":/host/zoom_window.svg", "窗口放大"}},
            {ID_VIEW_ZOOM_PREVIOUS, {":/host/zoom_previous.svg", "缩放至前一个视图"}},
            {ID_VIEW_PAN, {":/host/pan.svg", "移动窗口"}},
            {ID_OBJECT_PROPERTIES, {":/host/properties.svg", "属性"}},
            {ID_POST_LEGEND, {":/host/legend.svg", "显示图例窗口"}},
            {ID_POST_UNDEFORMED_MESH, {":/host/mesh.svg", "变形前网格"}},
            {ID_POST_DEFORMED_MESH, {":/host/deformed_mesh.svg", "变形后网格"}},
        },
    .images =
        {
            {IDI_PROGRAM, ":/host/program.svg"},
            {IDI_TREE_ITEM, ":/host/item.svg"},
            {IDI_TREE_FOLDER, ":/host/folder.svg"},
            {IDI_TAB_DRAWING, ":/host/drawing.svg"},
            {IDI_TAB_MESH, ":/host/mesh.svg"},
            {IDI_TAB_MODULE, ":/host/program.svg"},
        },
};

const CDynLinkLibrary kLink(kResources);

}  // namespace

// The ids of the host's own menus, tool bars and icons.
#pragma once

enum : int {
    IDR_FRAME_MENU = 128,  ///< the main menu while no document is open
    IDR_OBJECT_MENU = 129,
    IDR_FILE_TOOLBAR = 130,
    IDR_VIEW_TOOLBAR = 131,

    IDI_PROGRAM = 140,
    IDI_TAB_DRAWING = 143,
    IDI_TAB_MESH = 144,
    IDI_TAB_MODULE = 145,
};

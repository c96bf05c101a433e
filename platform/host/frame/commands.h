// The ids of the host's commands, for the menus and tool bars of modules.
#pragma once

enum : int {
    // File
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FIRST = 57616,  ///< its menu entry grows into the list of recent files
    ID_FILE_MRU_LAST = 57621,
    ID_FILE_EXPORT_BMP = 42700,
    ID_FILE_IMPORT_DXF = 42701,
    ID_FILE_EXPORT_DXF = 42702,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,

    // The picture in a view
    ID_VIEW_ZOOM_IN = 42500,
    ID_VIEW_ZOOM_OUT = 42501,
    ID_VIEW_ZOOM_WINDOW = 42502,
    ID_VIEW_ZOOM_DYNAMIC = 42503,
    ID_VIEW_ZOOM_EXTENTS = 42504,
    ID_VIEW_ZOOM_PREVIOUS = 42505,
    ID_VIEW_ZOOM_LIMITS = 42506,
    ID_VIEW_PAN = 42507,
    ID_VIEW_REDRAW = 42515,
    ID_VIEW_ZOOM = 42528,  ///< asks on the command line how to zoom; "e" shows everything
    ID_VIEW_REGENERATE = 42530,
    ID_VIEW_ZOOM_SELECTED = 42531,
    ID_OBJECT_PROPERTIES = 42800,

    // The main window
    ID_VIEW_FULL_SCREEN = 42508,
    ID_VIEW_WORKSPACE = 42509,
    ID_VIEW_COMMAND_LINE = 42510,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_WINDOW_CLOSE = 57654,

    // Entries that the host does not handle, and that are therefore greyed
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_FILE_IMPORT_DRAWING = 42703,
    ID_FILE_EXPORT_DRAWING = 42704,
    ID_POST_LEGEND = 45001,
    ID_POST_DEFORMED_MESH = 45005,
    ID_POST_UNDEFORMED_MESH = 45006,
};

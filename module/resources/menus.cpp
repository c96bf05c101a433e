/*
 * Builds the module's menus as plain data, keyed by resource id. Small functions return the
 * entries of one popup each; `MainMenu` hangs them under the captions of the menu bar, and
 * `ModelMenu` reuses the modelling entries for a context menu. `MakeMenus` gathers the results in
 * one map. An entry holds either a command id, its only link to what it does, or a caption with a
 * nested list.
 */
#include "module/resources/menus.h"

#include "module/resources/commands.h"
#include "platform/host/frame/commands.h"

namespace {

using Entries = std::vector<MenuItem>;

// clang-format off

Entries FileMenu() {
    // `&` marks the letter that picks an entry from the keyboard, and the text after `\t` is the
    // shortcut shown beside it: `保存(&S)\tCtrl+S` has the letter S and shows Ctrl+S. A nested list
    // is spelled `Entries{...}`, so that its braces are read as a list of items and not as the
    // arguments of one.
    return {
        {ID_FILE_NEW, "新建(&N)\tCtrl+N"},
        {ID_FILE_OPEN, "打开(&O)...\tCtrl+O"},
        {ID_FILE_CLOSE, "关闭(&C)"},
        {ID_FILE_SAVE, "保存(&S)\tCtrl+S"},
        {ID_FILE_SAVE_AS, "另存为(&A)..."},
        {ID_SEPARATOR},
        {"导入", Entries{
            {ID_FILE_IMPORT_DXF, "导入DXF文件..."},
            {ID_FILE_IMPORT_DRAWING, "导入OstrelKorvane图形文件..."},
        }},
        {"导出", Entries{
            {ID_FILE_EXPORT_DXF, "导出DXF文件..."},
            {ID_FILE_EXPORT_DRAWING, "导出OstrelKorvane图形文件..."},
            {ID_FILE_EXPORT_BMP, "导出BMP图像文件..."},
        }},
        {ID_SEPARATOR},
        {ID_FILE_PRINT, "打印(&P)...\tCtrl+P"},
        {ID_FILE_PRINT_PREVIEW, "打印预览(&V)"},
        {ID_FILE_PRINT_SETUP, "打印设置(&R)..."},
        {ID_SEPARATOR},
        {ID_FILE_MRU_FIRST, "最近文件"},
        {ID_SEPARATOR},
        {ID_APP_EXIT, "退出(&X)"},
    };
}

Entries EditMenu() {
    return {
        {ID_EDIT_UNDO, "撤消(&U)\tCtrl+Z"},
        {ID_EDIT_REDO, "重复(Y)\tCtrl+Y"},
        {ID_SEPARATOR},
        {ID_EDIT_CUT, "剪切(&T)\tCtrl+X"},
        {ID_EDIT_COPY, "复制(&C)\tCtrl+C"},
        {ID_EDIT_PASTE, "粘贴(&P)\tCtrl+V"},
    };
}

Entries ViewMenu() {
    return {
        {ID_VIEW_REDRAW, "全部重画(&D)"},
        {ID_VIEW_REGENERATE, "全部重新生成(&R)"},
        {ID_SEPARATOR},
        {ID_VIEW_ZOOM_IN, "放大(&I)"},
        {ID_VIEW_ZOOM_OUT, "缩小(&O)"},
        {ID_VIEW_ZOOM_WINDOW, "窗口放大(&W)"},
        {ID_VIEW_ZOOM_DYNAMIC, "动态缩放(&E)"},
        {ID_VIEW_ZOOM_EXTENTS, "缩放至全图(&X)"},
        {ID_VIEW_ZOOM_PREVIOUS, "缩放至前一个视图(&P)"},
        {ID_VIEW_ZOOM_SELECTED, "缩放至选定的对象(&S)"},
        {ID_VIEW_ZOOM_LIMITS, "原始尺寸(&G)"},
        {ID_VIEW_PAN, "移动窗口(&P)"},
        {ID_SEPARATOR},
        {ID_VIEW_FULL_SCREEN, "全屏幕(&F)"},
        {ID_SEPARATOR},
        {ID_VIEW_TOOLBAR, "工具栏(&T)"},
        {ID_VIEW_WORKSPACE, "工程窗口(&W)\tAlt+0"},
        {ID_VIEW_COMMAND_LINE, "命令窗口(&C)\tAlt+1"},
        {ID_VIEW_STATUS_BAR, "状态栏(&S)"},
    };
}

// Built twice, for the menu bar and for the context menu of the model, so a change here shows in
// both. The separator at the end matters to the second use: `ModelMenu` appends an entry after it,
// which would otherwise join the group above.
Entries ModellingMenu() {
    return {
        {ID_CODE_SELECT, "规范选择"},
        {ID_SEPARATOR},
        {ID_MENU_CONSAND_REST, "特征曲线法"},
        {ID_SEPARATOR},
        {ID_EDIT_MATERIALS, "设置断面材料"},
        {ID_SET_SECTION, "设置断面"},
        {ID_GENERATE_MESH, "网格剖分"},
        {ID_SEPARATOR},
        {ID_SURROUNDING_ROCK, "围岩信息"},
        {ID_WORK_CONDITIONS, "设置工况"},
        {ID_GROUND_SPRING, "地层弹簧"},
        {"添加荷载", Entries{
            {"围岩压力", Entries{
                {ID_ROCK_PRESSURE_DIRECT, "直接输入法"},
                {ID_ROCK_PRESSURE_COEF, "系数法"},
                {ID_ROCK_PRESSURE_PROTODYAKONOV, "普氏法"},
                {ID_ROCK_PRESSURE_TERZAGHI, "泰沙基法"},
                {ID_ROCK_PRESSURE_DEPTH, "深浅埋隧洞法"},
            }},
            {ID_SEPARATOR},
            {ID_LINING_DEAD_LOAD, "管片自重"},
            {ID_SEPARATOR},
            {ID_IN_WATER_PRESSURE, "内水压力"},
            {ID_EX_WATER_PRESSURE, "外水压力"},
            {ID_SEPARATOR},
            {ID_GROUTING_PRESSURE, "灌浆压力"},
            {ID_SEISMIC_LOAD, "地震荷载"},
            {ID_TEMPERATURE_LOAD, "温度荷载"},
        }},
        {ID_SEPARATOR},
        {ID_CONTROL_PARAMS, "计算控制参数"},
        {ID_ANALYSE, "分析求解"},
        {ID_SEPARATOR},
    };
}

// The commands here also make up the tool bar `IDR_DISPLAY_TOOLBAR`, which is listed separately in
// the module's resources. A command added here does not appear on the bar by itself.
Entries DisplayMenu() {
    return {
        {ID_OBJECT_PROPERTIES, "属性(&P)..."},
        {ID_SEPARATOR},
        {ID_SHOW_MODEL, "显示有限元计算模型"},
        {ID_SHOW_NODES, "显示结点"},
        {ID_SHOW_ELEMENTS, "显示单元"},
        {ID_SHOW_LOADS, "显示荷载"},
        {ID_SHOW_GROUND_SPRINGS, "显示地层弹簧"},
        {ID_SHOW_SECTION, "显示横断面图"},
        {ID_SEPARATOR},
        {ID_DISPLAY_SETTINGS, "显示设置"},
    };
}

// Close to the tool bar `IDR_RESULT_TOOLBAR` but not equal to it: the bar adds the normal and
// tangential reactions and `ID_REINFORCEMENT`, while `ID_REINFORCEMENT_DRAWING` is found only in
// this menu. The two lists are kept by hand.
Entries ResultMenu() {
    return {
        {ID_READ_RESULTS, "读取/刷新计算结果"},
        {ID_CLOSE_RESULT, "关闭结果显示"},
        {ID_POST_LEGEND, "显示图例窗口(&L)"},
        {ID_SEPARATOR},
        {ID_POST_UNDEFORMED_MESH, "变形前网格"},
        {ID_POST_DEFORMED_MESH, "变形后网格"},
        {ID_SHOW_DISPLACEMENT_VECTOR, "位移矢量图"},
        {ID_SEPARATOR},
        {ID_SHOW_AXIAL_FORCE, "轴力"},
        {ID_SHOW_SHEAR_FORCE, "剪力"},
        {ID_SHOW_MOMENT, "弯矩"},
        {ID_REINFORCEMENT_DRAWING, "横断面配筋图"},
        {ID_SEPARATOR},
        {ID_POST_DISPLAY_SETTINGS, "后处理显示设置(&S)..."},
        {ID_SEPARATOR},
        {ID_GENERATE_REPORT, "生成计算书"},
    };
}

Entries MainMenu() {
    return {
        {"文件(&F)", FileMenu()},
        {"编辑(&E)", EditMenu()},
        {"查看(&V)", ViewMenu()},
        {"建模向导(&M)", ModellingMenu()},
        {"显示(&S)", DisplayMenu()},
        {"计算结果(&P)", ResultMenu()},
        {"验算(&C)", Entries{{ID_JACK_CHECK, "千斤顶局部抗压验算"}}},
        {"窗口(&W)", Entries{
            {ID_WINDOW_NEW, "新建窗口(&N)"},
            {ID_WINDOW_CASCADE, "层叠(&C)"},
            {ID_WINDOW_TILE, "平铺(&T)"},
            {ID_WINDOW_ARRANGE, "排列图标(&A)"},
        }},
        {"帮助(&H)", Entries{{ID_APP_ABOUT, "关于 OstrelKorvane-Pellun工程水工隧洞设计系统(&A)..."}}},
    };
}

// clang-format on

/// A context menu is the one popup of its resource.
Entries ContextMenu(const char* caption, Entries entries) { return {MenuItem(caption, std::move(entries))}; }

// Works on its own copy of the modelling entries, so the appended entry does not reach the menu
// bar. It has to be appended before the list is moved into the popup.
Entries ModelMenu() {
    Entries entries = ModellingMenu();
    entries.emplace_back(ID_MENU_REINFORCEMENT, "配筋");
    return ContextMenu("盾构隧洞", std::move(entries));
}

// Gives each kind of object the same two entries, view first and delete second. Both ids are plain
// `int`, so swapping them compiles, and the entry labelled 查看 would then send the delete command.
Entries ItemMenu(const char* caption, int viewId, int deleteId) {
    return ContextMenu(caption, {{viewId, "查看"}, {deleteId, "删除"}});
}

}  // namespace

// Returns a newly built map on each call. It runs during the initialisation of `kResources`, while
// the module loads, so the functions above should not come to depend on globals of other files
// that are themselves set up at run time: their order is not fixed.
std::map<int, Entries> MakeMenus() {
    // The keys must be distinct, since a map keeps only one entry for a repeated id and reports
    // nothing. A workspace item names its menu by id, with 0 for none, so 0 cannot serve as a key.
    return {
        {IDR_MAIN_MENU, MainMenu()},
        {IDR_MODEL_MENU, ModelMenu()},
        {IDR_ROCK_PRESSURE_MENU, ItemMenu("围岩压力", ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE)},
        {IDR_IN_WATER_PRESSURE_MENU, ItemMenu("内水压力", ID_VIEW_IN_WATER_PRESSURE, ID_DELETE_IN_WATER_PRESSURE)},
        {IDR_EX_WATER_PRESSURE_MENU, ItemMenu("外水压力", ID_VIEW_EX_WATER_PRESSURE, ID_DELETE_EX_WATER_PRESSURE)},
        {IDR_GROUTING_PRESSURE_MENU, ItemMenu("灌浆压力", ID_VIEW_GROUTING_PRESSURE, ID_DELETE_GROUTING_PRESSURE)},
        {IDR_SEISMIC_LOAD_MENU, ItemMenu("地震荷载", ID_VIEW_SEISMIC_LOAD, ID_DELETE_SEISMIC_LOAD)},
        {IDR_LINING_DEAD_LOAD_MENU, ItemMenu("衬砌自重", ID_VIEW_LINING_DEAD_LOAD, ID_DELETE_LINING_DEAD_LOAD)},
        {IDR_TEMPERATURE_LOAD_MENU, ItemMenu("温度荷载", ID_VIEW_TEMPERATURE_LOAD, ID_DELETE_TEMPERATURE_LOAD)},
        {IDR_SECTION_MENU, ItemMenu("Section", ID_VIEW_SECTION, ID_DELETE_SECTION)},
        {IDR_GROUND_SPRING_MENU, ItemMenu("GroundSpring", ID_VIEW_GROUND_SPRING, ID_DELETE_GROUND_SPRING)},
        {IDR_WORK_CONDITION_MENU, ItemMenu("WorkCondition", ID_VIEW_WORK_CONDITION, ID_DELETE_WORK_CONDITION)},
        {IDR_CONSAND_REST_MENU, ContextMenu("特征曲线法", {{ID_CONSAND_REST, "计算"}})},
    };
}

/*
 * Holds the module's menus, tool bars, button texts and pictures in one constant table and links
 * it into the host's chain. The table is filled during static initialisation, `kChainLink` is then
 * built from it, and `GetModuleResources` hands out the same table. Its parts are tied together by
 * numeric ids alone, so an id has to be the same wherever it is used.
 */
#include "module/resources/resources.h"

#include "module/resources/commands.h"
#include "module/resources/images.h"
#include "module/resources/menus.h"
#include "platform/foundation/text.h"
#include "platform/host/frame/commands.h"

namespace {

// `name` goes without folder or extension: `legend` becomes `:/sorvik/icons/legend.svg`. Only the
// path is formed here; whether the picture exists is not checked.
CString Icon(const char* name) { return Format(":/sorvik/icons/%s.svg", name); }
CString Sketch(const char* name) { return Format(":/sorvik/sketches/%s.svg", name); }

// The parts must keep the order in which `ModuleResources` declares them, as designated
// initialisers require. Commands stand on a bar in the order listed. The bare `//` after some
// separators keeps the formatter from joining the lines, so that the groups stay visible.
const ModuleResources kResources{
    .menus = MakeMenus(),
    .toolBars{
        {IDR_RESULT_TOOLBAR,
         {ID_READ_RESULTS,
          ID_POST_LEGEND,
          ID_SEPARATOR,  //
          ID_POST_UNDEFORMED_MESH,
          ID_POST_DEFORMED_MESH,
          ID_SEPARATOR,  //
          ID_CLOSE_RESULT,
          ID_SEPARATOR,  //
          ID_SHOW_DISPLACEMENT_VECTOR,
          ID_SEPARATOR,  //
          ID_SHOW_AXIAL_FORCE,
          ID_SHOW_SHEAR_FORCE,
          ID_SHOW_MOMENT,
          ID_SEPARATOR,  //
          ID_SHOW_NORMAL_REACTION,
          ID_SHOW_TANGENTIAL_REACTION,
          ID_SEPARATOR,  //
          ID_REINFORCEMENT,
          ID_POST_DISPLAY_SETTINGS,
          ID_SEPARATOR,  //
          ID_GENERATE_REPORT}},
        {IDR_DISPLAY_TOOLBAR,
         {ID_SHOW_MODEL, ID_SHOW_NODES, ID_SHOW_ELEMENTS, ID_SHOW_LOADS, ID_SHOW_GROUND_SPRINGS, ID_SHOW_SECTION,
          ID_SEPARATOR, ID_OBJECT_PROPERTIES, ID_DISPLAY_SETTINGS}},
    },
    .buttons{
        {ID_READ_RESULTS, {Icon("read_results"), "读取/刷新计算结果"}},
        {ID_POST_LEGEND, {Icon("legend"), "显示图例窗口"}},
        {ID_POST_UNDEFORMED_MESH, {Icon("undeformed_mesh"), "变形前网格"}},
        {ID_POST_DEFORMED_MESH, {Icon("deformed_mesh"), "变形后网格"}},
        {ID_CLOSE_RESULT, {Icon("close_result"), "关闭结果显示"}},
        {ID_SHOW_DISPLACEMENT_VECTOR, {Icon("displacement"), "位移矢量图 (m)"}},
        {ID_SHOW_AXIAL_FORCE, {Icon("axial_force"), "轴力图 (kN，受压为正)"}},
        {ID_SHOW_SHEAR_FORCE, {Icon("shear_force"), "剪力图 (kN)"}},
        {ID_SHOW_MOMENT, {Icon("moment"), "弯矩图 (kN·m，内侧受拉为正)"}},
        {ID_SHOW_NORMAL_REACTION, {Icon("normal_reaction"), "法向地层抗力图"}},
        {ID_SHOW_TANGENTIAL_REACTION, {Icon("tangential_reaction"), "切向地层抗力图"}},
        {ID_REINFORCEMENT, {Icon("reinforcement"), "配筋及验算"}},
        {ID_POST_DISPLAY_SETTINGS, {Icon("post_settings"), "后处理显示设置"}},
        {ID_GENERATE_REPORT, {Icon("report"), "生成计算书"}},
        {ID_SHOW_MODEL, {Icon("show_model"), "显示有限元计算模型"}},
        {ID_SHOW_NODES, {Icon("show_nodes"), "显示结点"}},
        {ID_SHOW_ELEMENTS, {Icon("show_elements"), "显示单元"}},
        {ID_SHOW_LOADS, {Icon("show_loads"), "显示荷载"}},
        {ID_SHOW_GROUND_SPRINGS, {Icon("show_springs"), "显示地层弹簧"}},
        {ID_SHOW_SECTION, {Icon("show_section"), "显示横断面图"}},
        {ID_DISPLAY_SETTINGS, {Icon("display_settings"), "显示设置"}},
    },
    .images{
        {IDI_WORK_CONDITION, Icon("work_condition")},
        {IDI_CURRENT_WORK_CONDITION, Icon("current_work_condition")},
        {IDI_MODEL, Icon("model")},
        {IDI_WIZARD_STEP, Icon("wizard_step")},
        {IDB_JACK, Sketch("jack")},
        {IDB_REINFORCED_SECTION, Sketch("reinforced_section")},
        {IDB_SEGMENT_LAYOUT, Sketch("segment_layout")},
        {IDB_ROCK_DIRECT, Sketch("rock_direct")},
        {IDB_ROCK_COVER, Sketch("rock_cover")},
        {IDB_ROCK_COEFFICIENT, Sketch("rock_coefficient")},
        {IDB_TEMPERATURE_LOAD, Sketch("temperature_load")},
        {IDB_SEISMIC_LOAD, Sketch("seismic_load")},
        {IDB_IN_WATER, Sketch("in_water")},
        {IDB_EX_WATER, Sketch("ex_water")},
    },
};

// Used for its lifetime and not by name. It must stay below `kResources`: objects in one file are
// initialised in the order of their definitions and destroyed in reverse, so the table is complete
// before the link is made and still exists when the link goes.
const CDynLinkLibrary kChainLink(kResources);

}  // namespace

// The reference stays valid until the module's static objects are destroyed. Do not call this from
// the initialiser of a global in another file, which may run before the table is built.
const ModuleResources& GetModuleResources() { return kResources; }

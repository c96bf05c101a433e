/*
 * Fills the workspace tree with the steps of modelling. A folder is a plain tree entry without a
 * command, while a step is a CKWStepItem kept in `m_steps`, which supplies its label, its image
 * and the command to run. The order of the calls in BuildStepTree is the order in which the
 * entries are inserted.
 */
#include "module/analysis/wizard.h"

#include "module/resources/commands.h"
#include "module/resources/images.h"

int CKWStepItem::GetImageIndex() const { return Wizard::GetImageIndex(); }

int Wizard::GetImageIndex() { return GetWorkspaceImageList().Add(IDI_WIZARD_STEP); }

void Wizard::BuildStepTree(CTreeCtrl& tree, HTREEITEM root) {
    const auto folder = [&](HTREEITEM parent, const char* label) {
        return tree.InsertItem(label, GetImageIndex(), parent);
    };
    const auto step = [&](HTREEITEM parent, const char* label, int commandId) {
        m_steps.emplace_back(commandId, label).InsertInto(tree, parent);
    };

    // Drops the items of an earlier build, which would otherwise pile up in the list. As a
    // std::list, it leaves the address of an item unchanged while later steps are added.
    m_steps.clear();
    step(root, "规范选择", ID_CODE_SELECT);
    step(root, "设置断面材料", ID_EDIT_MATERIALS);
    step(root, "设置断面", ID_SET_SECTION);
    step(root, "网格剖分", ID_GENERATE_MESH);
    step(root, "围岩信息", ID_SURROUNDING_ROCK);
    step(root, "设置工况", ID_WORK_CONDITIONS);
    step(root, "地层弹簧", ID_GROUND_SPRING);

    const HTREEITEM loads = folder(root, "添加荷载");
    const HTREEITEM rock = folder(loads, "围岩压力");
    step(rock, "直接输入法", ID_ROCK_PRESSURE_DIRECT);
    step(rock, "系数法", ID_ROCK_PRESSURE_COEF);
    step(rock, "普氏法", ID_ROCK_PRESSURE_PROTODYAKONOV);
    step(rock, "泰沙基法", ID_ROCK_PRESSURE_TERZAGHI);
    step(rock, "深浅埋隧洞法", ID_ROCK_PRESSURE_DEPTH);
    step(loads, "衬砌自重", ID_LINING_DEAD_LOAD);
    step(loads, "内水压力", ID_IN_WATER_PRESSURE);
    step(loads, "外水压力", ID_EX_WATER_PRESSURE);
    step(loads, "灌浆压力", ID_GROUTING_PRESSURE);
    step(loads, "地震荷载", ID_SEISMIC_LOAD);
    step(loads, "温度荷载", ID_TEMPERATURE_LOAD);

    step(root, "求解控制参数", ID_CONTROL_PARAMS);
    step(root, "分析求解", ID_ANALYSE);
}

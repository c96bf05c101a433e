/*
 * Edits the external and the internal water pressure on a lining, each at two water levels of
 * which one takes input. The shared base class receives the load's level when the dialog is built,
 * greys the fields of the other level and turns back a click on the other radio button. The
 * derived dialogs bind their fields to a copy of the load's parameters, which Store hands back to
 * the load. The internal one also opens or closes its dynamic pressure field as the head changes.
 */
#include "module/shell/dialogs/water_pressure_dialogs.h"

#include "module/resources/images.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

WaterPressureDialog::WaterPressureDialog(std::string title, const CKWLoad& load, WaterLevel level, LevelButtons buttons,
                                         QWidget* parent)
    : LoadDialog(std::move(title), load, parent),
      m_type(load.GetLoadType()),
      m_buttons(buttons),
      m_level(level),
      m_chosenLevel(level) {}

Field WaterPressureDialog::LevelChoice() {
    return Radios(m_chosenLevel, {{m_buttons.design, "设计条件"}, {m_buttons.check, "校核条件"}})
        .Columns(2)
        .OnChange([this] {
            // The clicked button has to be read into m_chosenLevel first, since the next line
            // decides by it.
            UpdateFields({m_buttons.design, m_buttons.check});
            m_chosenLevel == WaterLevel::kDesign ? OnDesignCondition() : OnCheckCondition();
        });
}

Field WaterPressureDialog::LevelFields(WaterLevel level, Fields fields) const {
    // With a load at the design level, the design fields get enabled = true and the check fields
    // false. The level is fixed at construction, so this needs no update while the dialog is open.
    for (Field& field : fields) field.enabled = level == m_level;
    return Column(std::move(fields));
}

void WaterPressureDialog::KeepLevel(WaterLevel clicked) {
    if (clicked == m_level) return;
    const CString name = GetLoadTypeName(clicked == WaterLevel::kDesign ? m_type : GetOtherWaterLevel(m_type).value());
    AfxMessageBox(LoadString(IDS_WATER_LEVELS_EXCLUSIVE) + name + "\n" + LoadString(IDS_WATER_LEVEL_REFUSED) + name +
                      "\n" + LoadString(IDS_WATER_LEVEL_ADVICE),
                  Severity::kError);
    // The variable is set back before the buttons are, because UpdateFields with false copies it
    // to them. Without this the clicked button would stay marked while the fields of the other
    // level take the input.
    m_chosenLevel = m_level;
    UpdateFields({m_buttons.design, m_buttons.check}, false);
}

CDlgExWaterPressure::CDlgExWaterPressure(CLdExWaterPressure& load, QWidget* parent)
    : WaterPressureDialog("外水压力", load, load.GetParameters().condition, {IDC_DESIGN_LEVEL, IDC_CHECK_LEVEL},
                          parent),
      m_load(load),
      m_param(load.GetParameters()) {}

Fields CDlgExWaterPressure::DeclareFields() {
    const auto head = [](int id, const std::string& level, double& member) -> Field {
        return Millimetres(id, level + "外水水头（H<sub>e</sub>）:", member).Range(0, 99999);
    };
    const auto reduction = [](int id, const std::string& level, double& member) -> Field {
        return Number(id, level + "外水压力折减系数:", "", member).Range(0, 1);
    };
    return {Row({
        Column({
            LevelChoice(),
            LevelFields(WaterLevel::kDesign, {head(IDC_DESIGN_HEAD, "设计条件时", m_param.designHead),
                                              reduction(IDC_DESIGN_REDUCTION, "设计条件时", m_param.designReduction)}),
            LevelFields(WaterLevel::kCheck, {head(IDC_CHECK_HEAD, "校核水位时", m_param.checkHead),
                                             reduction(IDC_CHECK_REDUCTION, "校核水位时", m_param.checkReduction)}),
            Factor(IDC_FACTOR),
            Label("说明: 外水水头的计算范围\n      是从底板中心线算起."),
        }),
        Sketch(IDB_EX_WATER, "外水压力示意图"),
    })};
}

CDlgInWaterPressure::CDlgInWaterPressure(CLdInWaterPressure& load, QWidget* parent)
    : WaterPressureDialog("内水压力", load, load.GetParameters().condition, {IDC_DESIGN_LEVEL, IDC_CHECK_LEVEL},
                          parent),
      m_load(load),
      m_param(load.GetParameters()) {}

Fields CDlgInWaterPressure::DeclareFields() {
    const auto head = [this](int id, const std::string& level, double& member) -> Field {
        return Millimetres(id, level + "内水水头（H<sub>o</sub>）:", member).Range(0, 999999).OnKillFocus([this] {
            OnKillFocusHead();
        });
    };
    const auto dynamic = [](int id, const std::string& level, double& member) -> Field {
        return Number(id, level + "动水压力（ｅ<sub>sc</sub>）:", kPressureUnit, member).Range(0, 999999);
    };
    return {Row({
        Column({
            LevelChoice(),
            LevelFields(WaterLevel::kDesign, {head(IDC_DESIGN_HEAD, "设计条件时", m_param.designHead),
                                              dynamic(IDC_DESIGN_DYNAMIC, "设计水位", m_param.designDynamicPressure)}),
            LevelFields(WaterLevel::kCheck, {head(IDC_CHECK_HEAD, "校核水位时", m_param.checkHead),
                                             dynamic(IDC_CHECK_DYNAMIC, "校核水位", m_param.checkDynamicPressure)}),
            Diameter(IDC_DIAMETER, "盾构计算直径:"),
            Factor(IDC_FACTOR),
        }),
        Sketch(IDB_IN_WATER, "内水压力示意图"),
    })};
}

void CDlgInWaterPressure::OnInitDialog() {
    UpdateData(false);
    EnableDynamicPressure();
}

void CDlgInWaterPressure::OnKillFocusHead() {
    // A head that is refused leaves the dynamic pressure field as it was, because m_param then
    // need not match what is typed.
    if (UpdateData()) EnableDynamicPressure();
}

void CDlgInWaterPressure::EnableDynamicPressure() {
    // Only the field of the load's own level is switched, so the other stays grey as LevelFields
    // left it. The difference is scaled to millimetres before the comparison: a head of 5 and a
    // diameter of 4 give (5 - 4) * 1000 = 1000 to hold against g_zero.
    EnableInput(m_param.condition == WaterLevel::kDesign ? IDC_DESIGN_DYNAMIC : IDC_CHECK_DYNAMIC,
                (m_param.Head() - m_diameter) * kMmPerMetre >= g_zero);
}

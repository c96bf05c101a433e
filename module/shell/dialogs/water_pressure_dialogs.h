#pragma once

#include "module/model/loads/ex_water_pressure.h"
#include "module/model/loads/in_water_pressure.h"
#include "module/shell/dialogs/load_dialog.h"

/// A water dialog shows both levels, and takes input for the one at which its load is. Only the work condition can
/// change that level.
class WaterPressureDialog : public LoadDialog {
protected:
    /// The radio buttons of the two levels.
    struct LevelButtons {
        int design;
        int check;
    };

    WaterPressureDialog(std::string title, const CKWLoad& load, WaterLevel level, LevelButtons buttons,
                        QWidget* parent);

    Field LevelChoice();
    /// Greys the fields unless they belong to the load's level.
    Field LevelFields(WaterLevel level, Fields fields) const;

private:
    void OnDesignCondition() { KeepLevel(WaterLevel::kDesign); }
    void OnCheckCondition() { KeepLevel(WaterLevel::kCheck); }
    void KeepLevel(WaterLevel clicked);

    LoadType m_type;
    LevelButtons m_buttons;
    WaterLevel m_level;
    WaterLevel m_chosenLevel;
};

/// The head of the ground water and its reduction.
class CDlgExWaterPressure : public WaterPressureDialog {
public:
    enum : int {
        IDC_DESIGN_HEAD = 13025,
        IDC_DESIGN_REDUCTION,
        IDC_CHECK_HEAD,
        IDC_CHECK_REDUCTION,
        IDC_FACTOR,
        IDC_CHECK_LEVEL = 13061,
        IDC_DESIGN_LEVEL,
    };

    explicit CDlgExWaterPressure(CLdExWaterPressure& load, QWidget* parent = nullptr);

private:
    Fields DeclareFields() override;
    void Store() override { m_load.SetParameters(m_param); }

    CLdExWaterPressure& m_load;
    ExWaterPressureParam m_param;
};

/// The head of the water in the tunnel and, when that stands above the crown, its dynamic pressure.
class CDlgInWaterPressure : public WaterPressureDialog {
public:
    enum : int {
        IDC_CHECK_LEVEL = 13060,
        IDC_DESIGN_HEAD = 13072,
        IDC_CHECK_HEAD = 13099,
        IDC_DESIGN_LEVEL = 13146,
        IDC_DESIGN_DYNAMIC = 13268,
        IDC_CHECK_DYNAMIC,
        IDC_DIAMETER = 13278,
        IDC_FACTOR = 13363,
    };

    explicit CDlgInWaterPressure(CLdInWaterPressure& load, QWidget* parent = nullptr);

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void Store() override { m_load.SetParameters(m_param); }

    void OnKillFocusHead();
    void EnableDynamicPressure();

    CLdInWaterPressure& m_load;
    InWaterPressureParam m_param;
};

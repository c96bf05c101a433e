#pragma once

#include "module/model/loads/temperature_load.h"
#include "module/model/surrounding_rock.h"
#include "module/shell/dialogs/computed_load_dialog.h"

/// A change of temperature, and the pressure that follows. The rock's modulus and Poisson's ratio start from the
/// model's, and serve only the computation.
class CDlgTemperatureLoad : public ComputedLoadDialog {
public:
    enum : int {
        IDC_ROCK_DIFFERENCE = 13108,
        IDC_LINING_DIFFERENCE,
        IDC_DURATION,
        IDC_ROCK_MODULUS,
        IDC_ROCK_POISSON,
        IDC_EXPANSION,
        IDC_CONDUCTIVITY,
        IDC_SPECIFIC_HEAT,
        IDC_COMPUTE,
        IDC_CONCRETE_MODULUS,
        IDC_CONCRETE_POISSON,
        IDC_STRESS = 13603,
        IDC_FACTOR,
    };

    CDlgTemperatureLoad(CLdTempertureLoad& load, const RockBasicInfo& rock, QWidget* parent = nullptr);

private:
    Fields DeclareFields() override;
    bool CheckInputs() override;
    void Compute() override;
    void Store() override { m_load.SetParameters(m_param); }

    CLdTempertureLoad& m_load;
    TemperatureLoadParam m_param;
    RockBasicInfo m_rock;
    double m_innerRadius;
    double m_outerRadius;
};

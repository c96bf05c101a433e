#pragma once

#include "module/model/loads/seismic_load.h"
#include "module/model/surrounding_rock.h"
#include "module/shell/dialogs/computed_load_dialog.h"

/// The earthquake, the water in the tunnel, and the two pressures that follow. The class of the site and Poisson's
/// ratio start from the rock's, and serve only the computation.
class CDlgSeismicLoad : public ComputedLoadDialog {
public:
    enum : int {
        IDC_COMPUTE = 13000,
        IDC_ACCELERATION = 13064,
        IDC_ROCK_PRESSURE = 13066,
        IDC_SURGE_PRESSURE,
        IDC_SITE_CLASS = 13103,
        IDC_WAVE_SPEED,
        IDC_POISSON,
        IDC_WATER_HEIGHT,
        IDC_DIAMETER,
        IDC_PRESSURISED = 13137,
        IDC_FREE_SURFACE,
        IDC_FACTOR = 13601,
    };

    CDlgSeismicLoad(CLdSeismicLoad& load, const RockBasicInfo& rock, QWidget* parent = nullptr);

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    bool CheckInputs() override;
    void Compute() override;
    bool Accept() override;
    void Store() override { m_load.SetParameters(m_param); }

    void OnSiteClassChanged();
    void OnFlowStateChanged();
    bool CheckWaterHeight();
    /// Without a class of site the formulas give no load, which the user must want.
    bool ConfirmMissingSiteClass();

    CLdSeismicLoad& m_load;
    SeismicLoadParam m_param;
    RockBasicInfo m_rock;
    int m_siteIndex;
};

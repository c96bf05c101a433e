/*
 * Edits the characteristic grouting pressure of a load through its design value. With a factor of
 * 1.2, a stored 0.2 is shown as 0.24, and a typed 0.36 is stored as 0.3. The base class calls
 * `Store` on OK.
 */
#pragma once

#include "module/model/loads/grouting_pressure.h"
#include "module/shell/dialogs/load_dialog.h"

/// The pressure of the grout.
class CDlgGroutingPressure : public LoadDialog {
public:
    enum : int { IDC_PRESSURE = 13102, IDC_FACTOR = 13602 };

    explicit CDlgGroutingPressure(CLdGroutingPressure& load, QWidget* parent = nullptr)
        : LoadDialog("灌浆压力", load, parent), m_load(load), m_pressure(load.GetPressure()) {}

private:
    Fields DeclareFields() override {
        return {Number(IDC_PRESSURE, "灌浆压力设计值p:", "Mpa", m_pressure).Scale(m_factor).Range(0, 99999),
                Factor(IDC_FACTOR)};
    }
    void Store() override { m_load.SetPressure(m_pressure); }

    CLdGroutingPressure& m_load;
    double m_pressure;
};

#pragma once

#include "module/model/loads/load.h"
#include "platform/foundation/units.h"
#include "platform/widgets/dialog.h"

/// What the dialogs of the loads share. Each works on a copy of its load's record, which holds characteristic values,
/// shows design values, and gives the copy back on OK. The load must have its section.
class LoadDialog : public CDialog {
protected:
    static constexpr const char* kPressureUnit = "kN/m<sup>2</sup>";

    LoadDialog(std::string title, const CKWLoad& load, QWidget* parent);

    /// The rules beyond the ranges, once the controls are read. One that fails has told the user.
    virtual bool Accept() { return true; }
    /// Writes the copies back.
    virtual void Store() = 0;

    /// A length that is kept in metres.
    static Field Millimetres(int id, std::string label, double& metres);
    /// The calculation diameter in millimetres, and the partial factor; both are only shown.
    Field Diameter(int id, std::string label);
    Field Factor(int id);

    double m_factor;
    double m_diameter;  ///< of the centre line, in metres

private:
    void OnOK() final;
};

/*
 * Supplies the fields that the load dialogs have in common and fixes the order of steps on OK.
 */
#include "module/shell/dialogs/load_dialog.h"

#include "module/model/section.h"

LoadDialog::LoadDialog(std::string title, const CKWLoad& load, QWidget* parent)
    : CDialog(std::move(title), parent), m_factor(load.GetFactor()), m_diameter(load.GetSection()->GetCalcDiameter()) {}

// A length of 6.2 is shown as 6200, and a typed 6350 is stored as 6.35.
Field LoadDialog::Millimetres(int id, std::string label, double& metres) {
    return Number(id, std::move(label), "mm", metres).Scale(kMmPerMetre);
}

Field LoadDialog::Diameter(int id, std::string label) {
    return Millimetres(id, std::move(label), m_diameter).ReadOnly();
}

Field LoadDialog::Factor(int id) { return Number(id, "分项系数:", "", m_factor).ReadOnly(); }

void LoadDialog::OnOK() {
    // `Accept` relies on the values just read, so it runs second and is skipped when the reading
    // fails.
    if (!UpdateData() || !Accept()) return;
    Store();
    EndDialog(IDOK);
}

// The document's commands on the rock, the loads and the ground springs.

#include "module/model/loads/ground_spring.h"
#include "module/resources/commands.h"
#include "module/shell/dialogs/ground_spring_dialog.h"
#include "module/shell/dialogs/rock_pressure_dialogs.h"
#include "module/shell/dialogs/seismic_dialog.h"
#include "module/shell/dialogs/surrounding_rock_dialog.h"
#include "module/shell/dialogs/temperature_dialog.h"
#include "module/shell/dialogs/water_pressure_dialogs.h"
#include "module/shell/document.h"
#include "module/shell/load_editing.h"

namespace {

/// Adds or edits a load that acts on the whole ring.
template <class Load, class Edit>
void EditRingLoad(CQZInterPellunSTDoc& doc, LoadType type, Edit edit) {
    // The section is checked first, so its message comes before the one on the work condition, and
    // a failed check opens no dialog. EditLoad needs the section for a new load. The load is given
    // all the nodes of the document.
    if (doc.CheckSection() && doc.CheckWorkCondition()) EditLoad<Load>(doc.GetModel(), type, doc.CollectNodes(), edit);
}

/// The same with a dialog that does all there is to do. It is made of the load and `arguments`.
template <class Load, class Dialog>
void EditInDialog(CQZInterPellunSTDoc& doc, LoadType type, const auto&... arguments) {
    // Anything but IDOK counts as not confirmed, and EditLoad then neither adds nor modifies the
    // load. Capturing by reference is enough, because `edit` is called before EditRingLoad
    // returns.
    EditRingLoad<Load>(doc, type, [&](Load& load) { return Dialog(load, arguments...).DoModal() == IDOK; });
}

// Adds or edits the rock pressure by one method. The dialog class names that method in kMethod,
// which serves both as the type that EditLoad looks up and as the method written to the load.
template <class Dialog>
void EditRockPressure(CQZInterPellunSTDoc& doc) {
    EditRingLoad<CLdSRockPressure>(doc, Dialog::kMethod, [&](CLdSRockPressure& load) {
        if (Dialog(load, doc.GetModel().GetSurroundingRock()).DoModal() != IDOK) return false;
        // Set only after OK, so a cancelled dialog leaves an existing load with the method it had.
        load.SetMethod(Dialog::kMethod);
        return true;
    });
}

}  // namespace

void CQZInterPellunSTDoc::MapLoadCommands() {
    using Doc = CQZInterPellunSTDoc;
    MapCommand(ID_SURROUNDING_ROCK, &Doc::OnSurroundingRock);
    MapCommand(ID_ROCK_PRESSURE_DIRECT, &Doc::OnRockPressureDirect);
    MapCommand(ID_ROCK_PRESSURE_COEF, &Doc::OnRockPressureCoef);
    MapCommand(ID_ROCK_PRESSURE_PROTODYAKONOV, &Doc::OnRockPressureProtodyakonov);
    MapCommand(ID_ROCK_PRESSURE_TERZAGHI, &Doc::OnRockPressureTerzaghi);
    MapCommand(ID_ROCK_PRESSURE_DEPTH, &Doc::OnRockPressureDepth);
    MapCommand(ID_VIEW_ROCK_PRESSURE, &Doc::OnViewRockPressure);
    // Adding and viewing share one handler, because EditLoad itself finds out whether the load
    // exists: it edits the one it finds and otherwise makes a new one. Rock pressure needs a view
    // handler of its own, as its dialog depends on the method.
    MapCommand({ID_EX_WATER_PRESSURE, ID_VIEW_EX_WATER_PRESSURE}, &Doc::OnExWaterPressure);
    MapCommand({ID_IN_WATER_PRESSURE, ID_VIEW_IN_WATER_PRESSURE}, &Doc::OnInWaterPressure);
    MapCommand({ID_SEISMIC_LOAD, ID_VIEW_SEISMIC_LOAD}, &Doc::OnSeismicLoad);
    MapCommand({ID_TEMPERATURE_LOAD, ID_VIEW_TEMPERATURE_LOAD}, &Doc::OnTemperatureLoad);
    MapCommand({ID_GROUND_SPRING, ID_VIEW_GROUND_SPRING}, &Doc::OnGroundSpring);

    // The handler keeps its own copy of `type`, and the removal is left to the model without a
    // question to the user.
    const auto mapDelete = [this](int id, LoadType type) { MapCommand(id, [=, this] { m_pModel->RemoveLoad(type); }); };
    mapDelete(ID_DELETE_ROCK_PRESSURE, LoadType::kRockPressure);
    mapDelete(ID_DELETE_IN_WATER_PRESSURE, LoadType::kInWater);
    mapDelete(ID_DELETE_EX_WATER_PRESSURE, LoadType::kExWater);
    mapDelete(ID_DELETE_SEISMIC_LOAD, LoadType::kSeismic);
    mapDelete(ID_DELETE_TEMPERATURE_LOAD, LoadType::kTemperature);
    mapDelete(ID_DELETE_LINING_DEAD_LOAD, LoadType::kDeadLoad);
    mapDelete(ID_DELETE_GROUND_SPRING, LoadType::kGroundSpring);
}

void CQZInterPellunSTDoc::OnSurroundingRock() {
    CKWSurroundingRock& rock = m_pModel->GetSurroundingRock();
    CDlgSurroundingRock dialog(rock.GetBasicInfo());
    if (dialog.DoModal() != IDOK) return;
    rock.SetBasicInfo(dialog.m_info);
    SetModifiedFlag();
    // Must follow SetBasicInfo, so that the rock pressure is applied again with the new rock data
    // and not with the old.
    m_pModel->ReapplyRockPressure();
}

void CQZInterPellunSTDoc::OnRockPressureDirect() { EditRockPressure<CDlgRockPressureDirect>(*this); }
void CQZInterPellunSTDoc::OnRockPressureCoef() { EditRockPressure<CDlgRockPressureCoef>(*this); }
void CQZInterPellunSTDoc::OnRockPressureProtodyakonov() { EditRockPressure<CDlgRockPressureProtodyakonov>(*this); }
void CQZInterPellunSTDoc::OnRockPressureTerzaghi() { EditRockPressure<CDlgRockPressureTerzaghi>(*this); }
void CQZInterPellunSTDoc::OnRockPressureDepth() { EditRockPressure<CDlgRockPressureDepth>(*this); }

// Reopens the dialog of the method that the present load was made with. The load is looked up
// under the general type kRockPressure, but its own GetLoadType gives the particular method: a
// load of type kRockTerzaghi leads to OnRockPressureTerzaghi. A new method needs a case here as
// well as a command.
void CQZInterPellunSTDoc::OnViewRockPressure() {
    const CKWLoad* load = m_pModel->GetLoad(LoadType::kRockPressure);
    // A missing load is treated as kNone and ends in the default case, so viewing never creates a
    // load.
    switch (load ? load->GetLoadType() : LoadType::kNone) {
    case LoadType::kRockDirect: return OnRockPressureDirect();
    case LoadType::kRockCoefficient: return OnRockPressureCoef();
    case LoadType::kRockProtodyakonov: return OnRockPressureProtodyakonov();
    case LoadType::kRockTerzaghi: return OnRockPressureTerzaghi();
    case LoadType::kRockDeepShallow: return OnRockPressureDepth();
    default: return;
    }
}

void CQZInterPellunSTDoc::OnExWaterPressure() {
    EditInDialog<CLdExWaterPressure, CDlgExWaterPressure>(*this, LoadType::kExWater);
}

void CQZInterPellunSTDoc::OnInWaterPressure() {
    EditInDialog<CLdInWaterPressure, CDlgInWaterPressure>(*this, LoadType::kInWater);
}

void CQZInterPellunSTDoc::OnSeismicLoad() {
    // The rock data goes to the dialog as an extra argument after the load. The reference is used
    // only while the dialog is being handled, within this call.
    const RockBasicInfo& rock = m_pModel->GetSurroundingRock().GetBasicInfo();
    EditInDialog<CLdSeismicLoad, CDlgSeismicLoad>(*this, LoadType::kSeismic, rock);
}

void CQZInterPellunSTDoc::OnTemperatureLoad() {
    const RockBasicInfo& rock = m_pModel->GetSurroundingRock().GetBasicInfo();
    EditInDialog<CLdTempertureLoad, CDlgTemperatureLoad>(*this, LoadType::kTemperature, rock);
}

// The dialog starts from the parameters kept in the model, not from the load, and OK writes to
// both. The model keeps the full set, while the load is given only a resistance made by
// SideValues::Uniform from the single value GKNPlus. Code that changes one of the two must keep
// the other in step.
void CQZInterPellunSTDoc::OnGroundSpring() {
    EditRingLoad<CLdGroundSpring>(*this, LoadType::kGroundSpring, [this](CLdGroundSpring& load) {
        CDlgGroundSpringCoef dialog(m_pModel->m_groundSpring);
        // Returning here leaves m_groundSpring untouched, just as EditLoad leaves the loads.
        if (dialog.DoModal() != IDOK) return false;
        m_pModel->m_groundSpring = dialog.m_params;
        load.SetParameters({.resistance = SideValues::Uniform(dialog.m_params.GKNPlus)});
        return true;
    });
}

/*
 * Keeps the section, rock, loads and work conditions of a lining in step with its document. Loads
 * sit in fixed slots; `LinkLoads` hands them the section, the rock and whether factors act, and
 * `FollowCurrentCondition` hands them the level and factor of the current condition. An edit
 * changes this state first, then the objects on the mesh, and ends in `ShowChange`, which needs a
 * document. Models with a document are also listed in a global set, through which a change of the
 * design code reaches them.
 */
#include "module/analysis/analysis_model.h"

#include <algorithm>
#include <set>
#include <utility>

#include "module/design/design_code.h"
#include "module/model/lining_document.h"
#include "module/model/persistence.h"
#include "module/resources/strings.h"
#include "platform/host/frame/command_view.h"
#include "platform/host/frame/commands.h"

const CRuntimeClass CKWAnalysisModel::kClass = ModelClass<CKWAnalysisModel>("CKWAnalysisModel");
const CRuntimeClass CKWProfOrnModel::kClass = ModelClass<CKWProfOrnModel, CKWAnalysisModel>("CKWProfOrnModel");

namespace {

NameCounter g_modelCounter;

/// The models that have a document, all on the user-interface thread.
std::set<CKWProfOrnModel*> g_documentedModels;

std::unique_ptr<CKWLoadWorkCondition> MakeCondition(int nameId, std::initializer_list<LoadType> furtherLoads) {
    auto condition = std::make_unique<CKWLoadWorkCondition>();
    condition->SetName(LoadString(nameId));
    for (const LoadType type : furtherLoads) condition->SetEntry(type, true, 1);
    return condition;
}

}  // namespace

CKWAnalysisModel::CKWAnalysisModel(CString name) : m_name(std::move(name)) {
    const int number = g_modelCounter.Next();
    if (m_name.empty()) m_name = Format("模型%d", number);
}

void CKWAnalysisModel::Serialize(CArchive& ar) {
    ar.Exchange(m_name);
    g_modelCounter.Serialize(ar);
    ar.Exchange(m_storedImage);
}

CKWProfOrnModel::CKWProfOrnModel(CString name) : CKWAnalysisModel(std::move(name)) {
    using enum LoadType;
    AddWorkCondition(MakeCondition(IDS_CONDITION_OPERATION, {kInWater, kExWater}), true);
    AddWorkCondition(MakeCondition(IDS_CONDITION_MAINTENANCE, {kExWater}), false);
    AddWorkCondition(MakeCondition(IDS_CONDITION_CONSTRUCTION, {kExWater, kGrouting}), false);
}

// Without this the set would keep a dangling pointer, which the next change of the design code
// would follow.
CKWProfOrnModel::~CKWProfOrnModel() { g_documentedModels.erase(this); }

void CKWProfOrnModel::SetDocument(LiningDocument* document) {
    m_document = document;
    if (document) {
        g_documentedModels.insert(this);
    } else {
        g_documentedModels.erase(this);
    }
}

void CKWProfOrnModel::ShowChange() {
    m_document->CleanDeletedObjects();
    m_document->SetModifiedFlag();
    RefreshTree();
    m_document->UpdateDisplay();
}

// Starts the zoom command and then answers it through the command view, as if the user typed "e"
// and Enter. The command must therefore be sent before the keys.
void CKWProfOrnModel::NotifyModelChanged() const {
    SendCommand(ID_VIEW_ZOOM);
    if (CKWCmdView* commandView = m_document->GetCommandView()) {
        for (const char key : {'e', CKWCmdView::kEnter}) commandView->OnChar(key);
    }
}

void CKWProfOrnModel::SetSection(std::unique_ptr<CKWSection> section) {
    if (m_section) {
        m_document->DeleteAllMesh();
        m_section->DetachFromDocument(*m_document);
        // The loads hold plain pointers to the section, so they let go of it before the assignment
        // below destroys it. `LinkLoads` then gives them the new one, or null.
        for (CKWLoad* load : GetLoads()) load->SetSection(nullptr);
    }
    m_section = std::move(section);
    if (m_section) m_section->AttachToDocument(*m_document);
    LinkLoads();
    ShowChange();
    NotifyModelChanged();
}

void CKWProfOrnModel::DeleteSection() {
    if (m_section) SetSection(nullptr);
}

// Every rock-pressure method shares slot 0. Both levels of a water pressure share the slot of the
// greater enumerator: were they 3 and 4, either would give 4. A result of `kSlotCount` or more
// makes `at` throw in the callers.
std::size_t CKWProfOrnModel::SlotOf(LoadType type) {
    if (IsRockPressure(type)) return 0;
    return static_cast<std::size_t>(std::max(type, GetOtherWaterLevel(type).value_or(type)));
}

std::vector<CKWLoad*> CKWProfOrnModel::GetLoads() const {
    std::vector<CKWLoad*> loads;
    for (const auto& load : m_loads) {
        if (load) loads.push_back(load.get());
    }
    return loads;
}

int CKWProfOrnModel::CountLoads() const { return static_cast<int>(GetLoads().size()); }

void CKWProfOrnModel::LinkLoads() {
    for (CKWLoad* load : GetLoads()) {
        load->SetSection(m_section.get());
        load->SetSurroundingRock(m_rock.get());
        load->SetFactorsAct(PartialFactorsAct());
    }
}

std::optional<LoadType> CKWProfOrnModel::IsLoadInCurrentCondition(LoadType type) const {
    return m_current ? m_current->FindIncluded(type) : std::nullopt;
}

// The entry found may be the other water level than the load's own, so the load is switched to
// that level and takes the factor from the same entry. The factor is handed over even while
// factors do not act; a separate flag tells the load that. On false the load is unchanged.
bool CKWProfOrnModel::FollowCurrentCondition(CKWLoad& load) const {
    const std::optional<LoadType> entry = IsLoadInCurrentCondition(load.GetLoadType());
    if (!entry) return false;
    load.SetCondition(*entry);
    load.SetFactor(m_current->GetFactor(*entry));
    load.SetFactorsAct(PartialFactorsAct());
    return true;
}

bool CKWProfOrnModel::PartialFactorsAct() { return CDesignCode::GetCurrent().UsesPartialFactors(); }

// The whole `&&` is the condition of the `?`. A factor of 1.35 gives 1.35 under a code with
// partial factors, but 1 under another code or for the ground springs.
double CKWProfOrnModel::GetActingFactor(const CKWLoadWorkCondition& condition, LoadType type) {
    return PartialFactorsAct() && type != LoadType::kGroundSpring ? condition.GetFactor(type) : 1;
}

double CKWProfOrnModel::GetDeadLoadFactor() const {
    return m_current ? GetActingFactor(*m_current, LoadType::kDeadLoad) : 1;
}

void CKWProfOrnModel::FollowDesignCode() {
    // The loads must learn whether factors act before their objects are updated. Loads without
    // objects on the mesh only take the new setting.
    LinkLoads();
    for (CKWLoad* load : GetLoads()) {
        if (load->HasModelObjects()) load->UpdateModel(*m_document);
    }
}

void CKWProfOrnModel::FollowDesignCodeInEveryDocument() {
    for (CKWProfOrnModel* model : g_documentedModels) {
        model->FollowDesignCode();
        model->m_document->UpdateDisplay();
    }
}

// The slot comes from `type`, not from the load itself, so the two must agree; `SerializeLoads`
// checks this. A load already in the slot is removed first, whereas a null `load` leaves it in
// place.
void CKWProfOrnModel::AddLoad(std::unique_ptr<CKWLoad> load, NodeSpan nodes, LoadType type) {
    if (!load) return;
    RemoveLoad(type);
    CKWLoad& added = *(m_loads.at(SlotOf(type)) = std::move(load));
    // The new load needs its section and rock before it is applied. If the current condition
    // leaves it out, it is stored but not put on the mesh.
    LinkLoads();
    if (FollowCurrentCondition(added)) added.ApplyToModel(*m_document, nodes);
    ShowChange();
    NotifyModelChanged();
}

void CKWProfOrnModel::ModifyLoad(NodeSpan nodes, LoadType type) {
    CKWLoad* load = GetLoad(type);
    if (!load) return;
    // `FollowCurrentCondition` stands first because it also updates the load. A load that the
    // condition leaves out is applied only if it has no objects yet; otherwise it stays on its old
    // nodes and just the update below reaches it.
    if (FollowCurrentCondition(*load) || !load->HasModelObjects()) load->ApplyToModel(*m_document, nodes);
    load->UpdateModel(*m_document);
    ShowChange();
}

void CKWProfOrnModel::RemoveLoad(LoadType type) {
    // The slot is emptied at once, but the load itself lives to the end of the function, past the
    // clean-up of its deleted objects in `ShowChange`.
    const std::unique_ptr<CKWLoad> load = std::move(m_loads.at(SlotOf(type)));
    if (!load) return;
    load->RemoveFromModel();
    ShowChange();
}

void CKWProfOrnModel::Reapply(CKWLoad& load) {
    // Other loads go on all nodes of the mesh. Grouting acts on picked nodes, so only the objects
    // it already has are updated.
    if (load.GetLoadType() != LoadType::kGrouting) load.ApplyToModel(*m_document, m_document->CollectNodes());
    load.UpdateModel(*m_document);
}

void CKWProfOrnModel::ReapplyLoads() {
    for (CKWLoad* load : GetLoads()) {
        if (FollowCurrentCondition(*load)) Reapply(*load);
    }
    ShowChange();
    NotifyModelChanged();
}

void CKWProfOrnModel::ReapplyRockPressure() { ModifyLoad(m_document->CollectNodes(), LoadType::kRockPressure); }

void CKWProfOrnModel::ResetLoads() {
    for (CKWLoad* load : GetLoads()) load->Reset(*m_document);
    m_document->CleanDeletedObjects();
}

CKWLoadWorkCondition* CKWProfOrnModel::GetWorkCondition(int index) const {
    return index >= 0 && index < GetWorkConditionCount() ? m_conditions[index].get() : nullptr;
}

bool CKWProfOrnModel::ContainsWorkCondition(const CKWWorkspaceItem* item) const {
    return std::ranges::any_of(m_conditions, [&](const auto& condition) { return condition.get() == item; });
}

CKWLoadWorkCondition& CKWProfOrnModel::AddWorkCondition(std::unique_ptr<CKWLoadWorkCondition> condition,
                                                        bool makeCurrent) {
    // The conditions are held by pointer, so `m_current` and the returned reference stay valid
    // when the vector grows.
    CKWLoadWorkCondition& added = *m_conditions.emplace_back(std::move(condition));
    if (makeCurrent) m_current = &added;
    RefreshTree();
    return added;
}

void CKWProfOrnModel::RemoveAllWorkConditions() {
    for (auto& condition : std::exchange(m_conditions, {})) {
        // Destroying the current condition with the rest would leave `m_current` dangling, so its
        // ownership moves to `m_unlistedCurrent`.
        if (condition.get() == m_current) m_unlistedCurrent = std::move(condition);
    }
    RefreshTree();
}

void CKWProfOrnModel::ReplaceCurrentWorkCondition(CKWLoadWorkCondition& condition) {
    const CKWLoadWorkCondition* previous = std::exchange(m_current, &condition);
    for (CKWLoad* load : GetLoads()) {
        if (FollowCurrentCondition(*load)) {
            if (load->HasModelObjects()) Reapply(*load);
        } else if (previous && previous->FindIncluded(load->GetLoadType())) {
            load->RemoveFromModel();
        }
    }
    // `previous` may point to this condition, so it is released only after the loop.
    m_unlistedCurrent.reset();
    ShowChange();
}

void CKWProfOrnModel::SerializeLoads(CArchive& ar) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        ar.ExchangeObject(m_loads[slot]);
        ar.Require(!m_loads[slot] || SlotOf(m_loads[slot]->GetLoadType()) == slot, "荷载的种类与其位置不符");
    }
}

void CKWProfOrnModel::SerializeWorkConditions(CArchive& ar) {
    // The file holds the current condition as an index: with the second of three current, 1 is
    // written. One that is missing or outside the list is written as 0.
    const auto listed = std::ranges::find(m_conditions, m_current, &std::unique_ptr<CKWLoadWorkCondition>::get);
    int currentIndex = listed == m_conditions.end() ? 0 : static_cast<int>(listed - m_conditions.begin());
    // Reading replaces the conditions, so the old pointer is dropped first. An index outside the
    // list that was read leaves no current condition.
    if (ar.IsLoading()) m_current = nullptr;

    m_conditions.resize(ar.ExchangeIntCount(m_conditions.size(), sizeof(LoadCombEntry)));
    for (auto& condition : m_conditions) {
        ar.ExchangeObject(condition);
        ar.Require(condition != nullptr, "缺少工况");
    }
    ar.Exchange(currentIndex);
    if (ar.IsLoading()) m_current = GetWorkCondition(currentIndex);
}

// One sequence serves both reading and writing, so the order of the calls is the file format.
void CKWProfOrnModel::Serialize(CArchive& ar) {
    CKWAnalysisModel::Serialize(ar);
    ar.ExchangeObject(m_section);
    ar.Exchange(m_reserved);
    ar.ExchangeObject(m_rock);
    ar.Require(m_rock != nullptr, "缺少围岩信息");
    SerializeLoads(ar);
    SerializeWorkConditions(ar);
    // This is the class's own member; the base class has already exchanged its member of the same
    // name.
    ar.Exchange(m_storedImage);
    m_controlParams.Serialize(ar);
    m_segmentJoint.Serialize(ar);
    m_groundSpring.Serialize(ar);
}

void CKWProfOrnModel::ResolveObjectIDs(const CKWDoc& doc) {
    // The section and loads find their drawing objects first, because `FollowDesignCode` updates
    // those objects. Without a document there is nothing to update, and the loads are only linked.
    if (m_section) m_section->ResolveObjectIDs(doc);
    for (CKWLoad* load : GetLoads()) load->ResolveObjectIDs(doc);
    // The values that the file holds were computed under the code of the program that saved it.
    if (m_document) {
        FollowDesignCode();
    } else {
        LinkLoads();
    }
    RefreshTree();
}

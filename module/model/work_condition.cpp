/*
 * Holds which loads take part in a combination and with what factors, and writes that to reports
 * and archives. The entries lie in a fixed array without types of their own: their position in
 * `kEntryTypes` identifies them, and IndexOfLoadType translates a type into it for both reading
 * and setting. FindIncluded and GetFactor build on that lookup. All conditions share one counter,
 * which supplies the numbers for default names.
 */
#include "module/model/work_condition.h"

#include <algorithm>

#include "module/model/persistence.h"
#include "module/report/report_numbers.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/images.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

namespace {

// Stored with each condition, so that it travels with the record.
NameCounter g_conditionCounter;

// The return type converts to an empty optional of either kind, so both lookups can return it
// directly.
std::nullopt_t RefuseLoadType() {
    AfxMessageBox(IDS_BAD_LOAD_TYPE, Severity::kError);
    return std::nullopt;
}

}  // namespace

const CRuntimeClass CKWLoadWorkCondition::kClass = ModelClass<CKWLoadWorkCondition>("CKWLoadWorkCondition");

CKWLoadWorkCondition::CKWLoadWorkCondition(CString name) : m_name(std::move(name)) {
    // Only an empty name draws a number here; a given name leaves the counter as it is.
    if (m_name.empty()) m_name = Format(LoadString(IDS_CONDITION_NAME), g_conditionCounter.Next());
    for (const LoadType type : {LoadType::kRockPressure, LoadType::kDeadLoad, LoadType::kGroundSpring}) {
        SetEntry(type, true, 1);
    }
}

CKWLoadWorkCondition::CKWLoadWorkCondition(const CKWLoadWorkCondition& other)
    : CObject(other), CKWWorkspaceItem(other), m_entries(other.m_entries), m_name(other.m_name) {
    g_conditionCounter.Next();
}

void CKWLoadWorkCondition::SetName(CString name) {
    if (!name.empty()) m_name = std::move(name);
}

// A type without an entry brings up the error message and then reads as not included, with factor
// 1.
LoadCombEntry CKWLoadWorkCondition::GetEntry(LoadType type) const {
    const std::optional<int> index = IndexOfLoadType(type);
    return index ? m_entries[*index] : LoadCombEntry{};
}

void CKWLoadWorkCondition::SetEntry(LoadType type, bool included, double factor) {
    // A factor of 0 or 2 is therefore stored as 1, as both ends are excluded. SetEntryRecord skips
    // this step.
    SetEntryRecord(type, {included, AcceptFactor(factor)});
}

void CKWLoadWorkCondition::SetEntryRecord(LoadType type, const LoadCombEntry& entry) {
    if (const std::optional<int> index = IndexOfLoadType(type)) m_entries[*index] = entry;
}

std::optional<LoadType> CKWLoadWorkCondition::FindIncluded(LoadType type) const {
    // A rock-pressure method comes back as itself, not as the general `kRockPressure` under which
    // its entry is kept.
    if (IsIncluded(type)) return type;
    const std::optional<LoadType> other = GetOtherWaterLevel(type);
    return other && IsIncluded(*other) ? other : std::nullopt;
}

double CKWLoadWorkCondition::GetFactor(LoadType type) const {
    const std::optional<LoadType> included = FindIncluded(type);
    // The factor belongs to the type that was found, which may be the other water level.
    return included ? GetEntry(*included).factor : 1;
}

std::optional<int> CKWLoadWorkCondition::IndexOfLoadType(LoadType type) {
    // `kRockTerzaghi` is looked up as `kRockPressure` and gives 0; `kDeadLoad` gives 6.
    const auto found = std::ranges::find(kEntryTypes, IsRockPressure(type) ? LoadType::kRockPressure : type);
    if (found == kEntryTypes.end()) return RefuseLoadType();
    return static_cast<int>(found - kEntryTypes.begin());
}

// Undoes IndexOfLoadType except for the rock methods, which come back as `kRockPressure`. Only an
// index past the end is refused; a negative one is passed through as a load type of the same
// value.
std::optional<LoadType> CKWLoadWorkCondition::LoadTypeOfIndex(int index) {
    if (index >= std::ssize(kEntryTypes)) return RefuseLoadType();
    return index < 0 ? static_cast<LoadType>(index) : kEntryTypes[index];
}

void CKWLoadWorkCondition::WriteReport(ReportPen& pen, const std::function<double(LoadType)>& actingFactor) const {
    pen.Text(m_name, Emphasis::kRed).End("组合", Emphasis::kRed);

    CString loads;
    for (const LoadType type : kEntryTypes) {
        if (!IsIncluded(type)) continue;
        // The separator goes before every load but the first, so none is left at the end.
        loads += (loads.empty() ? "" : " ＋ ") + GetLoadTypeName(type);
        // An empty function would throw if called, so it is tested first. The factor printed is
        // the caller's, not the one in the entry.
        if (actingFactor) loads += "（分项系数 " + PrintExactly(actingFactor(type)) + "）";
    }
    pen.Line(style::kConditionLoads, loads);
}

// The entries are exchanged in the order of `kEntryTypes` and without their types. Reordering that
// array would hand stored factors to other loads.
void CKWLoadWorkCondition::Serialize(CArchive& ar) {
    ar.Exchange(m_name);
    g_conditionCounter.Serialize(ar);
    auto count = static_cast<int>(m_entries.size());
    ar.Exchange(m_storedImages[0], m_storedImages[1], count);
    // Checked before the entries, because the loop always exchanges the full array and another
    // count would put it out of step with the record.
    ar.Require(count == std::ssize(m_entries), "工况的荷载项数不正确");
    for (LoadCombEntry& entry : m_entries) {
        ar.Exchange(entry.included);
        ExchangeInRange(ar, entry.factor, {0, 2}, "工况的分项系数");
    }
}

// The index comes from the image list of this process; the pair kept from the record plays no
// part.
int CKWLoadWorkCondition::GetImageIndex() const { return GetWorkspaceImageList().Add(IDI_WORK_CONDITION); }

int CKWLoadWorkCondition::GetCurrentImageIndex() { return GetWorkspaceImageList().Add(IDI_CURRENT_WORK_CONDITION); }

int CKWLoadWorkCondition::GetContextMenuId() const { return IDR_WORK_CONDITION_MENU; }

int CKWLoadWorkCondition::GetDefaultCommandId() const { return ID_VIEW_WORK_CONDITION; }

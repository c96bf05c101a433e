/*
 * Edits a set of work conditions, each a choice of loads with partial factors, on copies that the
 * caller takes over after OK. One table of rows drives the creation, reading, filling and enabling
 * of the load controls. The controls are bound to m_entries, a buffer for the one copy on display:
 * Show fills it from the copy and StoreShown writes it back. StoreShown therefore has to succeed
 * before another copy is shown or the dialog closes with OK, or the typed loads would be lost.
 */
#include "module/shell/dialogs/work_condition_dialog.h"

#include <algorithm>

#include "module/analysis/analysis_model.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

namespace {

using Dlg = CDlgLoadWorkCondition;
using enum LoadType;

/// One kind of load in the dialog: a check box and a partial factor.
struct LoadRow {
    LoadType type;
    int checkId;
    int factorId;
    const char* label;
    const char* subscript;
};

/// The basic loads, then the special ones.
constexpr LoadRow kRows[] = {
    {kDeadLoad, Dlg::IDC_DEAD_LOAD, Dlg::IDC_DEAD_LOAD_FACTOR, "衬砌自重", "G"},
    {kRockPressure, Dlg::IDC_ROCK_PRESSURE, Dlg::IDC_ROCK_PRESSURE_FACTOR, "围岩压力", "R"},
    {kGroundSpring, Dlg::IDC_GROUND_SPRING, Dlg::IDC_GROUND_SPRING_FACTOR, "围岩弹性抗力", "K"},
    {kInWater, Dlg::IDC_IN_WATER, Dlg::IDC_IN_WATER_FACTOR, "设计条件下内水压力", "Wi"},
    {kExWater, Dlg::IDC_EX_WATER, Dlg::IDC_EX_WATER_FACTOR, "设计条件下外水压力", "We"},
    {kGrouting, Dlg::IDC_GROUTING, Dlg::IDC_GROUTING_FACTOR, "灌浆压力", "P"},
    {kSeismic, Dlg::IDC_SEISMIC, Dlg::IDC_SEISMIC_FACTOR, "地震荷载", "E"},
    {kTemperature, Dlg::IDC_TEMPERATURE, Dlg::IDC_TEMPERATURE_FACTOR, "温度荷载", "T"},
    {kInWaterCheck, Dlg::IDC_IN_WATER_CHECK, Dlg::IDC_IN_WATER_CHECK_FACTOR, "校核水位时内水压力", "Wi"},
    {kExWaterCheck, Dlg::IDC_EX_WATER_CHECK, Dlg::IDC_EX_WATER_CHECK_FACTOR, "校核水位时外水压力", "We"},
};
// Splits kRows into the two groups of the dialog, so it must change with the table when a basic
// load is added or removed.
constexpr std::size_t kBasicLoadCount = 5;

// The user cannot clear these two: Show ticks them even where the stored condition lacks them, and
// EnableLoads keeps their boxes disabled.
bool IsAlwaysIncluded(LoadType type) { return type == kDeadLoad || type == kGroundSpring; }

}  // namespace

CDlgLoadWorkCondition::CDlgLoadWorkCondition(std::span<const CKWLoadWorkCondition* const> conditions,
                                             const CKWLoadWorkCondition* current,
                                             const CKWLoadWorkCondition* shownFirst)
    : CDialog("设置工况组合"),
      m_usesFactors(CKWProfOrnModel::PartialFactorsAct()),
      m_currentWasUnlisted(current && std::ranges::count(conditions, current) == 0),
      m_nameCounter(static_cast<int>(conditions.size())) {
    for (const CKWLoadWorkCondition* condition : conditions) {
        m_copies.push_back(std::make_unique<CKWLoadWorkCondition>(*condition));
    }
    // With no conditions given, one is made here, so that the fallback index 0 below has a copy to
    // refer to.
    if (m_copies.empty()) AppendCondition();

    // The copies stand in the same order as the originals, so a position found among the originals
    // also picks the copy. A null or unlisted pointer gets the fallback.
    const auto indexOf = [&](const CKWLoadWorkCondition* condition, int fallback) {
        const auto found = std::ranges::find(conditions, condition);
        return found == conditions.end() ? fallback : static_cast<int>(found - conditions.begin());
    };
    const int currentIndex = indexOf(current, 0);
    // The pointer goes to the object and not to its place in the vector, so it stays valid when
    // m_copies grows or another copy is erased.
    m_current = m_copies[currentIndex].get();
    m_shown = indexOf(shownFirst, currentIndex);
}

Fields CDlgLoadWorkCondition::DeclareFields() {
    const auto loads = [this](const char* title, std::span<const LoadRow> rows) -> Field {
        Fields fields;
        for (const LoadRow& row : rows) {
            LoadCombEntry& entry = Entry(row.type);
            const CString factorLabel = Format("分项系数γ<sub>%s</sub>", row.subscript);
            fields.push_back(Check(row.checkId, row.label, entry.included).OnChange([&] { OnClickLoad(row.type); }));
            fields.push_back(Number(row.factorId, factorLabel, "", entry.factor).Range(0, 2));
        }
        return Group(title, std::move(fields)).Columns(2);
    };
    return {
        Row({
            Combo(IDC_CONDITIONS, "工况名称:", m_selection).OnChange([this] { OnSelectCondition(); }),
            Row({
                Button(IDC_ADD, "添加工况", [this] { OnAddCondition(); }),
                Button(IDC_DELETE, "删除工况", [this] { OnDeleteCondition(); }),
                Button(IDC_RENAME, "修改工况名称", [this] { OnRename(); }),
                Button(IDC_SET_CURRENT, "设为当前工况", [this] { OnSetCurrent(); }),
            }),
        }),
        Row({
            loads("基本荷载", std::span(kRows).first(kBasicLoadCount)),
            loads("特殊荷载", std::span(kRows).subspan(kBasicLoadCount)),
        }),
        Row({Output(IDC_CURRENT_NAME, "当前工况:"), Output(IDC_COUNT, "工况总数:")}),
    };
}

void CDlgLoadWorkCondition::OnInitDialog() {
    if (m_currentWasUnlisted) AfxMessageBox(IDS_BAD_CURRENT_CONDITION, Severity::kWarning);
    Show(m_shown);
}

void CDlgLoadWorkCondition::OnOK() {
    if (StoreShown()) EndDialog(IDOK);
}

void CDlgLoadWorkCondition::OnSelectCondition() {
    // The combo's new choice is already in m_selection, while StoreShown still writes to the copy
    // at m_shown, whose loads are on display.
    if (StoreShown()) {
        Show(m_selection);
    } else {
        ShowList();  // the combo goes back to the copy whose factor is at fault
    }
}

void CDlgLoadWorkCondition::OnAddCondition() {
    if (!StoreShown()) return;
    AppendCondition();
    Show(static_cast<int>(m_copies.size()) - 1);
}

void CDlgLoadWorkCondition::OnDeleteCondition() {
    if (m_copies.size() == 1) {
        AfxMessageBox(IDS_LAST_CONDITION, Severity::kError);
        return;
    }
    const bool isCurrent = &Shown() == m_current;
    if (isCurrent &&
        AfxMessageBox(IDS_CONFIRM_DELETE_CURRENT_CONDITION, Severity::kWarning, Buttons::kOkCancel) != Answer::kOk) {
        return;
    }
    m_copies.erase(m_copies.begin() + m_shown);
    // Deleting index 2 of three copies shows index 1. Deleting index 0 shows the new index 0,
    // which was the second copy. The erasure comes first, so the index is valid in the shortened
    // list, and m_current must move at once because its object is gone.
    const int neighbour = std::max(m_shown - 1, 0);
    if (isCurrent) m_current = m_copies[neighbour].get();
    Show(neighbour);
}

void CDlgLoadWorkCondition::OnSetCurrent() {
    if (!StoreShown()) return;
    m_current = &Shown();
    Show(m_shown);
}

void CDlgLoadWorkCondition::OnRename() {
    CDlgRenameWorkCondition dialog(Shown().GetName());
    if (dialog.DoModal() != IDOK) return;
    Shown().SetName(dialog.m_name);
    // Show would refill the controls from the copy and lose loads that are typed but not yet
    // stored.
    ShowList();
}

void CDlgLoadWorkCondition::OnClickLoad(LoadType type) {
    // Followed by hand, since a fault in a factor keeps the box from being read.
    Entry(type).included = !Entry(type).included;
    EnableLoads();
    // The values are written back to the controls only when all of them could be read; otherwise
    // the typed text stays for the user to correct.
    if (UpdateData()) UpdateData(false);
}

void CDlgLoadWorkCondition::AppendCondition() {
    // The counter is not lowered by a deletion, so numbers are not reused: with 3 conditions
    // given, the first one added gets 4 and the next gets 5, even if the fourth has been deleted.
    m_copies.push_back(std::make_unique<CKWLoadWorkCondition>(Format(LoadString(IDS_CONDITION_NAME), ++m_nameCounter)));
}

bool CDlgLoadWorkCondition::StoreShown() {
    if (!UpdateData()) return false;
    for (const LoadRow& row : kRows) {
        const LoadCombEntry& entry = Entry(row.type);
        if (!m_usesFactors) {
            // The fields show the 1.0 that acts under this code. The factors kept are for a code that uses them.
            Shown().SetEntryRecord(row.type, {entry.included, Shown().GetEntry(row.type).factor});
            continue;
        }
        // SetEntry may replace the factor, so the entry is read back and compared. A 0 typed for
        // an included load passes the field's range, is replaced and raises the warning, and the
        // function still returns true.
        Shown().SetEntry(row.type, entry.included, entry.factor);
        // The field lets 0 and 2 through, and the work condition does not keep them.
        if (entry.included && Shown().GetEntry(row.type) != entry) {
            AfxMessageBox(Format("%s的分项系数应大于0且小于2，现已按1.0取用。", row.label), Severity::kWarning);
        }
    }
    return true;
}

void CDlgLoadWorkCondition::Show(int index) {
    m_shown = m_selection = index;
    if (!Shown().IsIncluded(kGroundSpring)) AfxMessageBox(IDS_CONDITION_NEEDS_SPRINGS, Severity::kWarning);
    for (const LoadRow& row : kRows) {
        const LoadCombEntry stored = Shown().GetEntry(row.type);
        // Where factors do not act, the field shows 1 while the copy keeps its own factor, which
        // StoreShown passes back unchanged.
        Entry(row.type) = {stored.included || IsAlwaysIncluded(row.type), m_usesFactors ? stored.factor : 1};
    }
    ShowList();
    EnableLoads();
    UpdateData(false);
}

void CDlgLoadWorkCondition::ShowList() {
    std::vector<CString> names;
    for (const auto& copy : m_copies) names.push_back(copy->GetName());
    SetItems(IDC_CONDITIONS, names);
    SetText(IDC_COUNT, Format("%d", names.size()));
    SetText(IDC_CURRENT_NAME, m_current->GetName());
}

void CDlgLoadWorkCondition::EnableLoads() {
    for (const LoadRow& row : kRows) {
        const bool included = Entry(row.type).included;
        const std::optional<LoadType> otherLevel = GetOtherWaterLevel(row.type);
        // Only the unticked level of a pair is locked: with kInWater ticked and kInWaterCheck not,
        // the check row is disabled until kInWater is cleared. If both are ticked, neither is
        // locked, so that one can be cleared.
        const bool ruledOut = !included && otherLevel && Entry(*otherLevel).included;
        Enable(row.checkId, !ruledOut && !IsAlwaysIncluded(row.type));
        Enable(row.factorId, !ruledOut);
        SetReadOnly(row.factorId, !(m_usesFactors && included));
    }
}

#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "module/model/work_condition.h"
#include "platform/widgets/dialog.h"

/// Adds, deletes, renames and edits work conditions, and chooses the current one. It works on copies.
class CDlgLoadWorkCondition : public CDialog {
public:
    enum : int {
        IDC_ADD = 13001,
        IDC_DELETE,
        IDC_SET_CURRENT,
        IDC_DEAD_LOAD_FACTOR = 13161,
        IDC_CONDITIONS,
        IDC_RENAME,
        IDC_ROCK_PRESSURE_FACTOR = 13165,
        IDC_GROUND_SPRING_FACTOR,
        IDC_IN_WATER_FACTOR,
        IDC_EX_WATER_FACTOR,
        IDC_DEAD_LOAD,
        IDC_ROCK_PRESSURE,
        IDC_GROUND_SPRING,
        IDC_IN_WATER,
        IDC_EX_WATER,
        IDC_IN_WATER_CHECK_FACTOR,
        IDC_EX_WATER_CHECK_FACTOR,
        IDC_GROUTING_FACTOR,
        IDC_SEISMIC_FACTOR,
        IDC_TEMPERATURE_FACTOR,
        IDC_IN_WATER_CHECK,
        IDC_EX_WATER_CHECK,
        IDC_GROUTING,
        IDC_SEISMIC,
        IDC_TEMPERATURE,
        IDC_COUNT = 13197,
        IDC_CURRENT_NAME,
    };
    using Conditions = std::vector<std::unique_ptr<CKWLoadWorkCondition>>;

    /// Without `shownFirst` the dialog opens on the current one, and without that on the first.
    CDlgLoadWorkCondition(std::span<const CKWLoadWorkCondition* const> conditions, const CKWLoadWorkCondition* current,
                          const CKWLoadWorkCondition* shownFirst);

    /// One of the copies. There always is one.
    CKWLoadWorkCondition& GetCurrent() const { return *m_current; }
    /// Hands the copies over, after OK.
    Conditions TakeConditions() { return std::move(m_copies); }

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnOK() override;

    void OnSelectCondition();
    void OnAddCondition();
    void OnDeleteCondition();
    void OnSetCurrent();
    void OnRename();
    void OnClickLoad(LoadType type);

    void AppendCondition();
    /// Puts the controls into the copy on display, its factors only under a code that uses them; false when a factor
    /// is refused.
    bool StoreShown();
    void Show(int index);
    /// Shows the names, their number and the current one, and leaves the loads as they are typed.
    void ShowList();
    void EnableLoads();
    CKWLoadWorkCondition& Shown() const { return *m_copies[m_shown]; }
    LoadCombEntry& Entry(LoadType type) { return m_entries.at(CKWLoadWorkCondition::IndexOfLoadType(type).value()); }

    const bool m_usesFactors;
    bool m_currentWasUnlisted;
    int m_nameCounter;
    Conditions m_copies;
    CKWLoadWorkCondition* m_current = nullptr;
    int m_shown = 0;
    int m_selection = 0;  ///< in the combo; it is ahead of `m_shown` while the user turns to another copy
    std::array<LoadCombEntry, CKWLoadWorkCondition::kEntryTypes.size()> m_entries;
};

class CDlgRenameWorkCondition : public CDialog {
public:
    enum : int { IDC_NAME = 13059 };

    explicit CDlgRenameWorkCondition(CString name) : CDialog("重命名工况名称"), m_name(std::move(name)) {}

    CString m_name;

private:
    Fields DeclareFields() override { return {Text(IDC_NAME, "工况名称:", m_name)}; }
    void OnInitDialog() override {
        UpdateData(false);
        SetFocus(IDC_NAME);  // selected, so that typing replaces it
    }
};

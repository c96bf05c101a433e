#pragma once

#include <array>
#include <functional>
#include <optional>

#include "module/model/load_type.h"
#include "module/model/workspace_item.h"
#include "platform/foundation/object.h"

class ReportPen;

/// The part that one kind of load takes in a work condition.
struct LoadCombEntry {
    bool included = false;
    double factor = 1;

    friend bool operator==(const LoadCombEntry&, const LoadCombEntry&) = default;
};

/// A named load combination: which loads take part, and with which partial factors. Every rock-pressure method
/// shares the entry of the rock pressure. A type that has no entry is reported to the user and otherwise ignored.
class CKWLoadWorkCondition : public CObject, public CKWWorkspaceItem {
public:
    DECLARE_RUNTIME_CLASS

    /// The type of each entry, in entry order.
    static constexpr std::array kEntryTypes{LoadType::kRockPressure, LoadType::kInWater,      LoadType::kExWater,
                                            LoadType::kGrouting,     LoadType::kSeismic,      LoadType::kTemperature,
                                            LoadType::kDeadLoad,     LoadType::kGroundSpring, LoadType::kInWaterCheck,
                                            LoadType::kExWaterCheck};

    /// Includes the rock pressure, the dead load and the ground springs. An empty name becomes a numbered one.
    explicit CKWLoadWorkCondition(CString name = {});
    /// Keeps the name, yet uses up a number.
    CKWLoadWorkCondition(const CKWLoadWorkCondition& other);

    const CString& GetName() const { return m_name; }
    /// An empty name changes nothing.
    void SetName(CString name);

    LoadCombEntry GetEntry(LoadType type) const;
    /// Stores 1 in place of a factor that is not strictly between 0 and 2.
    void SetEntry(LoadType type, bool included, double factor);
    /// Stores the entry as it is.
    void SetEntryRecord(LoadType type, const LoadCombEntry& entry);

    bool IsIncluded(LoadType type) const { return GetEntry(type).included; }
    /// `type` when it is included, else the other level of that water pressure when that is included, else nothing.
    std::optional<LoadType> FindIncluded(LoadType type) const;
    /// The factor of what `FindIncluded` finds; 1 when it finds nothing.
    double GetFactor(LoadType type) const;

    static std::optional<int> IndexOfLoadType(LoadType type);
    static std::optional<LoadType> LoadTypeOfIndex(int index);

    /// Goes on in the paragraph that the caller has begun: the name, and the included loads, each with the partial
    /// factor with which it acts as `actingFactor` gives it; without that function, the names alone.
    void WriteReport(ReportPen& pen, const std::function<double(LoadType)>& actingFactor = {}) const;
    void Serialize(CArchive& ar) override;

    int GetImageIndex() const override;
    /// The image that marks the current work condition.
    static int GetCurrentImageIndex();
    CString GetItemText() const override { return m_name; }
    int GetContextMenuId() const override;
    int GetDefaultCommandId() const override;

private:
    std::array<LoadCombEntry, kEntryTypes.size()> m_entries;
    CString m_name;
    /// The record's two image indices. They mean nothing in another process, so they are only written back as read.
    std::array<int, 2> m_storedImages{1, 2};
};

#pragma once

#include <array>

#include "module/model/loads/ring_load.h"

/// Characteristic intensities in kPa, as components in the drawing's axes: rock that presses on the ring is negative
/// at the top and on the right, and positive at the bottom and on the left.
struct RockPressureParam {
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;
    double leftUpper = 0;
    double leftLower = 0;
    double rightUpper = 0;
    double rightLower = 0;

    friend bool operator==(const RockPressureParam&, const RockPressureParam&) = default;
};

/// Design values in kPa as the solver takes them, positive where the rock presses on the ring.
struct RockDesignPressures {
    std::array<double, 4> vertical;    ///< top left, top right, bottom left, the mean of the top
    std::array<double, 4> horizontal;  ///< left upper, left lower, right upper, the mean of the left
};

/// The pressure of the surrounding rock, shown as a side force on each side that has any.
class CLdSRockPressure : public RingLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdSRockPressure();

    const RockPressureParam& GetPressures() const { return m_pressures; }
    void SetPressures(const RockPressureParam& pressures) { m_pressures = pressures; }
    /// The method that produced the pressures, which is the load's type from then on.
    void SetMethod(LoadType method) { m_method = method; }

    /// Times the partial factor. The rock's reduction factors scale only the side forces, and not these.
    RockDesignPressures GetDesignPressures() const;

    /// Null for a side that has none.
    CKWDrwBndFrcFS* GetSideForce(Side side) const { return m_sideForces[static_cast<int>(side)].Get(); }

    LoadType GetLoadType() const override { return m_method; }
    /// Does nothing without a section or a rock.
    void ComputeValues() override;
    void RemoveFromModel() override;
    bool HasModelObjects() const override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;
    void AddSideForces(Side side, CKWDoc& doc, NodeSpan nodes);

    RockPressureParam m_pressures;
    LoadType m_method = LoadType::kRockPressure;
    std::array<CKWObjectRef<CKWDrwBndFrcFS>, 4> m_sideForces;  ///< by `Side`
};

#pragma once

#include "module/model/loads/edge_load.h"
#include "module/model/loads/water.h"

/// Heads are in metres, pressures in kPa.
struct InWaterPressureParam {
    double reservedValue = 10;  ///< only carried
    WaterLevel condition = WaterLevel::kDesign;
    double designHead = 2.0;
    double checkHead = 2.2;
    double designDynamicPressure = 0;
    double checkDynamicPressure = 0;

    double HeadAt(WaterLevel level) const { return level == WaterLevel::kDesign ? designHead : checkHead; }
    double Head() const { return HeadAt(condition); }
    double DynamicPressure() const {
        return condition == WaterLevel::kDesign ? designDynamicPressure : checkDynamicPressure;
    }

    friend bool operator==(const InWaterPressureParam&, const InWaterPressureParam&) = default;
};

/// The water in the tunnel: its hydrostatic pressure on every edge that lies wholly below its level and, while the
/// tunnel runs full, a uniform dynamic pressure.
class CLdInWaterPressure : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdInWaterPressure();

    const InWaterPressureParam& GetParameters() const { return m_param; }
    /// Also names the load and its dynamic part for their level.
    void SetParameters(const InWaterPressureParam& param);
    /// The design level for `kInWater`, otherwise the check level.
    void SetCondition(LoadType type) override;

    LoadType GetLoadType() const override { return LoadType::kInWater; }
    void UpdateModel(CKWDoc& doc) override;
    void ComputeValues() override;
    void RemoveFromModel() override;
    /// The static part, then the dynamic one.
    std::vector<CKWBndFrc*> GetEdgeForces() const override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;
    void RenameModelObjects();
    /// Whether the head reaches the calculation diameter. There must be a section.
    bool RunsFull() const;

    InWaterPressureParam m_param;
    EdgeForces m_dynamicForces;
    CString m_dynamicName;
    bool m_headChanged = false;  ///< only carried
};

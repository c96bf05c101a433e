#pragma once

#include "module/model/loads/edge_load.h"
#include "module/model/loads/water.h"

/// Heads are in metres.
struct ExWaterPressureParam {
    double reservedValue = 10;  ///< only carried
    WaterLevel condition = WaterLevel::kDesign;
    double designHead = 3.5;
    double designReduction = 0.25;
    double checkHead = 4.0;
    double checkReduction = 0.2;

    double HeadAt(WaterLevel level) const { return level == WaterLevel::kDesign ? designHead : checkHead; }
    double Head() const { return HeadAt(condition); }
    double Reduction() const { return condition == WaterLevel::kDesign ? designReduction : checkReduction; }

    friend bool operator==(const ExWaterPressureParam&, const ExWaterPressureParam&) = default;
};

/// The ground water: a reduced hydrostatic pressure on every edge that lies wholly below its level.
class CLdExWaterPressure : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdExWaterPressure();

    const ExWaterPressureParam& GetParameters() const { return m_param; }
    /// Also names the load for its level.
    void SetParameters(const ExWaterPressureParam& param);
    /// The design level for `kExWater`, otherwise the check level.
    void SetCondition(LoadType type) override;

    /// The design pressures at the ends of an edge under water whose surface is at the height `surface`.
    EdgePressure GetNodePressures(KWPoint first, KWPoint second, double surface) const;

    LoadType GetLoadType() const override { return LoadType::kExWater; }
    void UpdateModel(CKWDoc& doc) override;
    void RenameModelObjects() { m_forces.Name(GetName()); }
    void ComputeValues() override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;

    ExWaterPressureParam m_param;
    bool m_headChanged = false;  ///< only carried
};

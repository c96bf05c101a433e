#pragma once

#include "module/model/loads/edge_load.h"

enum class FlowState { kFreeSurface = 0, kPressurized = 1 };

struct SeismicLoadParam {
    double waveSpeed = 100;             ///< Cp, m/s
    double acceleration = 0.1;          ///< horizontal, in g
    double surgePressure = 0;           ///< of the water in the tunnel; characteristic, kPa
    double additionalRockPressure = 0;  ///< characteristic, kPa
    double waterHeight = 2;             ///< Hwn above the inner invert, m
    FlowState flowState = FlowState::kFreeSurface;

    friend bool operator==(const SeismicLoadParam&, const SeismicLoadParam&) = default;
};

/// A pseudo-static, horizontal earthquake: the surge of the water in the tunnel, as edge forces, and an additional rock
/// pressure, as a side force on the left and one on the right.
class CLdSeismicLoad : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdSeismicLoad();

    const SeismicLoadParam& GetParameters() const { return m_param; }
    void SetParameters(const SeismicLoadParam& param) { m_param = param; }

    /// The additional rock pressure times the partial factor, in kPa. It acts in +x on both halves of the ring, on
    /// their height, and is not among the edge forces.
    double GetDesignRockPressure() const { return GetFactor() * m_param.additionalRockPressure; }

    LoadType GetLoadType() const override { return LoadType::kSeismic; }
    void ComputeValues() override;
    void RemoveFromModel() override;
    bool HasModelObjects() const override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;
    CKWDrwBndFrcFS* AddRockPressure(CKWDoc& doc, NodeSpan nodes, Side side, int nameId);

    SeismicLoadParam m_param;
    CKWObjectRef<CKWDrwBndFrcFS> m_leftForce;
    CKWObjectRef<CKWDrwBndFrcFS> m_rightForce;
};

#pragma once

#include "module/model/loads/edge_load.h"

/// The linear expansion coefficient αc of the concrete, in 1/℃.
inline constexpr double kConcreteExpansion = 1.0e-6;

struct TemperatureLoadParam {
    double rockTempDiff = 1;         ///< ΔT1, ℃
    double liningTempDiff = 1;       ///< ΔT2, ℃
    double duration = 0.5;           ///< t, h
    double rockConductivity = 0.1;   ///< Cr, W/m·K
    double rockSpecificHeat = 0.3;   ///< βr, J/kg·K
    double rockExpansion = 0.2;      ///< αr, 1/℃
    double concreteModulus = 10000;  ///< Ec, kPa
    double concretePoisson = 0.4;    ///< μc
    double tempStress = 0;           ///< Pt, which the dialog computes from the others; characteristic, kPa

    friend bool operator==(const TemperatureLoadParam&, const TemperatureLoadParam&) = default;
};

/// A change of temperature, as the uniform outward pressure Pt on the whole ring.
class CLdTempertureLoad : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdTempertureLoad();

    const TemperatureLoadParam& GetParameters() const { return m_param; }
    void SetParameters(const TemperatureLoadParam& param) { m_param = param; }

    LoadType GetLoadType() const override { return LoadType::kTemperature; }
    void ComputeValues() override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;

    TemperatureLoadParam m_param;
};

#pragma once

#include "module/model/load_type.h"
#include "module/model/side.h"
#include "platform/foundation/angle.h"
#include "platform/foundation/object.h"

class ReportPen;

struct RockBasicInfo {
    int rockClass = 2;                                     ///< 1 to 5, for Ⅰ to Ⅴ
    double unitWeight = 26;                                ///< γ, kN/m³
    double poisson = 0.25;                                 ///< μ
    double modulus = 10000;                                ///< E, kPa
    double firmness = 5;                                   ///< f
    double frictionAngle = kPi / 4;                        ///< φ, radians
    SideValues resistance = SideValues::Uniform(350'000);  ///< elastic-resistance coefficients k, kN/m³
    SideValues reduction = SideValues::Uniform(1);         ///< reduction factors of the rock pressure

    /// The record of the rock holds the firmness; that of the ground springs does not.
    void Serialize(CArchive& ar, bool withFirmness);

    friend bool operator==(const RockBasicInfo&, const RockBasicInfo&) = default;
};

/// What the rock-pressure methods ask for beyond the basic data.
struct RockMethodParams {
    double depth = 20;              ///< H, m
    double surcharge = 20;          ///< q0 on the ground, kPa
    double verticalCoef = 0.25;     ///< Sy of the coefficient method
    double horizontalCoef = 0.075;  ///< Sh of the coefficient method
    double collapseReduction = 1;   ///< η of the Protodyakonov method; it is not stored in files
    double stressRatio = 1;         ///< k of the Terzaghi method
    double lateralRatio = 0;        ///< λ of the deep/shallow tunnel method
    double thetaCoef = 0.9;         ///< c = θ/φ of the deep/shallow tunnel method

    friend bool operator==(const RockMethodParams&, const RockMethodParams&) = default;
};

/// "Ⅰ级" to "Ⅴ级"; empty for a class outside 1 to 5.
CString GetRockClassName(int rockClass);

/// What is known of the rock around the tunnel. It checks and computes nothing: its dialogs do.
class CKWSurroundingRock : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    const RockBasicInfo& GetBasicInfo() const { return m_basicInfo; }
    void SetBasicInfo(const RockBasicInfo& info) { m_basicInfo = info; }

    const RockMethodParams& GetMethodParams() const { return m_methodParams; }
    void SetDepthAndSurcharge(double depth, double surcharge);
    void SetPressureCoefficients(double vertical, double horizontal);
    void SetCollapseReduction(double eta) { m_methodParams.collapseReduction = eta; }
    void SetStressRatio(double k) { m_methodParams.stressRatio = k; }
    void SetDeepShallowParams(double lateralRatio, double thetaCoef);

    void WriteBasicInfoTable(ReportPen& pen) const;
    /// The name and the inputs of a rock-pressure method, and the reduction factors.
    void WritePressureMethod(ReportPen& pen, LoadType method) const;

    void Serialize(CArchive& ar) override;

private:
    RockBasicInfo m_basicInfo;
    RockMethodParams m_methodParams;
};

/*
 * Lets the user enter the rock, tunnel and lining data, and works out the support resistance and
 * the segment thickness from them. The fields are bound to `m_param`, a copy of the object's
 * parameters, so a handler first reads the controls into the copy, then changes it and shows it
 * again. The button passes the copy to `CKWConsandRest`; the object itself is written on OK.
 */
#include "module/shell/dialogs/consand_rest_dialog.h"

#include <array>

#include "module/design/rectangle.h"

namespace {

/// K of the structure classes 1, 2 and 3.
constexpr std::array kSafetyFactors{1.7, 1.6, 1.5};

}  // namespace

// `thickness` is kept in metres and shown in millimetres, so 0.35 appears as 350. The combo stores
// 1, 2 or 3 for its three lines. The safety factor has no field of its own and follows the combo.
Fields CDlgConsandRest::DeclareFields() {
    const auto frictionAngle = [](int id, const char* label, double& angle) -> Field {
        return Number(id, label, "°", angle).InDegrees().Range(0, 90);
    };
    ConsandRestParam& p = m_param;
    return {Row({
        Group("围岩",
              {
                  Number(IDC_UNIT_WEIGHT, "围岩重度γ:", "kN/m<sup>3</sup>", p.unitWeight),
                  Number(IDC_COHESION, "围岩弹性粘聚力 C:", "kPa", p.cohesion),
                  frictionAngle(IDC_FRICTION_ANGLE, "围岩弹性内摩擦角φ:", p.frictionAngle),
                  Number(IDC_PLASTIC_COHESION, "围岩塑性粘聚力 C<sub>r</sub>:", "kPa", p.plasticCohesion),
                  frictionAngle(IDC_PLASTIC_FRICTION_ANGLE, "围岩塑性内摩擦角φ<sub>r</sub>:", p.plasticFrictionAngle),
                  Number(IDC_MODULUS, "围岩弹性模量 E:", "kPa", p.modulus),
                  Number(IDC_POISSON, "围岩泊松比μ:", "", p.poisson).Range(0, 1),
                  Number(IDC_PLASTIC_RADIUS, "围岩塑性区半径 R<sub>p</sub>:", "m", p.plasticRadius),
              }),
        Column({
            Group("隧道与支护",
                  {
                      Number(IDC_DEPTH, "隧道埋深 H:", "m", p.depth),
                      Number(IDC_TUNNEL_RADIUS, "隧道半径 R:", "m", p.tunnelRadius),
                      Number(IDC_CONCRETE_STRENGTH, "混凝土抗压强度 R<sub>a</sub>:", "kPa", p.concreteStrength),
                      Number(IDC_LOAD_SHARE, "二次支护承担荷载比ζ:", "", p.loadShare).Range(0, 1),
                      Number(IDC_WATER_PRESSURE, "内壁等效均布水压 p:", "kPa", p.waterPressure),
                      Combo(IDC_STRUCTURE_CLASS, "建筑物级别:", p.structureClass, {"1", "2，3", "4，5"})
                          .CountedFrom(1)
                          .OnChange([this] { OnStructureClassChanged(); }),
                  }),
            Group("计算结果",
                  {
                      Number(IDC_SUPPORT_RESISTANCE, "隧道周边设计支护阻力ｐ<sub>i</sub>:", "kPa", p.supportResistance),
                      Number(IDC_THICKNESS, "管片计算厚度 h:", "mm", p.thickness).Scale(kMmPerMetre),
                      Button(IDC_COMPUTE, "计算", [this] { OnCompute(); }),
                  }),
        }),
    })};
}

// A value that cannot be read keeps the dialog open and leaves the object as it was.
void CDlgConsandRest::OnOK() {
    if (!UpdateData()) return;
    m_object.SetParameters(m_param, false);
    EndDialog(IDOK);
}

void CDlgConsandRest::OnCompute() {
    // The controls must be read first, or the formula would work on the values of the last
    // reading.
    if (!UpdateData()) return;
    if (CKWConsandRest::ComputeSupport(m_param)) {
        UpdateData(false);
    } else {
        Refuse(FindSingularInput(),
               "无法计算支护阻力。\n两个半径和混凝土抗压强度应大于 0，塑性内摩擦角应大于 0° 且小于 90°。");
    }
}

// Stores what has been typed before the controls are rewritten, since `UpdateData(false)` would
// otherwise replace it with the older values of `m_param`.
void CDlgConsandRest::OnStructureClassChanged() {
    StoreAcceptable();
    // The combo counts from 1 and the array from 0: its second line, \"2，3\", stores 2 and takes
    // element 1, which is 1.6. `at` throws for a class outside 1 to 3.
    m_param.safetyFactor = kSafetyFactors.at(m_param.structureClass - 1);
    UpdateData(false);
}

// The first fault in this order is named, so with both radii at 0 the plastic radius gets the
// blame. The friction angle is what remains once the other three are positive; it is not tested
// here. Its range lets 0° and 90° through, which the message excludes.
int CDlgConsandRest::FindSingularInput() const {
    if (m_param.plasticRadius <= 0) return IDC_PLASTIC_RADIUS;
    if (m_param.tunnelRadius <= 0) return IDC_TUNNEL_RADIUS;
    if (m_param.concreteStrength <= 0) return IDC_CONCRETE_STRENGTH;
    return IDC_PLASTIC_FRICTION_ANGLE;
}

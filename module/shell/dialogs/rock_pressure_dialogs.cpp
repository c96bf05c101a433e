/*
 * Offers five ways to give the rock pressure on the ring: typed directly, by coefficients, and by
 * three methods that work from properties of the rock and the depth. Apart from the direct one,
 * the dialogs share a layout of inputs, results and sketch from `Arrange`. Their fields edit
 * `m_info`, `m_params` and `m_intensities`, and `Store` writes these to the rock and the load.
 * `CheckInputs` holds the conditions that a plain field range cannot express.
 */
#include "module/shell/dialogs/rock_pressure_dialogs.h"

#include <array>
#include <cmath>

#include "module/resources/images.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/surrounding_rock_dialog.h"
#include "platform/foundation/message.h"

namespace {

constexpr const char* kVerticalLabel = "垂直均布围岩压力强度 q:";
constexpr const char* kUpperLabel = "水平均布围岩压力强度 e<sub>1</sub>:";
constexpr const char* kLowerLabel = "水平均布围岩压力强度 e<sub>2</sub>:";
constexpr const char* kSketchCaption = "围岩压力示意图";

/// What the design code allows for a ratio in one class of rock.
struct RatioRule {
    double min;
    double max;
    // The value filled in when the user switches to this class of rock.
    double usual;
    const char* refusal;

    // Only the upper end has a tolerance; the lower end is compared exactly. A rule whose minimum
    // needs slack must carry it in `min`.
    bool Allows(double ratio) const { return ratio >= min && ratio - max <= g_zero; }
};

// `CheckInputs` unpacks these two by position, so their order matters.
struct ClassRules {
    RatioRule lateralRatio;
    RatioRule thetaCoef;
};

// Classes count from 1, so class 3 reads `kRules[2]`, with a lateral ratio from 0 to 0.15. A class
// outside 1 to 5 makes `at` throw.
const ClassRules& RulesOf(int rockClass) {
    static constexpr RatioRule kNoLateral{0, 0, 0, "根据规范, Ⅰ～Ⅱ类围岩，水平与垂直应力之比应取0"};
    // One value is allowed, and `g_zero` is taken off the minimum because `Allows` has no slack
    // there: a 0.9 that came out a hair low would otherwise be refused.
    static constexpr RatioRule kFirmTheta{0.9 - g_zero, 0.9, 0.9, "根据规范, Ⅰ～Ⅲ类围岩，计算θ时的系数应取0.9"};
    static constexpr std::array<ClassRules, 5> kRules{{
        {kNoLateral, kFirmTheta},
        {kNoLateral, kFirmTheta},
        {{0, 0.15, 0.15, "根据规范, Ⅲ类围岩，水平与垂直应力之比应 ≤0.15，即应在0～0.15间取值"}, kFirmTheta},
        {{0.15, 0.3, 0.225, "根据规范, Ⅳ类围岩，水平与垂直应力之比应在0.15～0.3间取值"},
         {0.7, 0.9, 0.8, "根据规范, Ⅳ类围岩，计算θ时的系数应在0.7～0.9间取值"}},
        {{0.3, 0.5, 0.4, "根据规范, Ⅴ类围岩，水平与垂直应力之比应在0.3～0.5间取值"},
         {0.5, 0.7, 0.6, "根据规范, Ⅴ类围岩，计算θ时的系数应在0.5～0.7间取值"}},
    }};
    return kRules.at(rockClass - 1);
}

}  // namespace

// The comparison tells the base class whether the load already comes from this dialog's method.
// The fields start from what the rock and the load hold now.
RockPressureDialog::RockPressureDialog(std::string title, LoadType method, CLdSRockPressure& load,
                                       CKWSurroundingRock& rock, QWidget* parent)
    : ComputedLoadDialog(std::move(title), load, load.GetLoadType() == method, parent),
      m_info(rock.GetBasicInfo()),
      m_params(rock.GetMethodParams()),
      m_intensities(FromPressureRecord(load.GetPressures())),
      m_load(load),
      m_rock(rock) {}

// The methods that need a friction angle all edit the same member under their own label, so an
// angle stored by one is what the next one offers.
Field RockPressureDialog::FrictionAngle(int id, std::string label) {
    return Number(id, std::move(label), "°", m_info.frictionAngle).InDegrees().Range(0, 90);
}

// Puts the inputs above the results on the left and the sketch on the right.
Fields RockPressureDialog::Arrange(Fields inputs, Fields results, Field sketch) {
    return {Row({
        Column({Group("计算参数", std::move(inputs)), Group("围岩压力设计值", std::move(results))}),
        std::move(sketch),
    })};
}

// Writes every parameter, including those the current method does not show; these go back as they
// were read. The pressures come from `GetPressures`, so a method can map its intensities in its
// own way.
void RockPressureDialog::Store() {
    m_rock.SetBasicInfo(m_info);
    m_rock.SetDepthAndSurcharge(m_params.depth, m_params.surcharge);
    m_rock.SetPressureCoefficients(m_params.verticalCoef, m_params.horizontalCoef);
    m_rock.SetCollapseReduction(m_params.collapseReduction);
    m_rock.SetStressRatio(m_params.stressRatio);
    m_rock.SetDeepShallowParams(m_params.lateralRatio, m_params.thetaCoef);
    m_load.SetPressures(GetPressures());
}

Fields CDlgRockPressureDirect::DeclareFields() {
    // The record holds components along the axes; `inwards` is the sign of one that presses on the ring.
    const auto pressure = [this](int id, const char* label, double& component, int inwards) -> Field {
        // The field shows the component times the sign and the factor, and stores the reverse. At
        // the top, where pressing on the ring is negative, a component of -100 with a factor of
        // 1.2 reads 120, and typing 120 stores -100. The user thus enters positive design values
        // on all sides.
        return Number(id, label, kPressureUnit, component)
            .Scale(inwards * m_factor)
            .Range(-kLargestIntensity, kLargestIntensity);
    };
    RockPressureParam& p = m_pressures;
    return {
        Row({
            Column({
                pressure(IDC_TOP_LEFT, "顶左垂直围压强度q<sub>1</sub>:", p.topLeft, -1),
                pressure(IDC_TOP_RIGHT, "顶右垂直围压强度q<sub>1</sub>':", p.topRight, -1),
                pressure(IDC_BOTTOM_LEFT, "底左垂直围压强度q<sub>2</sub>:", p.bottomLeft, 1),
                pressure(IDC_BOTTOM_RIGHT, "底右垂直围压强度q<sub>2</sub>':", p.bottomRight, 1),
                pressure(IDC_LEFT_UPPER, "左上水平围压强度e<sub>1</sub>:", p.leftUpper, 1),
                pressure(IDC_LEFT_LOWER, "左下水平围压强度e<sub>1</sub>':", p.leftLower, 1),
                pressure(IDC_RIGHT_UPPER, "右上水平围压强度e<sub>2</sub>:", p.rightUpper, -1),
                pressure(IDC_RIGHT_LOWER, "右下水平围压强度e<sub>2</sub>':", p.rightLower, -1),
                Factor(IDC_FACTOR),
            }),
            Sketch(IDB_ROCK_DIRECT),
        }),
        Label("（注：该方法中所输入的围岩压力强度均为设计值）"),
    };
}

Fields CDlgRockPressureCoef::DeclareFields() {
    return Arrange(
        {
            Number(IDC_VERTICAL_COEF, "围岩垂直压力系数S<sub>y</sub>:", "", m_params.verticalCoef).Range(0, 1),
            Number(IDC_HORIZONTAL_COEF, "围岩水平压力系数S<sub>h</sub>:", "", m_params.horizontalCoef).Range(0, 1),
        },
        {
            Factor(IDC_FACTOR),
            Intensity(IDC_VERTICAL, kVerticalLabel, m_intensities.vertical),
            Intensity(IDC_HORIZONTAL, "水平均布围岩压力强度 e:", m_intensities.upper),
            ComputeButton(IDC_COMPUTE),
        },
        Sketch(IDB_ROCK_COEFFICIENT));
}

// This method has one horizontal intensity for the whole height, so it serves as the upper and the
// lower one: 100 vertical and 40 horizontal give {100, 40, 40}. `m_intensities.lower` has no field
// here and must not be used.
RockPressureParam CDlgRockPressureCoef::GetPressures() const {
    return ToPressureRecord({m_intensities.vertical, m_intensities.upper, m_intensities.upper});
}

Fields CDlgRockPressureProtodyakonov::DeclareFields() {
    // D and 2D are the same member, the second scaled by 2, so a diameter of 6 reads 6 and 12.
    // Both are there to compare the depth with. The reduction factor has no range, as values
    // outside 0 to 1 are only warned about.
    return Arrange(
        {
            Number(IDC_FIRMNESS, "围岩坚固系数 f:", "", m_info.firmness).Range(0, 99999),
            FrictionAngle(IDC_FRICTION_ANGLE, "围岩内摩擦角 φ:"),
            Number(IDC_REDUCTION, "塌落拱高度折减系数η:", "", m_params.collapseReduction).OnKillFocus([this] {
                OnKillFocusReduction();
            }),
            Number(IDC_DEPTH, "隧洞埋深:", "m", m_params.depth),
            Number(IDC_DIAMETER, " D:", "m", m_diameter).ReadOnly(),
            Number(IDC_TWO_DIAMETERS, " 2D:", "m", m_diameter).Scale(2).ReadOnly(),
            Label("说明：普氏理论要求\n      隧洞埋深≥２Ｄ"),
        },
        {
            Factor(IDC_FACTOR),
            Intensity(IDC_VERTICAL, kVerticalLabel, m_intensities.vertical),
            Intensity(IDC_UPPER, kUpperLabel, m_intensities.upper),
            Result(IDC_LOWER, kLowerLabel, kPressureUnit, m_intensities.lower).Range(-kLargestIntensity, 99999),
            ComputeButton(IDC_COMPUTE),
        },
        Sketch(IDB_ROCK_COVER, kSketchCaption));
}

// The depth is judged first, since the method does not apply at all to a shallow tunnel. The
// firmness needs its own test because its field admits 0.
bool CDlgRockPressureProtodyakonov::CheckInputs() {
    if (!IsDeepEnoughForArch(m_params.depth, m_diameter)) {
        return Refuse(IDC_DEPTH, "隧洞埋深太浅，普氏理论不适合！\n普氏理论要求隧洞埋深≥２Ｄ");
    }
    return m_info.firmness > 0 || Refuse(IDC_FIRMNESS, "围岩坚固系数 f 应大于0！");
}

void CDlgRockPressureProtodyakonov::OnKillFocusReduction() {
    // If the controls cannot be read, the member may not match the text, so it is not judged.
    if (!UpdateData()) return;
    // Both tests only warn, and the value stays: 1.2 brings the first message and is kept, while 0
    // and 1 themselves pass quietly.
    if (m_params.collapseReduction > 1) AfxMessageBox(IDS_ARCH_FACTOR_ABOVE_ONE, Severity::kWarning);
    if (m_params.collapseReduction < 0) AfxMessageBox(IDS_ARCH_FACTOR_BELOW_ZERO, Severity::kWarning);
}

Fields CDlgRockPressureTerzaghi::DeclareFields() {
    return Arrange(
        {
            Number(IDC_STRESS_RATIO, "水平应力与垂直应力之比 k:", "", m_params.stressRatio).Range(0, 99999),
            Number(IDC_FIRMNESS, "围岩坚固系数 f:", "", m_info.firmness).Range(0, 999999),
            FrictionAngle(IDC_FRICTION_ANGLE, "计算内摩擦角 φ:"),
            Number(IDC_DEPTH, "上覆层厚度 h:", "m", m_params.depth).Range(0, 999999),
            Number(IDC_SURCHARGE, "地面超载ｑ。:", kPressureUnit, m_params.surcharge).Range(0, 999999),
        },
        {
            Factor(IDC_FACTOR),
            Intensity(IDC_VERTICAL, kVerticalLabel, m_intensities.vertical),
            Intensity(IDC_UPPER, kUpperLabel, m_intensities.upper),
            Intensity(IDC_LOWER, kLowerLabel, m_intensities.lower),
            ComputeButton(IDC_COMPUTE),
        },
        Sketch(IDB_ROCK_COVER, kSketchCaption));
}

bool CDlgRockPressureTerzaghi::CheckInputs() {
    // Only whole numbers can be entered here, but another method may have given the rock a fraction.
    const double firmness = m_info.firmness;
    // A fraction passes only if it equals the rock's stored firmness: with 2.5 in the rock, 2.5 is
    // accepted, but a newly typed 3.5 is refused.
    return firmness == std::trunc(firmness) || firmness == GetRock().GetBasicInfo().firmness ||
           Refuse(IDC_FIRMNESS, "围岩坚固系数 f 应为整数！");
}

Fields CDlgRockPressureDepth::DeclareFields() {
    // The range of 0 to 1 on the two ratios is just the outer limit; the narrower one depends on
    // the rock class and is tested in `CheckInputs`.
    return Arrange(
        {
            RockClassCombo(IDC_ROCK_CLASS, m_info.rockClass).OnChange([this] { OnRockClassChanged(); }),
            Number(IDC_DEPTH, "隧洞埋深 H:", "m", m_params.depth).Range(0, 999999),
            FrictionAngle(IDC_FRICTION_ANGLE, "计算摩擦角φ:"),
            Number(IDC_LATERAL_RATIO, "水平应力与垂直应力之比:", "", m_params.lateralRatio).Range(0, 1),
            Number(IDC_THETA_COEF, "θ/φ(计算θ时的系数):", "", m_params.thetaCoef).Range(0, 1),
            Number(IDC_SURCHARGE, "地面超载ｑ<sub>o</sub>:", kPressureUnit, m_params.surcharge).Range(0, 999999),
        },
        {
            Factor(IDC_FACTOR),
            Intensity(IDC_VERTICAL, kVerticalLabel, m_intensities.vertical),
            Intensity(IDC_UPPER, kUpperLabel, m_intensities.upper),
            Result(IDC_LOWER, kLowerLabel, kPressureUnit, m_intensities.lower),
            ComputeButton(IDC_COMPUTE),
        },
        Sketch(IDB_ROCK_COVER, kSketchCaption));
}

// The lateral ratio is judged first, so one message appears at a time. In class 4 a lateral ratio
// of 0.2 passes, but a θ coefficient of 0.65 is refused, being below 0.7.
bool CDlgRockPressureDepth::CheckInputs() {
    const auto& [lateralRatio, thetaCoef] = RulesOf(m_info.rockClass);
    if (!lateralRatio.Allows(m_params.lateralRatio)) return Refuse(IDC_LATERAL_RATIO, lateralRatio.refusal);
    return thetaCoef.Allows(m_params.thetaCoef) || Refuse(IDC_THETA_COEF, thetaCoef.refusal);
}

void CDlgRockPressureDepth::OnRockClassChanged() {
    // Only the class is read, so half-typed text in the other fields cannot get in the way. It has
    // to come first, as the lookups below depend on it.
    UpdateFields({IDC_ROCK_CLASS});
    m_params.lateralRatio = RulesOf(m_info.rockClass).lateralRatio.usual;
    m_params.thetaCoef = RulesOf(m_info.rockClass).thetaCoef.usual;
    // Only the two ratios are shown anew, which leaves unread text in the other fields alone.
    // Switching to class 5 puts 0.4 and 0.6 there, replacing whatever was typed.
    UpdateFields({IDC_LATERAL_RATIO, IDC_THETA_COEF}, false);
}

/*
 * Keeps the data of the rock around the tunnel, writes it into the report and exchanges it with an
 * archive. The basic data serve every pressure method, while the method parameters form one pool
 * from which each method reports its own inputs. The object does not remember which method is in
 * use; the caller passes it in. Serialize has no separate branches for loading and storing, so the
 * order of its calls is the layout of the record.
 */
#include "module/model/surrounding_rock.h"

#include <array>

#include "module/model/persistence.h"
#include "module/report/report_pen.h"

namespace {

constexpr std::array kRockClassNames{"Ⅰ级", "Ⅱ级", "Ⅲ级", "Ⅳ级", "Ⅴ级"};

/// A ratio or coefficient that the dialogs take between 0 and 1.
constexpr StoredRange kFraction{0, 1};

// The name table sets the upper limit, so a class that passes can be looked up in it.
bool IsRockClass(int rockClass) { return rockClass >= 1 && rockClass <= std::ssize(kRockClassNames); }

// Only the inputs that the given method uses are written; a load type that is no rock method
// writes nothing.
void WriteMethodInputs(ReportPen& pen, LoadType method, const RockMethodParams& inputs) {
    switch (method) {
    case LoadType::kRockDirect: pen.Line(style::kValue, "无。"); break;
    case LoadType::kRockCoefficient:
        pen.Value("围岩垂直压力系数：", inputs.verticalCoef);
        pen.Value("围岩水平压力系数：", inputs.horizontalCoef);
        break;
    case LoadType::kRockProtodyakonov: pen.Value("隧洞埋深：", inputs.depth, " m"); break;
    case LoadType::kRockTerzaghi:
        pen.Value("水平应力与垂直应力之比：", inputs.stressRatio);
        pen.Value("上覆层厚度：", inputs.depth, " m");
        pen.Value("地面超载：", inputs.surcharge, " kPa");
        break;
    // Takes its stress ratio from `lateralRatio`, whereas the Terzaghi case reads `stressRatio`.
    // The two are separate values despite their similar labels.
    case LoadType::kRockDeepShallow:
        pen.Value("隧洞埋深：", inputs.depth, " m");
        pen.Value("水平应力/垂直应力：", inputs.lateralRatio);
        pen.Value("θ/φ(计算θ时的系数)：", inputs.thetaCoef);
        pen.Value("地面超载：", inputs.surcharge, " kPa");
        break;
    default: break;
    }
}

}  // namespace

void RockBasicInfo::Serialize(CArchive& ar, bool withFirmness) {
    ar.Exchange(rockClass);
    ar.Require(IsRockClass(rockClass), "围岩分级超出范围");
    ExchangeInRange(ar, unitWeight, {0, 99999}, "围岩重度");
    ExchangeInRange(ar, poisson, kFraction, "围岩泊松比");
    ExchangeInRange(ar, modulus, {0, 99999999999}, "围岩弹性模量");
    // The firmness sits in the middle of the record, so reading with the wrong flag would shift
    // every value after it.
    if (withFirmness) ExchangeInRange(ar, firmness, {0, 999999}, "围岩坚固系数");
    // The limits are written in degrees, though the member is in radians.
    ExchangeInRange(ar, frictionAngle, StoredRange{0, 90}.InDegrees(), "围岩内摩擦角");
    // Right comes before left, as in SideValues. The Side enumeration has them the other way
    // round, so a loop over it would swap the two.
    for (double* value : {&resistance.top, &resistance.bottom, &resistance.right, &resistance.left}) {
        ExchangeInRange(ar, *value, {}, "围岩弹性抗力系数");
    }
    for (double* value : {&reduction.top, &reduction.bottom, &reduction.right, &reduction.left}) {
        ExchangeInRange(ar, *value, kFraction, "围岩压力折减系数");
    }
}

// Classes count from 1 and the table from 0: class 3 reads element 2, "Ⅲ级".
CString GetRockClassName(int rockClass) { return IsRockClass(rockClass) ? kRockClassNames[rockClass - 1] : ""; }

const CRuntimeClass CKWSurroundingRock::kClass = ModelClass<CKWSurroundingRock>("CKWSurroundingRock");

// Several methods share these two: the depth is an input of the Protodyakonov, Terzaghi and
// deep/shallow methods, the surcharge of the last two.
void CKWSurroundingRock::SetDepthAndSurcharge(double depth, double surcharge) {
    m_methodParams.depth = depth;
    m_methodParams.surcharge = surcharge;
}

void CKWSurroundingRock::SetPressureCoefficients(double vertical, double horizontal) {
    m_methodParams.verticalCoef = vertical;
    m_methodParams.horizontalCoef = horizontal;
}

void CKWSurroundingRock::SetDeepShallowParams(double lateralRatio, double thetaCoef) {
    m_methodParams.lateralRatio = lateralRatio;
    m_methodParams.thetaCoef = thetaCoef;
}

void CKWSurroundingRock::WriteBasicInfoTable(ReportPen& pen) const {
    const RockBasicInfo& info = m_basicInfo;
    // Three significant digits turn the default modulus of 10000 into 1e+04.
    ReportRow row{{GetRockClassName(info.rockClass)}, {Format("%.3g", info.modulus)}};
    // The order must follow the column headings below; the friction angle is converted, so π/4
    // appears as 45.000.
    for (const double value : {info.unitWeight, info.poisson, Degrees(info.frictionAngle), info.firmness}) {
        row.push_back({Format("%.3f", value)});
    }
    pen.Table("围岩基本信息参数表",
              {"围岩分级", "弹性模量E(kN/m2)", "重度(容重)γ(kN/m3)", "泊松比", "内摩擦角", "坚固系数"}, {row});
}

void CKWSurroundingRock::WritePressureMethod(ReportPen& pen, LoadType method) const {
    pen.Item("围岩压力计算方法：", GetRockPressureMethodName(method) + "。");
    pen.Label("计算参数：");
    WriteMethodInputs(pen, method, m_methodParams);
    pen.Use(style::kValue).End("( 其他围岩信息请参考 围岩基本信息参数表 )", Emphasis::kBold | Emphasis::kSmall);

    pen.Label("围岩压力折减系数：");
    // The report goes top, left, bottom, right, which is not the order of the record.
    pen.Value("顶部：", m_basicInfo.reduction.top);
    pen.Value("左侧：", m_basicInfo.reduction.left);
    pen.Value("底部：", m_basicInfo.reduction.bottom);
    pen.Value("右侧：", m_basicInfo.reduction.right);
}

// `collapseReduction` has no line here, so loading leaves the value that the object already holds.
void CKWSurroundingRock::Serialize(CArchive& ar) {
    m_basicInfo.Serialize(ar, /*withFirmness=*/true);
    RockMethodParams& p = m_methodParams;
    ExchangeInRange(ar, p.depth, {}, "隧洞埋深");
    ExchangeInRange(ar, p.surcharge, {0, 999999}, "地面超载");
    ExchangeInRange(ar, p.verticalCoef, kFraction, "围岩垂直压力系数");
    ExchangeInRange(ar, p.horizontalCoef, kFraction, "围岩水平压力系数");
    ExchangeInRange(ar, p.stressRatio, {0, 99999}, "水平应力与垂直应力之比");
    ExchangeInRange(ar, p.lateralRatio, kFraction, "水平应力与垂直应力之比");
    ExchangeInRange(ar, p.thetaCoef, kFraction, "θ/φ");
}

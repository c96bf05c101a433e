// Sections 1.3 and 1.4 of the calculation report: the model as it was entered.

#include <cmath>

#include "module/analysis/analysis_model.h"
#include "module/report/report_pen.h"

namespace {

using enum Emphasis;

/// The name of a choice among those numbered from `first`; empty for a number that is none of them.
template <class Choice>
CString NameOf(Choice choice, int first, std::initializer_list<const char*> names) {
    // The counter starts at `first` and moves on after each comparison, so the names must stand in
    // the order of the enumeration's numbers. With `first` 1 and three names, a choice of 2 fails
    // against 1 and then matches the second name; a choice of 4 matches none.
    for (int number = first; const char* name : names) {
        if (static_cast<int>(choice) == number++) return name;
    }
    return {};
}

// Keeps three significant digits whatever the magnitude: 1234567 reads 1.23e+06, and 0.00125 stays
// 0.00125.
CString Brief(double value) { return Format("%.3g", value); }
// Keeps three decimals, so a positive value below 0.0005 reads 0.000.
CString Fixed(double value) { return Format("%.3lf", value); }

// Describes the first material alone, however many the ring has. Without materials the heading
// that the caller has written stays, with no table under it. The unit weight is the ring's own,
// not the material's.
void WriteMaterialTable(ReportPen& pen, const SegmentJointParams& ring) {
    if (ring.materials.empty()) return;
    const CSTMaterial& material = ring.materials.front();
    pen.Table("隧洞断面衬砌材料参数表", {"材料名称", "弹性模量E(kN/m2)", "重度γ(kN/m3)", "面积A(m2)", "转动惯量I(m4)"},
              {{{material.GetName()},
                {Format("%g ", material.GetE())},
                {Fixed(ring.unitWeight)},
                {Brief(material.GetA())},
                {Brief(material.GetI())}}});
}

void WriteJointAxialReport(ReportPen& pen, const SegmentJointParams& joint) {
    pen.Label("轴向刚度：");
    pen.Value("kn0+：", Brief(joint.Kn0Plus), " kN/m2");
    pen.Value("kn0-：", Brief(joint.Kn0Minus), " kN/m2");
    // Um belongs to the nonlinear law alone, whereas the further shear and rotation values are
    // written for any law but the linear one.
    if (joint.ILIN == JointLaw::kNonlinear) pen.Value("Um：", Fixed(joint.Um), " m");
}

void WriteJointShearReport(ReportPen& pen, const SegmentJointParams& joint) {
    pen.Label("剪切刚度：");
    pen.Value("ks1：", Brief(joint.Kq1), " kN/m2");
    // A linear joint has a single shear stiffness, so its list ends with ks1.
    if (joint.ILIN == JointLaw::kLinear) return;
    pen.Value("ks2：", Brief(joint.Kq2), " kN/m2");
    pen.Value("Vm：", Fixed(joint.Vm), " m");
}

void WriteJointRotationReport(ReportPen& pen, const SegmentJointParams& joint) {
    constexpr std::string_view kUnit = " kN·m/rad/m";
    pen.Label("转动刚度：");
    pen.Value("kθ1+：", Brief(joint.Kst1Plus), kUnit);
    pen.Value("kθ1-：", Brief(joint.Kst1Minus), kUnit);
    if (joint.ILIN == JointLaw::kLinear) return;
    pen.Value("kθ2+：", Brief(joint.Kst2Plus), kUnit);
    pen.Value("kθ2-：", Brief(joint.Kst2Minus), kUnit);
    pen.Value("Sθ+：", Brief(joint.SitaPlus), " rad");
    pen.Value("Sθ-：", Brief(joint.SitaMinus), " rad");
}

void WriteMaterials(ReportPen& pen, const SegmentJointParams& ring) {
    pen.Heading(style::kHeading3, "1.3.3 材料参数");
    pen.Heading(style::kHeading4, "1.3.3.1 衬砌材料参数");
    WriteMaterialTable(pen, ring);

    pen.Heading(style::kHeading4, "1.3.3.2 管片接头参数");
    // The laws are numbered from 1. A number outside 1 to 3 would give the item an empty text.
    pen.Item("接头模式：", NameOf(ring.ILIN, 1, {"线性。", "双线性。", "非线性。"}));
    WriteJointAxialReport(pen, ring);
    WriteJointShearReport(pen, ring);
    WriteJointRotationReport(pen, ring);
    pen.Label("偏心参数：");
    pen.Value("ecc0：", Brief(ring.Ecc0), " m");

    pen.Heading(style::kHeading4, "1.3.3.3 纵向螺栓参数");
    pen.Label("纵向螺栓剪断刚度：");
    pen.Value("周向：", Brief(ring.Knq), " kN/m");
    pen.Value("径向：", Brief(ring.Ksq), " kN/m");
}

void WriteGroundSprings(ReportPen& pen, const GroundSpringParams& ground) {
    pen.Heading(style::kHeading3, "1.3.5 地层弹簧参数");
    // This mode is numbered from 0, unlike the other choices of this chapter; counting from 1
    // would name the wrong mode.
    pen.Item("地层弹簧作用模式：", NameOf(ground.IRAC, 0, {"全周弹簧作用模式。", "局部弹簧作用模式。"}));
    pen.Label("弹性抗力系数：");
    pen.Value("压缩状态法向+：", Brief(ground.GKNPlus), " kN/m3");
    pen.Value("压缩状态切向+：", Brief(ground.GKTPlus), " kN/m3");
    // The tension values are written only when springs act around the whole ring.
    if (ground.IRAC != GroundSpringMode::kWholeRing) return;
    pen.Value("拉伸状态法向-：", Brief(ground.GKNMinus), " kN/m3");
    pen.Value("拉伸状态切向-：", Brief(ground.GKTMinus), " kN/m3");
}

void WriteLoads(ReportPen& pen, const CKWProfOrnModel& model) {
    using enum LoadType;
    pen.Heading(style::kHeading3, "1.3.6 荷载");
    for (int number = 0; const LoadType type : {kRockPressure, kInWater, kExWater, kGrouting, kSeismic, kTemperature}) {
        const CString name = type == kInWater ? "内水压力" : type == kExWater ? "外水压力" : GetLoadTypeName(type);
        pen.Heading(style::kHeading4, Format("1.3.6.%d %s", ++number, name));
        const CKWLoad* load = model.GetLoad(type);
        if (!load) {
            pen.Body(name + "尚未定义");
            continue;
        }
        // The method of finding the rock pressure is known to the surrounding rock, not to the
        // load, so it is written separately, ahead of the load's own values.
        if (type == kRockPressure) model.GetSurroundingRock().WritePressureMethod(pen, load->GetLoadType());
        load->WriteReport(pen);
    }
}

void WriteControlParams(ReportPen& pen, const ControlParams& control) {
    pen.Heading(style::kHeading3, "1.3.7 控制参数设置");
    pen.Heading(style::kHeading4, "1.3.7.1 计算模型");
    pen.Item("单元类型：",
             NameOf(control.IMODL, 1,
                    {"直梁匀质圆环", "曲梁匀质圆环", "直梁弹簧元", "曲梁弹簧元", "直梁接头元", "曲梁接头元"}));
    // η and ζ are listed for the homogeneous ring models only.
    if (control.IsHomogeneous()) {
        pen.Label("匀质圆环(修正惯用法)参数：");
        pen.Value("η＝", Fixed(control.Ata));
        pen.Value("ζ＝", Fixed(control.Zata));
    }

    pen.Heading(style::kHeading4, "1.3.7.2 管片拼装");
    pen.Item("拼装方法：", NameOf(control.IRIN, 1, {"通缝拼装(A)", "错缝拼装(A-B-A)", "错缝拼装(A-B-C)"}));
    // Bolts to the neighbouring rings are listed only where the joints are staggered.
    if (control.IRIN != RingAssembly::kAligned) {
        // The fraction is cut off first, because %.0f alone would round: 2.7 reads 2 here, not 3.
        pen.Item("前后环与当前环转动螺栓数：", Format("%.0f", std::trunc(control.DALF)));
    }

    pen.Heading(style::kHeading4, "1.3.7.3 迭代控制");
    pen.Body(Format("增量加载总数： %d", control.NSTE));
    pen.Body(Format("增量输出控制参数： %d", control.IOUT));
    pen.Body(Format("迭代控制参数：%s", control.ITER ? "迭代运算" : "无迭代运算"));
}

void WriteWorkConditions(ReportPen& pen, const CKWProfOrnModel& model) {
    pen.Heading(style::kHeading2, "1.4 工况和荷载组合");
    const int count = model.GetWorkConditionCount();
    // Without conditions the section ends here, so neither the current condition nor the remark on
    // partial factors follows.
    if (count == 0) return pen.End("尚未定义工况和荷载组合");

    pen.Use(style::kBody)
        .Text("本次计算中，共定义了")
        .Text(Format(" %d种 ", count), kBold | kRed)
        .End("工况。分列如下：");
    for (int index = 0; index < count; ++index) {
        const CKWLoadWorkCondition& condition = *model.GetWorkCondition(index);
        pen.Use(style::kCondition).Text(Format("工况 %d：", index + 1));
        // When partial factors act, the condition receives a function that looks up the factor in
        // force for a load type. Otherwise it is written without factors, and the remark that
        // closes this section explains why.
        if (CKWProfOrnModel::PartialFactorsAct()) {
            condition.WriteReport(pen,
                                  [&](LoadType type) { return CKWProfOrnModel::GetActingFactor(condition, type); });
        } else {
            condition.WriteReport(pen);
        }
    }
    pen.End();

    const CKWLoadWorkCondition* current = model.GetCurrentWorkCondition();
    if (!current) {
        pen.End("尚未指定计算需要的当前工况。", kBold);
    } else {
        pen.Use(style::kCondition).Text("其中参与计算的当前工况为：").End(current->GetName() + "组合", kBold | kRed);
    }
    if (!CKWProfOrnModel::PartialFactorsAct()) {
        pen.Body("所用设计规范不采用分项系数，各项荷载及衬砌自重均按标准值参与计算。");
    }
}

}  // namespace

// The section numbers are fixed text in the headings, so these calls must keep their order. A
// missing cross-section is reported in a line and the chapter goes on, but `m_rock` is used
// without a test and must be set.
void CKWProfOrnModel::WriteReport(ReportPen& pen) const {
    pen.Heading(style::kHeading3, "1.3.1 断面参数");
    pen.Use(style::kBody).Text("隧洞断面类型：");
    if (m_section) {
        m_section->WriteReport(pen);
    } else {
        pen.End("断面尚未定义", kBold);
    }

    WriteMaterials(pen, m_segmentJoint);
    pen.Heading(style::kHeading3, "1.3.4 围岩基本参数");
    m_rock->WriteBasicInfoTable(pen);
    WriteGroundSprings(pen, m_groundSpring);
    WriteLoads(pen, *this);
    WriteControlParams(pen, m_controlParams);
    WriteWorkConditions(pen, *this);
}

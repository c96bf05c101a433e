/*
 * Model objects write their report passages through a pen into an in-memory capture, and the
 * captured plain text is compared with what is expected. In that text the cells of a table row are
 * joined by "|" and rows or paragraphs end with a newline, so a passage can pin down a whole row.
 * Most checks look for passages anywhere in the text and so do not fix their order.
 */
#include <gmock/gmock.h>

#include "module/model/work_condition.h"
#include "tests/module/model/all_loads.h"
#include "tests/support/meshed_ring.h"
#include "tests/support/report_capture.h"

namespace {

using testing::HasSubstr;

class ModelReport : public testing::Test {
protected:
    ReportCapture m_report;
    ReportPen& m_pen = m_report.Pen();
};

TEST_F(ModelReport, TheSectionGivesDiametersAndOneRowForEachSegment) {
    m_pen.Text("隧洞断面类型：");
    CKWSTGeneralSect{SegmentLayoutParam{}}.WriteReport(m_pen);
    const CString text = m_report.Text();
    EXPECT_THAT(text, testing::StartsWith("隧洞断面类型：圆形断面, 矩形管片拼装。\n管片总数： 8\n管片外直径： 5.600 m\n"
                                          "管片内直径： 5.000 m\n管片定位角θs： 0.000 °\n"));
    // The default layout has 24 bolts 15° apart, so the two end angles add up to 15 and the
    // segment spans 2·15 + 10 + 5 = 45°. Angles stay within a turn: the eighth segment starts at
    // 90 + 7·45 = 405, printed as 45°.
    EXPECT_THAT(text, HasSubstr("\n1|3|10.000°|5.000°|45.000°|90.000°|135.000°|5\n"));
    EXPECT_THAT(text, HasSubstr("\n8|3|10.000°|5.000°|45.000°|45.000°|90.000°|5\n螺栓间夹角；15.000 ° 。\n说明；\n"));
}

TEST_F(ModelReport, ASectionWithoutArcsSaysSo) {
    CKWSTGeneralSect().WriteReport(m_pen);
    // Even without arcs the table keeps its eight rows, filled with n/a.
    EXPECT_THAT(m_report.Text(), HasSubstr("\n8|n/a|n/a|n/a|n/a|n/a|n/a|n/a\n螺栓间夹角； n/a 。\n"));
}

TEST_F(ModelReport, AWorkConditionListsItsLoadsInEntryOrder) {
    CKWLoadWorkCondition condition("校核");
    // Set first but listed last: the order comes from the condition's own entries, not from the
    // calls. Three loads that are not set here are listed too, since a new condition already
    // includes them.
    condition.SetEntry(LoadType::kExWaterCheck, true, 1);
    condition.SetEntry(LoadType::kInWater, true, 1);
    // The paragraph stays open, so the condition's name continues on the same line.
    m_pen.Use(style::kCondition).Text("工况 1：");
    condition.WriteReport(m_pen);
    EXPECT_EQ(m_report.Text(),
              "工况 1：校核组合\n围岩压力 ＋ 设计条件下内水压力 ＋ 衬砌自重 ＋ 地层弹簧 ＋ 校核条件下外水压力\n");
}

TEST_F(ModelReport, TheRockGivesItsDataAndTheInputsOfEachMethod) {
    CKWSurroundingRock rock;
    // Four different values, so that two sides exchanged in the printed list would show.
    rock.SetBasicInfo({.reduction{.top = 0.1, .bottom = 0.2, .right = 0.3, .left = 0.4}});
    rock.SetDepthAndSurcharge(12, 34);
    rock.WriteBasicInfoTable(m_pen);
    // The five negative codes stand for the five methods of computing rock pressure.
    for (int code = -5; code < 0; ++code) rock.WritePressureMethod(m_pen, static_cast<LoadType>(code));

    const CString text = m_report.Text();
    for (const char* passage : {
             "\n围岩分级|弹性模量E(kN/m2)|重度(容重)γ(kN/"
             "m3)|泊松比|内摩擦角|坚固系数\nⅡ级|1e+04|26.000|0.250|45.000|5.000\n",
             "围岩压力计算方法：直接输入法。\n计算参数：\n无。\n( 其他",
             "系数法。\n计算参数：\n围岩垂直压力系数：0.250\n围岩水平压力系数：0.075\n(",
             "普氏法。\n计算参数：\n隧洞埋深：12.000 m\n(",
             "泰沙基法。\n计算参数：\n水平应力与垂直应力之比：1.000\n上覆层厚度：12.000 m\n地面超载：34.000 kPa\n",
             "隧洞埋深：12.000 m\n水平应力/垂直应力：0.000\nθ/φ(计算θ时的系数)：0.900\n地面超载：34.000 kPa\n",
             "围岩压力折减系数：\n顶部：0.100\n左侧：0.400\n底部：0.200\n右侧：0.300\n",
         }) {
        EXPECT_THAT(text, HasSubstr(passage));
    }
}

TEST_F(ModelReport, LoadsGiveTheirCharacteristicValues) {
    MeshedRing ring;
    const auto loads = MakeAllLoads();
    for (const auto& load : loads) {
        ring.Apply(*load, 1.5);
        load->WriteReport(m_pen);
    }
    for (const LoadType method : {LoadType::kRockCoefficient, LoadType::kRockTerzaghi}) {
        // The cast to a reference throws if the first load is not the rock pressure, so this
        // relies on the order of MakeAllLoads.
        dynamic_cast<CLdSRockPressure&>(*loads[0]).SetMethod(method);
        loads[0]->WriteReport(m_pen);
    }

    const CString text = m_report.Text();
    for (const char* passage : {
             "围岩压力：\n顶左垂直围压强度：-10.000 kN/m2\n顶右垂直围压强度：-20.000 kN/m2\n",
             "右下水平围压强度：-80.000 kN/m2\n校核水位时内水水头（从底板中心线算起）：7.000 m\n",
             "设计条件下外水水头（从底板中心线算起）：3.500 m\n设计条件下外水压力折减系数：0.250\n",
             "灌浆压力强度：0.300 MPa\n",
             "隧洞水流状况：有压\n洞内水位（内水净高）：6.000 m\n隧洞计算直径：5.300 m\n",
             "洞内激荡水压力：3.000 kN/m2\n附加围岩压力：4.000 kN/m2\n",
             "Ec：7e+06 kPa\n混凝土泊松比μc：0.200\n混凝土的线膨胀系数αc：1e-06 /℃\n计算结果：\n温度应力Pt：1.23e+03",
             "衬砌重度：25.000 kN/m3\n衬砌自重设计值：20.000 kN/m2\n",
             "左侧单位弹性抗力：4.000 kN/m3\n底部单位弹性抗力：2.000 kN/m3\n右侧单位弹性抗力：3.000 kN/m3\n",
             "垂直均布围岩压力强度：-10.000 kN/m2\n水平均布围岩压力强度：50.000 kN/m2\n",
             "左侧水平均布围岩压力强度：50.000 kN/m2\n右侧水平均布围岩压力强度：-70.000 kN/m2\n",
         }) {
        EXPECT_THAT(text, HasSubstr(passage));
    }
}

}  // namespace

/*
 * Writes the ring's part of the report: the totals, a table with a row per segment, the bolt
 * spacing and a legend. Diameters and position angle come from the layout, while the table cells
 * come from the arcs, so a segment without an arc still gets its row.
 */
#include "module/model/ring_section.h"
#include "module/report/report_pen.h"

namespace {

// The order must match the cells that `MakeSegmentRow` pushes: number, bolt count, five angles,
// division count.
const std::vector<CString> kSegmentHeadings{"管片编号", "螺栓数",     "θ1",         "θ2",
                                            "管片夹角", "管片起始角", "管片终止角", "单元剖分数"};

ReportRow MakeSegmentRow(int number, const CKWSegmentArc* arc) {
    ReportRow row{{Format("%d", number)}};
    if (!arc) {
        // Keeps the number and fills the other seven cells, so that the row is as wide as the
        // headings.
        row.resize(kSegmentHeadings.size(), {"n/a"});
        return row;
    }
    row.push_back({Format("%d", arc->GetBoltCount())});
    for (const double angle : {arc->GetStartBoltAngle(), arc->GetEndBoltAngle(), arc->GetIncludedAngle(),
                               arc->GetStartAngle(), arc->GetEndAngle()}) {
        row.push_back({Format("%.3f°", Degrees(angle))});
    }
    row.push_back({Format("%d", arc->GetDivisionCount())});
    return row;
}

void WriteLegend(ReportPen& pen) {
    pen.Line(style::kLegendLead, "说明；");
    pen.Line(style::kLegend, "1． 管片排布（从顶部开始逆时针排布）。");
    pen.Line(style::kLegend, "2． θ1：管片右侧边缘与螺栓的夹角(无螺栓时为管片夹角)。");
    pen.Line(style::kLegend, "3． θ2：管片左侧边缘与螺栓的夹角(无螺栓时为0)。");
    pen.Line(style::kLegend, "4． 管片起始角：管片右侧边缘相对于x轴的角度。");
    pen.Line(style::kLegend, "5． 管片终止角：管片左侧边缘相对于x轴的角度。");
    pen.Line(style::kLegend, "6． 所有角度均逆时针为正，单位：度。");
}

}  // namespace

void CKWSTGeneralSect::WriteReport(ReportPen& pen) const {
    const auto rowCount = static_cast<int>(m_layout.rows.size());
    pen.End("圆形断面, 矩形管片拼装。", Emphasis::kPlain);
    pen.Item("管片总数：", Format("% d", rowCount));
    if (rowCount == 0) return;

    pen.Item("管片外直径：", Format("% .3f m", 2 * m_layout.outerRadius));
    pen.Item("管片内直径：", Format("% .3f m", 2 * m_layout.innerRadius));
    // The angle is kept from the x axis but reported from the y axis: a stored 100 degrees is
    // printed as 10.
    pen.Item("管片定位角θs：", Format("% .3f °", Degrees(m_layout.positionAngle) - 90));
    pen.Use(style::kIndented)
        .End("（注：管片定位角θs指的是起始管片右侧边缘相对于y轴的角度，逆时针为正。）",
             Emphasis::kBold | Emphasis::kSmall);

    std::vector<ReportRow> rows;
    for (int i = 0; i < rowCount; ++i) {
        // There can be more rows than segments, and `GetSegmentArc` throws beyond the last one,
        // hence the test.
        rows.push_back(MakeSegmentRow(i + 1, i < GetSegmentCount() ? GetSegmentArc(i) : nullptr));
    }
    pen.Heading(style::kHeading3, "1.3.2 管片参数");
    pen.Table("管片参数列表", kSegmentHeadings, rows);

    const double spacing = GetStdBoltAngle();
    pen.Use(style::kLabel).Text("螺栓间夹角；").Text(spacing > 0 ? Format("%.3f °", Degrees(spacing)) : " n/a");
    pen.End(" 。", Emphasis::kPlain);
    WriteLegend(pen);
}

// Chapter 2 of the calculation report: the internal forces, the design code's parameters and the reinforcement.

#include <algorithm>
#include <cmath>

#include "module/analysis/analysis_document.h"
#include "module/analysis/file_names.h"
#include "module/analysis/post_model.h"
#include "module/analysis/results.h"
#include "module/design/design_code.h"
#include "module/report/report_pen.h"

using Emphasis::kBold;
using Emphasis::kPlain;
using Emphasis::kSmall;
using Emphasis::kSuperscript;

class ResultsChapter {
public:
    ResultsChapter(const CKWPostModel& post, ReportPen& pen)
        : m_post(post), m_forces(post.m_document->GetResults()->GetEndForces()), m_pen(pen) {}

    void WriteForces(ReportDetail detail);
    void WriteCodeParameters();
    void WriteReinforcement(ReportDetail detail);

private:
    void WriteDiagrams();
    void WriteForceTable();
    void WriteExtremeForces(Extreme which);
    void WriteReinforcementTable();
    ReportRow ReinforcementRow(int index) const;
    void WriteExtremeSteel(Extreme which);
    void WriteWhere(const ReportStyle& style, Extreme which);

    /// The rows of the extreme elements are bold.
    Emphasis EmphasisOf(int index) const {
        const auto& extremes = m_post.m_extremes;
        return std::ranges::count(extremes, index + 1, &ExtremeResult::element) > 0 ? kBold : kPlain;
    }

    const CKWPostModel& m_post;
    const std::vector<ElementEndForces>& m_forces;
    const CDesignCode& m_code = CDesignCode::GetCurrent();
    ReportPen& m_pen;
};

void ResultsChapter::WriteForces(ReportDetail detail) {
    m_pen.Heading(style::kHeading2, "2.1 内力计算成果");
    if (m_forces.empty()) return m_pen.Label("当前无内力计算成果。");

    WriteDiagrams();
    m_pen.Heading(style::kHeading4, "2.1.2 当前工况的内力计算结果如下：");
    if (detail == ReportDetail::kAllElements) {
        WriteForceTable();
    } else {
        m_pen.Line(style::kBlock4, "详细内力计算结果从略。");
    }

    m_pen.Line(style::kExtremesLead, "其中轴力、弯矩的最大最小值为: ");
    for (const Extreme which : kAllExtremes) WriteExtremeForces(which);
    m_pen.Save();
}

void ResultsChapter::WriteDiagrams() {
    constexpr float kCropCm = 0.5F;
    const DiagramFiles files(m_post.m_document->GetPathName());
    m_pen.Heading(style::kHeading4, "2.1.1 内力图");
    m_pen.Picture(files.moment, "弯矩图", kCropCm);
    m_pen.Picture(files.axial, "轴力图", kCropCm);
    m_pen.Picture(files.shear, "剪力图", kCropCm);
}

void ResultsChapter::WriteForceTable() {
    std::vector<ReportRow> rows;
    for (int index = 0; index < std::ssize(m_forces); ++index) {
        ReportRow& row = rows.emplace_back(ReportRow{{Format("%d", index + 1), EmphasisOf(index)}});
        for (const double force : {m_forces[index].Ni, m_forces[index].Mi, m_forces[index].Qi}) {
            row.push_back({Format("%.2f", force), EmphasisOf(index)});
        }
    }
    m_pen.Table("内力计算结果", {"单元节点号", "轴力N(kN)", "弯矩M(kN·m)", "剪力Q(kN)"}, rows);
}

void ResultsChapter::WriteWhere(const ReportStyle& style, Extreme which) {
    constexpr std::array kLeads{"轴力最大值发生在单元号为", "轴力最小值发生在单元号为", "弯矩最大值发生在单元号为",
                                "弯矩最小值发生在单元号为"};
    m_pen.Use(style).Text(kLeads.at(static_cast<int>(which)));
    m_pen.Text(Format(" %d ", m_post.GetExtreme(which).element), kBold).End("的单元处，");
}

void ResultsChapter::WriteExtremeForces(Extreme which) {
    const CString axial = Format("%.2f kN", m_post.GetExtreme(which).N);
    const CString moment = Format("%.2f kN·m", m_post.GetExtreme(which).M);
    WriteWhere(style::kBlock4, which);
    m_pen.Use(style::kBlock14).Text("其值为：");
    if (which == Extreme::kLargestN || which == Extreme::kSmallestN) {
        m_pen.Text(axial, kBold).Text("。该处的弯矩为：").Text(moment, kBold).End("。");
    } else {
        m_pen.Text(moment, kBold).Text("。该处的轴力为：").Text(axial, kBold).End("。");
    }
}

void ResultsChapter::WriteCodeParameters() {
    m_pen.Heading(style::kHeading2, "2.2 配筋及正常使用极限状态验算的相关参数");
    m_code.WriteReport(m_pen);
    m_pen.Save();
}

void ResultsChapter::WriteReinforcement(ReportDetail detail) {
    m_pen.Heading(style::kHeading2Left, "2.3 配筋结果及正常极限状态验算结果");
    if (m_forces.empty()) return m_pen.Body("当前尚未有计算结果。");

    m_pen.Heading(style::kHeading4Airy, "2.3.1 各节点配筋及验算结果");
    if (detail == ReportDetail::kAllElements) {
        WriteReinforcementTable();
    } else {
        m_pen.Line(style::kBlock4, "详细的配筋及正常极限状态验算结果从略。");
    }

    m_pen.Heading(style::kHeading4Airy, "2.3.2 极值点处配筋情况");
    m_pen.Line(style::kExplanation, "极值点指轴力、弯矩的最大最小值处。");
    for (const Extreme which : kAllExtremes) WriteExtremeSteel(which);
}

ReportRow ResultsChapter::ReinforcementRow(int index) const {
    const auto number = [&](const char* format, auto value) {
        return ReportCell{std::isfinite(value) ? Format(format, value) : CString("---"), EmphasisOf(index)};
    };
    const auto verdict = [&](bool met) {
        return met ? ReportCell{"Y", EmphasisOf(index)} : ReportCell{"N", Emphasis::kRed};
    };

    const auto [forces, size] = m_post.GetDesignInput(index);
    ReportRow row{number("%d", index + 1), number("%.2f", forces.N), number("%.2f", forces.M)};
    const std::optional<PeijinResult> design = m_post.TryDesign({forces, size});
    if (!design) {
        const ReportCell none{"---", Emphasis::kRed};
        row.insert(row.end(), {none, none, none, none, none, none, verdict(false), none, verdict(false)});
        return row;
    }

    const CrackResistResult resistance = m_post.CheckCrackResistance(forces, size, design->Areas());
    const CrackWidthResult crack = m_post.CheckCrackWidth(forces, size, design->Areas());
    const CString area = design->raised ? CString("%.1f") + kRaisedMark : "%.1f";
    row.insert(row.end(),
               {number(area.c_str(), design->As), number(area.c_str(), design->As2), number("%.2f", design->ratio),
                number("%.2f", design->ratio2), number("%.2f", resistance.resistance), number("%.2f", resistance.load),
                verdict(resistance.met), number("%.2f", crack.width), verdict(crack.met)});
    return row;
}

void ResultsChapter::WriteReinforcementTable() {
    std::vector<ReportRow> rows;
    for (int index = 0; index < std::ssize(m_forces); ++index) rows.push_back(ReinforcementRow(index));

    const CString area = m_code.GetCodeName() == kCodeSL2002 ? "Ag" : "As";
    m_pen.Table("配筋及正常极限状态验算结果表",
                {"单元\n编号", "轴力N\n(KN)", "弯矩M\n(KN/m)", area + "\n(mm2)", area + "'\n(mm2)", "ρ\n%", "ρ'\n%",
                 "右值\n(KN)", "左值\n(KN)", "抗\n裂\n度", "δfmax\n(mm)", "裂缝宽\n度验算"},
                rows, kSmall);

    m_pen.Line(style::kNotesLead, "说明: ");
    m_pen.Use(style::kNote);
    m_pen.End("1. Y：表示“满足”； N：表示“不满足”。");
    m_pen.End("2. 右值：是指抗裂度验算公式右边的计算值；左值：同理。");
    m_pen.End(Format("3. %s：纵向受拉钢筋的截面面积；%s'：纵向受压钢筋的截面面积。", area, area));
    m_pen.End("4. ρ：纵向受拉钢筋的配筋率；ρ'：纵向受压钢筋的配筋率。");
    m_pen.End("5. 当“纯弯构件”时，“右值”“左值”的单位为：KN/m。");
    m_pen.End("6. 最大裂缝宽度允许值请参考2.2.2章节。");
    if (std::ranges::any_of(rows, [](const ReportRow& row) { return row[3].emphasis == Emphasis::kRed; })) {
        m_pen.End("7. ---：截面不满足要求，无法配筋。", Emphasis::kRed | kSmall);
    }
    if (std::ranges::any_of(rows, [](const ReportRow& row) { return row[3].text.ends_with(kRaisedMark); })) {
        m_pen.End(kRaisedNote);
    }
}

void ResultsChapter::WriteExtremeSteel(Extreme which) {
    const ExtremeResult& extreme = m_post.GetExtreme(which);
    WriteWhere(style::kBlock6, which);
    m_pen.Use(style::kBlock11);
    if (!extreme.designed) return m_pen.End("该处截面不满足要求，无法配筋。", kBold | Emphasis::kRed);

    const auto writeArea = [&](const char* lead, double area, const char* close) {
        m_pen.Text(lead).Text(Format("%.2f mm", area), kBold).Text("2", kBold | kSuperscript).End(close);
    };
    writeArea("该处所配受拉钢筋的面积为：", extreme.As, "；");
    writeArea("所配受压钢筋的面积为：", extreme.As2, "。");
}

void CKWPostModel::WriteReport(ReportPen& pen, const ReportSetting& setting) const {
    ResultsChapter chapter(*this, pen);
    chapter.WriteForces(setting.forceOutput);
    chapter.WriteCodeParameters();
    chapter.WriteReinforcement(setting.reinforcementOutput);
}

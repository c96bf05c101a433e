// Chapter 2 of the calculation report: the internal forces, the design code's parameters and the reinforcement.

#include <algorithm>
#include <cmath>

#include "module/analysis/analysis_document.h"
#include "module/analysis/file_names.h"
#include "module/analysis/post_model.h"
#include "module/analysis/results.h"
#include "module/design/design_code.h"
#include "module/report/report_numbers.h"
#include "module/report/report_pen.h"
#include "platform/host/drawing/geometry.h"

using Emphasis::kBold;
using Emphasis::kPlain;
using Emphasis::kSmall;
using Emphasis::kSuperscript;

namespace {

/// "1–8、21–30、35" for the numbers 1 to 8, 21 to 30 and 35, which must be in rising order.
CString NumberRanges(const std::vector<int>& numbers) {
    CString text;
    // Each pass takes one run of consecutive numbers: `last` moves on while the next number is
    // exactly one more. For 1, 2, 3, 5 the first pass writes "1–3" and the second "5", giving
    // "1–3、5". An empty list gives an empty text.
    for (auto first = numbers.begin(); first != numbers.end();) {
        auto last = first;
        while (std::next(last) != numbers.end() && *std::next(last) == *last + 1) ++last;
        if (!text.empty()) text += "、";
        text += last == first ? Format("%d", *first) : Format("%d–%d", *first, *last);
        first = std::next(last);
    }
    return text;
}

/// The right-hand side of the crack-resistance inequality. It is negative only when the force lies so close to the
/// axis that no part of the section is in tension, and then the check is met whatever the number.
CString ResistanceText(const CrackResistResult& result) {
    // A result of exactly 0 still prints as a number. WriteReinforcementTable searches the cells
    // for this same wording to decide on its note, so the two texts must change together.
    return result.resistance < 0 ? CString("全截面受压") : Format("%.2f", result.resistance);
}

/// The two sides of the crack-resistance inequality are moments only in pure bending.
const char* ResistanceUnit(SectionForces forces) {
    return std::abs(forces.N) < g_zero && std::abs(forces.M) >= g_zero ? "kN·m" : "kN";
}

}  // namespace

/// An element's steel and the two crack checks with it. Without a design no steel makes the section carry its forces,
/// and both checks fail.
struct ElementCheck {
    SectionForces forces;
    // Empty when the section cannot be reinforced for its forces. The two results below then hold
    // only their initial values, and the writers print their verdicts but not their numbers.
    std::optional<PeijinResult> design;
    CrackResistResult resistance{.met = false};
    CrackWidthResult width{.met = false};
};

// The public methods write one section each, with its number fixed in the heading text, and
// CKWPostModel::WriteReport calls them in that order. The object borrows the post model, the end
// forces of its document's results and the pen, so it must not outlive them. Elements are
// addressed by an index from 0 here, but printed, and stored in ExtremeResult, by a number from 1.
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
    void WriteFailedChecks();
    void WriteExtremeSteel(Extreme which);
    void WriteExtremeChecks(const ElementCheck& check);
    void WriteWhere(const ReportStyle& style, Extreme which);

    ElementCheck CheckElement(int index) const;
    /// Whether the code takes one of two factors for each element, so that the table shows which.
    bool HasFactorColumns() const { return m_code.GetCodeName() == kCodeSL2002; }

    /// The rows of the extreme elements are bold.
    Emphasis EmphasisOf(int index) const {
        // The extremes hold element numbers from 1, so index 6 is looked up as element 7. One
        // element may be several extremes at once, hence a single match is enough.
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
        // The row gives the forces at the element's i end, and their order N, M, Q has to match
        // the headings below.
        for (const double force : {m_forces[index].Ni, m_forces[index].Mi, m_forces[index].Qi}) {
            row.push_back({Format("%.2f", force), EmphasisOf(index)});
        }
    }
    m_pen.Table("内力计算结果", {"单元节点号", "轴力N(kN)", "弯矩M(kN·m)", "剪力Q(kN)"}, rows);
}

void ResultsChapter::WriteWhere(const ReportStyle& style, Extreme which) {
    // The array is indexed by the value of `which`, so its order has to follow that of the
    // enumerators of Extreme. A value past the fourth makes `at` throw.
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
    m_code.WriteReport(m_pen, m_post.m_document->GetSectionBH());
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
        WriteFailedChecks();
    }

    m_pen.Heading(style::kHeading4Airy, "2.3.2 极值点处配筋情况");
    m_pen.Line(style::kExplanation, "极值点指轴力、弯矩的最大最小值处。");
    for (const Extreme which : kAllExtremes) WriteExtremeSteel(which);
}

// A row has 12 cells, or 14 with the factor columns: number, N, M, four for the steel, K and Kf if
// wanted, then five for the crack checks. The branches with and without a design must both keep
// this layout, since WriteReinforcementTable builds its headings to match and reads the cell at
// index 3, the tension steel, to choose its notes.
ReportRow ResultsChapter::ReinforcementRow(int index) const {
    // A value that is not finite, such as the crack width of a section without a lever arm, prints
    // as "---" in the row's usual emphasis. The red "---" of `none` below is kept for an element
    // without a design.
    const auto number = [&](const char* format, auto value) {
        return ReportCell{std::isfinite(value) ? Format(format, value) : CString("---"), EmphasisOf(index)};
    };
    const auto verdict = [&](bool met) {
        return met ? ReportCell{"Y", EmphasisOf(index)} : ReportCell{"N", Emphasis::kRed};
    };

    const ElementCheck check = CheckElement(index);
    const auto& [forces, design, resistance, crack] = check;
    ReportRow row{number("%d", index + 1), number("%.2f", forces.N), number("%.2f", forces.M)};
    const ReportCell none{"---", Emphasis::kRed};
    ReportRow factors;
    if (HasFactorColumns()) {
        // K follows from the forces alone and is shown even without a design. Kf comes out of the
        // crack-resistance check, which runs only once there is steel to check.
        factors = {number("%.2f", m_code.GetDesignFactor(forces)), design ? number("%.2f", resistance.factor) : none};
    }
    if (!design) {
        row.insert(row.end(), {none, none, none, none});
        row.insert(row.end(), factors.begin(), factors.end());
        row.insert(row.end(), {none, none, verdict(false), none, verdict(false)});
        return row;
    }

    // The mark goes into the format itself, so a raised area of 1256.64 prints as "1256.6" with
    // kRaisedMark right behind it. WriteReinforcementTable looks for that ending to decide whether
    // the table needs its closing note.
    const CString area = design->raised ? CString("%.1f") + kRaisedMark : "%.1f";
    row.insert(row.end(), {number(area.c_str(), design->As), number(area.c_str(), design->As2),
                           number("%.2f", design->ratio), number("%.2f", design->ratio2)});
    row.insert(row.end(), factors.begin(), factors.end());
    row.insert(row.end(), {ReportCell{ResistanceText(resistance), EmphasisOf(index)}, number("%.2f", resistance.load),
                           verdict(resistance.met), number("%.2f", crack.width), verdict(crack.met)});
    return row;
}

ElementCheck ResultsChapter::CheckElement(int index) const {
    const auto [forces, size] = m_post.GetDesignInput(index);
    // The design comes first because both crack checks need the areas it yields. Nothing is kept
    // between calls: the table, the list of failures and the extremes each have the element
    // designed anew.
    ElementCheck check{.forces = forces, .design = m_post.TryDesign({forces, size})};
    if (check.design) {
        check.resistance = m_post.CheckCrackResistance(forces, size, check.design->Areas());
        check.width = m_post.CheckCrackWidth(forces, size, check.design->Areas());
    }
    return check;
}

void ResultsChapter::WriteReinforcementTable() {
    std::vector<ReportRow> rows;
    for (int index = 0; index < std::ssize(m_forces); ++index) rows.push_back(ReinforcementRow(index));

    const CString area = m_code.GetCodeName() == kCodeSL2002 ? "Ag" : "As";
    std::vector<CString> headings{"单元\n编号",      "轴力N\n(kN)", "弯矩M\n(kN·m)", area + "\n(mm2)",
                                  area + "'\n(mm2)", "ρ\n%",        "ρ'\n%"};
    if (HasFactorColumns()) headings.insert(headings.end(), {"K", "Kf"});
    headings.insert(headings.end(), {"右值\n(kN)", "左值\n(kN)", "抗\n裂\n度", "δfmax\n(mm)", "裂缝宽\n度验算"});
    m_pen.Table("配筋及正常极限状态验算结果表", headings, rows, kSmall);

    m_pen.Line(style::kNotesLead, "说明: ");
    m_pen.Use(style::kNote);
    m_pen.End("1. Y：表示“满足”； N：表示“不满足”。");
    m_pen.End("2. 右值：是指抗裂度验算公式右边的计算值；左值：同理。");
    m_pen.End(Format("3. %s：纵向受拉钢筋的截面面积；%s'：纵向受压钢筋的截面面积。", area, area));
    m_pen.End("4. ρ：纵向受拉钢筋的配筋率；ρ'：纵向受压钢筋的配筋率。");
    m_pen.End("5. 当“纯弯构件”时，“右值”“左值”的单位为：kN·m。");
    m_pen.End("6. 最大裂缝宽度允许值请参考2.2.2章节。");
    // Notes 1 to 6 are fixed; from here the number advances only for a note that is written. With
    // an undesigned element and none in full compression, the note on "---" is number 8; with both
    // it is 9.
    int note = 7;
    m_pen.End(Format("%d. %s", note++,
                     HasFactorColumns()
                         ? "K、Kf：该单元配筋所用的强度安全系数和抗裂度验算所用的抗裂安全系数（见2.2章节）；"
                           "左值 = Kf × N，纯弯构件为Kf × M。"
                         : "左值 = γd × N，纯弯构件为γd × M；结构系数γd见2.2.1.4章节。"));
    const auto anyRow = [&rows](auto has) { return std::ranges::any_of(rows, has); };
    if (anyRow([](const ReportRow& row) { return std::ranges::count(row, "全截面受压", &ReportCell::text) > 0; })) {
        m_pen.End(Format("%d. 全截面受压：偏心距在截面核心以内，截面不出现拉应力，抗裂度满足要求。", note++));
    }
    // Searching the whole row for red would not do, since a failed verdict is red too. The steel
    // cell at index 3 is red only without a design.
    if (anyRow([](const ReportRow& row) { return row[3].emphasis == Emphasis::kRed; })) {
        m_pen.End(Format("%d. ---：截面不满足要求，无法配筋。", note++), Emphasis::kRed | kSmall);
    }
    if (anyRow([](const ReportRow& row) { return row[3].text.ends_with(kRaisedMark); })) m_pen.End(kRaisedNote);
}

void ResultsChapter::WriteFailedChecks() {
    std::vector<int> cracked;
    std::vector<int> tooWide;
    std::vector<int> infeasible;
    for (int index = 0; index < std::ssize(m_forces); ++index) {
        // An element without a design goes into all three lists, as its two checks keep their
        // initial `false`. Walking the indices upwards gives NumberRanges the rising order it
        // needs.
        const ElementCheck check = CheckElement(index);
        if (!check.design) infeasible.push_back(index + 1);
        if (!check.resistance.met) cracked.push_back(index + 1);
        if (!check.width.met) tooWide.push_back(index + 1);
    }
    const auto list = [this](const char* lead, const std::vector<int>& numbers) {
        m_pen.Use(style::kBlock4).Text(lead);
        if (numbers.empty()) return m_pen.End("全部单元均满足要求。");
        m_pen.Text(Format("共 %d 个单元不满足要求", std::ssize(numbers)), kBold | Emphasis::kRed).Text("，单元号为：");
        m_pen.Text(NumberRanges(numbers), kBold).End("。");
    };
    list("抗裂度验算：", cracked);
    list("裂缝宽度验算：", tooWide);
    // The bearing-capacity line appears only when it has elements to name, unlike the two above,
    // which also report that everything passes.
    if (!infeasible.empty()) list("截面承载力：", infeasible);
}

void ResultsChapter::WriteExtremeSteel(Extreme which) {
    const ExtremeResult& extreme = m_post.GetExtreme(which);
    WriteWhere(style::kBlock6, which);
    m_pen.Use(style::kBlock11);
    if (extreme.designed) {
        const auto writeArea = [&](const char* lead, double area, const char* close) {
            m_pen.Text(lead).Text(Format("%.2f mm", area), kBold).Text("2", kBold | kSuperscript).End(close);
        };
        writeArea("该处所配受拉钢筋的面积为：", extreme.As, "；");
        writeArea("所配受压钢筋的面积为：", extreme.As2, "。");
    } else {
        m_pen.End("该处截面不满足要求，无法配筋。", kBold | Emphasis::kRed);
    }
    // The element number counts from 1. One outside the list of forces, such as 0, gets no crack
    // checks, which keeps the index passed on within range.
    if (extreme.element >= 1 && extreme.element <= std::ssize(m_forces)) {
        WriteExtremeChecks(CheckElement(extreme.element - 1));
    }
}

void ResultsChapter::WriteExtremeChecks(const ElementCheck& check) {
    const auto verdict = [this](bool met) {
        m_pen.Text(met ? "满足" : "不满足", met ? kBold : kBold | Emphasis::kRed);
    };
    const auto& [forces, design, resistance, crack] = check;
    const char* unit = ResistanceUnit(forces);
    m_pen.Text("抗裂度验算：");
    verdict(resistance.met);
    // Without a design only the verdict is written, since no check has run that could give
    // numbers.
    if (!design) {
        m_pen.End("；");
    } else if (resistance.resistance < 0) {
        m_pen.End(Format("（全截面受压，左值 %.2f %s）；", resistance.load, unit));
    } else {
        // The section stays uncracked when the right-hand side exceeds the left.
        const auto [right, left] = PrintOnSides(resistance.resistance, resistance.load, resistance.met);
        m_pen.End(Format("（右值 %s %s，左值 %s %s）；", right, unit, left, unit));
    }
    m_pen.Text("裂缝宽度验算：");
    verdict(crack.met);
    if (!design) return m_pen.End("。");
    if (!std::isfinite(crack.width)) {
        // A section without a lever arm has no width to give.
        return m_pen.End(Format("（宽度 ---，允许值 %s mm）。", PrintExactly(crack.allowedWidth)));
    }
    // The verdict is passed inverted, because a first number greater than the second means failure
    // here: the width exceeds what is allowed. For the crack resistance above, a greater
    // right-hand side means success, so `met` goes in as it is.
    const auto [width, allowed] =
        PrintOnSides(crack.width, crack.allowedWidth, !crack.met, ExactDecimals(crack.allowedWidth));
    m_pen.End(Format("（宽度 %s mm，允许值 %s mm）。", width, allowed));
}

void CKWPostModel::WriteReport(ReportPen& pen, const ReportSetting& setting) const {
    ResultsChapter chapter(*this, pen);
    chapter.WriteForces(setting.forceOutput);
    chapter.WriteCodeParameters();
    chapter.WriteReinforcement(setting.reinforcementOutput);
}

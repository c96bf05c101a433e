#include <functional>
#include <ranges>
#include <regex>

#include <QImage>

#include "module/analysis/file_names.h"
#include "module/analysis/post_model.h"
#include "module/design/design_code.h"
#include "tests/module/analysis/example_document.h"
#include "tests/support/default_codes.h"
#include "tests/support/report_capture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// Chapter 2 of the solved example, in either setting.
class ResultsChapter : public ExampleDocument {
protected:
    ~ResultsChapter() override { CDesignCode::SetCurrent(kCodeSL2002); }

    std::vector<CString> Write(std::string_view code, ReportDetail detail) {
        CDesignCode::SetCurrent(code);
        Solve();
        const DiagramFiles pictures(m_doc.GetPathName());
        for (const auto& file : {pictures.moment, pictures.axial, pictures.shear}) {
            QImage(100, 100, QImage::Format_RGB32).save(QString::fromStdString(file.string()), "BMP");
        }
        ReportCapture report;
        m_doc.GetPostModel().WriteReport(report.Pen(), {detail, detail});
        return report.Lines();
    }

    /// The cells of the reinforcement table's row of an element.
    static std::vector<CString> Row(const std::vector<CString>& lines, int element) {
        const auto row = std::ranges::find_if(lines, [&](const CString& line) {
            return line.starts_with(Format("%d|", element)) && std::ranges::count(line, '|') > 8;
        });
        std::vector<CString> cells;
        if (row == lines.end()) return cells;
        for (const auto cell : std::views::split(*row, '|')) cells.emplace_back(cell.begin(), cell.end());
        return cells;
    }

    const ElementEndForces& Forces(int element) const { return m_doc.GetResults()->GetEndForces().at(element - 1); }
};

/// The numbers of a text, in order.
std::vector<double> NumbersIn(const CString& text) {
    static const std::regex kNumber(R"(-?\d+\.\d+)");
    std::vector<double> numbers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kNumber); match != std::sregex_iterator();
         ++match) {
        numbers.push_back(std::stod(match->str()));
    }
    return numbers;
}

TEST_F(ResultsChapter, TheFullTableShowsTheFactorsOfEachRowAndWhereNoTensionArises) {
    const std::vector<CString> lines = Write(kCodeSL2002, ReportDetail::kAllElements);
    EXPECT_THAT(
        lines,
        Contains("单元\n编号|轴力N\n(kN)|弯矩M\n(kN·m)|Ag\n(mm2)|Ag'\n(mm2)|ρ\n%|ρ'\n%|K|Kf|右值\n(kN)|左值\n(kN)|"
                 "抗\n裂\n度|δfmax\n(mm)|裂缝宽\n度验算"));

    // Element 1 by hand: As = 1.6·N·e'/(Rg·(h0 − a')), Rg = 3400/10.2, e' = e0 − h/2 + a', h0 − a' = 230 mm.
    const ElementEndForces& first = Forces(1);
    const double eccentricity = first.Mi / first.Ni * 1000 - 150 + 35;
    const std::vector<CString> row = Row(lines, 1);
    ASSERT_EQ(row.size(), 14);
    EXPECT_NEAR(std::stod(row[3]), 1.6 * first.Ni * 1000 * eccentricity / (3400 / 10.2 * 230), 0.06);
    EXPECT_EQ(row[7], "1.60");
    EXPECT_EQ(row[8], "1.20");
    EXPECT_EQ(row[10], Format("%.2f", 1.2 * first.Ni));

    // Kf = 1.1 where e0 ≤ (h0 − a')/2 = 115 mm, and inside the core the whole section is compressed.
    std::vector<int> firstFactor;
    std::vector<int> compressed;
    for (int element = 1; element <= 112; ++element) {
        const std::vector<CString> cells = Row(lines, element);
        ASSERT_EQ(cells.size(), 14);
        if (cells[8] == "1.10") firstFactor.push_back(element);
        if (cells[9] == "全截面受压") {
            compressed.push_back(element);
            EXPECT_EQ(cells[11], "Y") << element;
        }
    }
    EXPECT_THAT(firstFactor, ElementsAreArray({13, 14, 15, 16, 36, 37, 38, 39, 40,  41, 42,
                                               72, 73, 74, 75, 76, 77, 78, 99, 100, 101}));
    EXPECT_THAT(compressed, ElementsAre(14, 38, 39, 40, 41, 74, 75, 76, 100));
    EXPECT_THAT(lines, Contains(HasSubstr("全截面受压：")));
    EXPECT_THAT(lines, Contains("5. 当“纯弯构件”时，“右值”“左值”的单位为：kN·m。"));
}

TEST_F(ResultsChapter, DLRowsNeedNoFactorColumns) {
    const std::vector<CString> lines = Write(kCodeDL2004, ReportDetail::kAllElements);
    EXPECT_EQ(Row(lines, 1).size(), 12);
    EXPECT_THAT(lines, Contains(HasSubstr("左值 = γd × N")));
}

TEST_F(ResultsChapter, TheShortSettingStillGivesEveryVerdictThatFails) {
    const std::vector<CString> lines = Write(kCodeDL2004, ReportDetail::kExtremesOnly);
    EXPECT_THAT(lines, Contains("裂缝宽度验算：共 35 个单元不满足要求，单元号为：1–8、21–30、85–94、106–112。"));
    EXPECT_THAT(lines, Contains(testing::StartsWith("抗裂度验算：共 ")));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("|"))));

    EXPECT_THAT(Write(kCodeSL2002, ReportDetail::kExtremesOnly),
                testing::IsSupersetOf({"抗裂度验算：全部单元均满足要求。", "裂缝宽度验算：全部单元均满足要求。"}));
}

// Worked by hand from the codes' formulas, step by step as in the crack checks' tests, from the forces at these
// elements rounded to 0.01: element 1 M 36.23, N 44.86 (SL As = As' = 648.44 mm², δ = 0.0155 mm), element 27
// M −30.82, N 111.74 and element 89 M −31.38, N 108.67, both with the least steel of 530 mm². The report works from
// the unrounded forces, which move the resistances by at most 0.04 (181.87 for element 27 under SL).
TEST_F(ResultsChapter, EachExtremeStatesBothCrackVerdictsWithTheirFigures) {
    const struct {
        std::string_view code;
        const char* where;
        const char* resistanceVerdict;
        std::vector<double> resistance;
        const char* widthVerdict;
        std::vector<double> width;
    } cases[] = {
        {kCodeSL2002, "弯矩最大值发生在单元号为 1 的单元处，", "满足", {54.62, 53.83}, "满足", {0.02, 0.20}},
        {kCodeSL2002, "轴力最大值发生在单元号为 27 的单元处，", "满足", {181.90, 134.09}, "满足", {0, 0.20}},
        {kCodeDL2004, "弯矩最大值发生在单元号为 1 的单元处，", "不满足", {43.25, 53.83}, "不满足", {0.41, 0.20}},
        {kCodeDL2004, "轴力最大值发生在单元号为 27 的单元处，", "满足", {145.52, 134.09}, "不满足", {0.27, 0.20}},
        {kCodeDL2004, "弯矩最小值发生在单元号为 89 的单元处，", "满足", {137.60, 130.40}, "不满足", {0.28, 0.20}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("%s %s", each.code, each.where));
        const std::vector<CString> lines = Write(each.code, ReportDetail::kExtremesOnly);
        const auto where = std::ranges::find(std::ranges::find(lines, "极值点指轴力、弯矩的最大最小值处。"),
                                             lines.end(), CString(each.where));
        ASSERT_LT(where + 4, lines.end());
        const CString& resistance = where[3];
        const CString& width = where[4];
        EXPECT_TRUE(resistance.starts_with(Format("抗裂度验算：%s（右值 ", each.resistanceVerdict))) << resistance;
        EXPECT_TRUE(width.starts_with(Format("裂缝宽度验算：%s（宽度 ", each.widthVerdict))) << width;
        const std::vector<double> resistanceFigures = NumbersIn(resistance);
        const std::vector<double> widthFigures = NumbersIn(width);
        ASSERT_EQ(resistanceFigures.size(), 2);
        ASSERT_EQ(widthFigures.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(resistanceFigures[i], each.resistance[i], 0.05);
            EXPECT_NEAR(widthFigures[i], each.width[i], 0.006);
        }
    }
}

// Under the short-term combination the largest thrust's crack is 0.2711 mm × 1.5/1.6 = 0.2542 mm wide, against the
// limit 0.25 mm; the long-term width is worked by hand above. A typed SL limit keeps its three decimals.
TEST_F(ResultsChapter, TheFiguresBesideAVerdictLieOnItsSide) {
    const DefaultCodes codes;
    const struct {
        const char* name;
        std::function<void()> choose;
        std::vector<CString> passages;
    } cases[] = {
        {"DL short-term",
         [] { DefaultCodes::SelectDL().SetLoadCombination(CDesignCodeDL2004::Combination::kShortTerm); },
         {"裂缝宽度验算：不满足（宽度 0.254 mm，允许值 0.250 mm）。"}},
        {"DL long-term", [] { DefaultCodes::SelectDL(); }, {}},
        {"SL, δfmax 0.015",
         [] { DefaultCodes::SelectSL().SetAllowedCrackWidth(0.015); },
         {"钢筋混凝土结构构件最大裂缝宽度允许值δfmax：0.015 mm。"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.choose();
        const CString code = CDesignCode::GetCurrent().GetCodeName();
        const std::vector<CString> lines = Write(code, ReportDetail::kExtremesOnly);
        for (const CString& passage : each.passages) EXPECT_THAT(lines, Contains(passage));

        int verdicts = 0;
        for (const CString& line : lines) {
            const bool resistance = line.starts_with("抗裂度验算：") && line.find("右值") != CString::npos;
            const bool width = line.starts_with("裂缝宽度验算：") && line.find("宽度 ") != CString::npos;
            if (!resistance && !width) continue;
            const bool met = !line.starts_with(resistance ? "抗裂度验算：不满足" : "裂缝宽度验算：不满足");
            const std::vector<double> figures = NumbersIn(line);
            ASSERT_EQ(figures.size(), 2) << line;
            // Uncracked while the right-hand side exceeds the left; too wide while the width exceeds its limit.
            EXPECT_EQ(figures[0] > figures[1], resistance ? met : !met) << line;
            ++verdicts;
        }
        EXPECT_EQ(verdicts, 8);
    }
}

}  // namespace

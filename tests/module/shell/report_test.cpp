/*
 * Generates the calculation report from a solved example and checks the finished file, its
 * pictures and the messages shown. Tests solve or build the model, run the report command with a
 * script for its settings dialog, then read the file back as plain lines, as raw bytes or as pages
 * laid out by an outside reader. Expected table rows are recomputed with the current design code,
 * which is shared by the whole process, so changes to it must be undone. Failure tests compare the
 * bytes with an earlier report, which has to survive.
 */
#include <latch>
#include <numeric>

#include "module/design/design_code.h"
#include "module/shell/dialogs/material_sheet.h"
#include "module/shell/dialogs/report_setting_dialog.h"
#include "platform/foundation/file.h"
#include "platform/foundation/viewer.h"
#include "platform/host/frame/background_work.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"
#include "tests/support/outside_reader.h"
#include "tests/support/report_capture.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

void ChooseFullTables(DialogDriver& dialog) {
    dialog.Click(CDlgReportSetting::IDC_ALL_FORCES);
    dialog.Click(CDlgReportSetting::IDC_ALL_REINFORCEMENT);
    dialog.Ok();
}

// Line breaks and spacing depend on the page layout, so the expected texts are written without
// blanks, as in "1计算说明". Just the plain space and newline are removed; other blank characters
// stay.
CString WithoutBlanks(CString text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

class Report : public LiningHost {
protected:
    // The current code and the viewer outlive the fixture, so both are reset for the next test. A
    // viewer set by a test may hold references to that test's local variables.
    ~Report() override {
        CDesignCode::SetCurrent(kCodeSL2002);
        SetViewer(nullptr);
    }

    std::filesystem::path File() const { return m_folder / "ring_计算书.doc"; }
    // Opens the file anew at each call, so it reflects the latest report.
    word::Document Read() const { return word::Open(File()); }
    std::vector<CString> Lines() const { return PlainLines(Read().body); }

    /// Beside the document, and in the working directory, where the pictures are made.
    int CountPictureFiles() const {
        int count = 0;
        for (const std::filesystem::path& folder : {m_folder.Path(), std::filesystem::current_path()}) {
            // Folders are not counted, even when their name ends in .bmp.
            count += std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& entry) {
                return entry.is_regular_file() && entry.path().extension() == ".bmp";
            });
        }
        return count;
    }
};

TEST_F(Report, AnOutsideReaderFindsItsHeadingsPicturesAndExtremes) {
    SolveExample();
    Run(ID_GENERATE_REPORT, ChooseFullTables);
    // An empty ElementsAre matches an empty list: no message was shown.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre());
    EXPECT_LT(std::filesystem::file_size(File()), 2'000'000);
    EXPECT_EQ(CountPictureFiles(), 0);

    const RenderedDocument rendered(File());
    const std::vector<CString> pages = rendered.Pages();
    // The first page is the cover, the second the contents, and the text begins on the third,
    // where the search further down starts.
    EXPECT_THAT(pages.at(0), AllOf(HasSubstr("衬砌内力和配筋计算书"), Not(HasSubstr("计算说明"))));
    EXPECT_THAT(WithoutBlanks(pages.at(1)), AllOf(StartsWith("目录"), testing::EndsWith("验算结果")));

    std::vector<CString> inOrder{"1计算说明",     "SL279-2002",
                                 "1.3.1断面参数", "1.3.6.4灌浆压力灌浆压力尚未定义",
                                 "直梁弹簧元",    "当前工况为：运行期组合",
                                 "2计算成果",     "弯矩图",
                                 "轴力图",        "剪力图"};
    for (const Extreme which : kAllExtremes) {
        const ExtremeResult& extreme = Document().GetPostModel().GetExtreme(which);
        // Relies on the axial force extremes coming before kLargestM in the enumeration. The
        // expected text stops at "kN", which also matches the beginning of a moment's unit.
        const double value = which < Extreme::kLargestM ? extreme.N : extreme.M;
        inOrder.push_back(Format("单元号为%d的单元处，其值为：%.2fkN", extreme.element, value));
    }
    inOrder.insert(inOrder.end(), {"2.2.1", "2.3.1各节点配筋及验算结果", "2.3.2极值点处配筋情况",
                                   Format("%.2fmm", Document().GetPostModel().GetExtreme(Extreme::kLargestM).As)});
    const CString text = WithoutBlanks(std::accumulate(pages.begin() + 2, pages.end(), CString()));
    for (std::size_t position = 0; const CString& expected : inOrder) {
        // Each search starts where the previous text was found, so the texts must appear in the
        // order of the list, not merely somewhere.
        position = text.find(expected, position);
        ASSERT_NE(position, CString::npos) << expected;
    }

    ASSERT_EQ(rendered.Pictures().size(), 3);
    for (const RenderedDocument::Picture& picture : rendered.Pictures()) {
        // Pixels per centimetre times 2.54 give dots to the inch: 1600 pixels over 16 cm would be
        // 254.
        EXPECT_GT(picture.width / picture.widthCm * 2.54, 200) << "dots to the inch";
    }
}

TEST_F(Report, NamesTheCodeThatItDesignsBy) {
    SolveExample();
    // Switched after the analysis: the forces stay as they are, and the report must design for
    // them by the code that is current when it is generated.
    CDesignCode::SetCurrent(kCodeDL2004);
    Run(ID_GENERATE_REPORT, ChooseFullTables);

    const ExtremeResult& extreme = Document().GetPostModel().GetExtreme(Extreme::kLargestM);
    PeijinResult design;
    // The same design as the report should make, for a section 1 m wide and 0.3 m high. The bar
    // after the area in the expected row also rules out a star.
    CDesignCode::GetCurrent().Design({extreme.M, extreme.N}, {1, 0.3}, design);
    EXPECT_THAT(
        Lines(),
        AllOf(Contains(HasSubstr("DL/T 5195-2004")), Contains(StartsWith("3. As：")),
              Contains(StartsWith(Format("%d|%.2f|%.2f|%.1f|", extreme.element, extreme.N, extreme.M, design.As))),
              Contains(HasSubstr(Format("面积为：%.2f mm", design.As)))));
}

TEST_F(Report, ASectionThatCannotBeReinforcedGetsNoAreasAndARedN) {
    SolveExample();
    CDesignCode::GetCurrent().SetComputedLength(99);  // It buckles.
    Run(ID_GENERATE_REPORT, ChooseFullTables);
    // Put back before the checks, because the fixture's destructor restores which code is current
    // but not this length.
    CDesignCode::GetCurrent().SetComputedLength(1);

    EXPECT_THAT(Lines(),
                AllOf(Contains(testing::EndsWith("|---|N|---|N")), Contains("该处截面不满足要求，无法配筋。")));
    EXPECT_TRUE(RunOf(Read().body, "N").font.color == RunOf(Read().body, "运行期").font.color);
}

TEST_F(Report, MarksTheAreasThatTheSectionsEquilibriumRaised) {
    SolveExample();
    // The forces of the thicker lining, which the report takes after asking.
    Run(ID_EDIT_MATERIALS, [](DialogDriver& sheet) {
        // The example was solved at a thickness of 0.3 m, so the results are now outdated and the
        // report command asks before it uses them.
        sheet.Type(CMatSegmentPP2::IDC_THICKNESS, "0.15");
        sheet.Ok();
    });
    const DefaultCodes codes;
    CDesignCodeDL2004& code = codes.SelectDL();
    // With h0 = 70 and 35 between the layers, steel of unequal strengths leaves many sections short.
    code.SetLayout(Layout::kAsymmetric);
    // 0.15 − 0.08 leaves h0 = 0.07 m, and a further 0.035 leaves the distance between the layers.
    code.SetCovers({0.08, 0.035});
    code.SetSteelClass("HDSecondClass1");
    Run(ID_GENERATE_REPORT, ChooseFullTables);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("与当前模型不符")));

    const std::vector<CString> lines = Lines();
    int raised = 0;
    const std::vector<ElementEndForces>& forces = Document().GetResults()->GetEndForces();
    for (int index = 0; index < std::ssize(forces); ++index) {
        PeijinResult design;
        code.Design({forces[index].Mi, forces[index].Ni}, {1, 0.15}, design);
        const char* area = design.raised ? "%.1f*" : "%.1f";
        // The inner call builds the format for the outer one, turning %% into %. A raised row
        // becomes "%d|%.2f|%.2f|%.1f*|%.1f*|", a plain one the same without stars.
        const CString row = Format(Format("%%d|%%.2f|%%.2f|%s|%s|", area, area), index + 1, forces[index].Ni,
                                   forces[index].Mi, design.As, design.As2);
        EXPECT_THAT(lines, Contains(StartsWith(row)));
        raised += design.raised;
    }
    // Without a raised row the loop would pass while never having tested the star.
    EXPECT_GT(raised, 0);
    EXPECT_THAT(lines, Contains("* 按截面平衡校核增配钢筋。"));
}

TEST_F(Report, ResultsOfAnEarlierModelAreNotUsedUnasked) {
    SolveExample();
    // Confirming these dialogs without a change must not make the results outdated.
    for (const int command : {ID_EDIT_MATERIALS, ID_WORK_CONDITIONS, ID_EX_WATER_PRESSURE}) Confirm(command);
    EXPECT_FALSE(Document().HasOutdatedResults());

    // From here the model differs from the one that was solved. The refusal is set up before the
    // commands run, and each of them has to ask.
    Model().ReplaceCurrentWorkCondition(*Model().GetWorkCondition(1));
    m_messages.Decline();
    for (const int command : {ID_GENERATE_REPORT, ID_REINFORCEMENT}) {
        Run(command);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("与当前模型不符")));
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_THAT(CDialog::GetModelessDialogs(), ElementsAre());
}

TEST_F(Report, WithoutResultsSaysSo) {
    MakeExample();
    Confirm(ID_GENERATE_REPORT);
    // The report is still written without results; its last line says that there are none.
    EXPECT_EQ(Lines().back(), "当前尚没有计算结果。");
    EXPECT_EQ(CountPictureFiles(), 0);
}

TEST_F(Report, AFailureIsShownAndLeavesTheEarlierReportAndNoPictures) {
    SolveExample();
    Confirm(ID_GENERATE_REPORT);
    const std::string earlier = ReadFile(File());

    // A folder stands in the way of a picture, and then of the writer's own file.
    for (const std::filesystem::path& obstacle :
         {std::filesystem::absolute("ringAxial.bmp"), std::filesystem::absolute("draft.doc")}) {
        // The inner folder keeps the obstacle from being empty, so neither writing a file there
        // nor a plain removal can get past it.
        std::filesystem::create_directories(obstacle / "in the way");
        Run(ID_GENERATE_REPORT, ChooseFullTables);
        // Cleared before the checks, so the second obstacle is met alone and nothing remains in
        // the working directory.
        std::filesystem::remove_all(obstacle);

        EXPECT_THAT(m_messages.TakeTexts(),
                    ElementsAre(AllOf(StartsWith("未能生成计算书"), HasSubstr(obstacle.string()))));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole reports.
        EXPECT_TRUE(ReadFile(File()) == earlier);
        EXPECT_EQ(CountPictureFiles(), 0);
    }
}

TEST_F(Report, AWorkingFolderThatIsGoneIsNamedWithTheReason) {
    SolveExample();
    Confirm(ID_GENERATE_REPORT);
    const std::string earlier = ReadFile(File());

    // Must be read before the removal, since the path can't be asked for once the folder is gone.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::remove_all(working);
    Run(ID_GENERATE_REPORT, ChooseFullTables);
    std::filesystem::create_directory(working);
    // A new folder of the same name is not the one the process was in, so it has to be entered
    // again. This precedes the checks so that later tests have a working directory.
    std::filesystem::current_path(working);

    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(AllOf(StartsWith("未能生成计算书"),
                                                          HasSubstr("程序的工作文件夹已无法访问（文件或文件夹不存在）"),
                                                          HasSubstr(working.string()))));
    EXPECT_TRUE(ReadFile(File()) == earlier);
}

TEST_F(Report, LeavesTheUsersFilesOfThePicturesNamesAlone) {
    SolveExample();
    const std::array names{"ringMoment.bmp", "ringShear.bmp", "ringAxial.bmp"};
    // Each file holds its own name as content, so an overwritten or swapped file shows up below.
    for (const char* name : names) WriteFileAtomically(m_folder / name, name);
    Run(ID_GENERATE_REPORT, ChooseFullTables);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre());
    for (const char* name : names) EXPECT_EQ(ReadFile(m_folder / name), name);

    const std::string report = ReadFile(File());
    std::size_t pictures = 0;
    // \pngblip is the RTF control word for an embedded PNG picture. Stepping on by one after each
    // match keeps the search from finding the same one again.
    for (std::size_t at = 0; (at = report.find("\\pngblip", at)) != std::string::npos; ++at) ++pictures;
    EXPECT_EQ(pictures, 3);
}

TEST_F(Report, WhileItIsWrittenNothingChangesItsDocumentAndClosingWaits) {
    SolveExample();
    Run(ID_FILE_SAVE);
    std::latch mayEnd(1);
    std::filesystem::path shown;
    SetViewer([&](const std::filesystem::path& path) {
        // Holds the report's work at its last step until the latch opens, so the checks below are
        // sure to run while it is unfinished.
        mayEnd.wait();
        shown = path;
    });
    const DialogScript script(&DialogDriver::Ok);
    SendCommand(ID_GENERATE_REPORT);

    for (const int command : {ID_GENERATE_REPORT, ID_ANALYSE, ID_GENERATE_MESH, ID_CODE_SELECT, ID_DELETE_SECTION}) {
        EXPECT_FALSE(QueryCommand(command).IsEnabled()) << command;
    }
    // Painting at once shows that the view can still be drawn while the report is being written.
    View().GetWindow()->repaint();
    // The timer fires when events are processed, which happens while the close command waits.
    // Opening the latch directly here would let the work end before the close began.
    QTimer::singleShot(50, [&] { mayEnd.count_down(); });
    SendCommand(ID_FILE_CLOSE);
    // The viewer has been given the report by the time closing returns, so the close waited for
    // the work instead of cutting it off.
    EXPECT_EQ(shown, File());
    EXPECT_FALSE(GetBackgroundActivity());
}

}  // namespace

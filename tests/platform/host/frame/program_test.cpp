#include <limits>

#include <gmock/gmock.h>

#include "platform/foundation/file.h"
#include "platform/host/frame/commands.h"
#include "tests/platform/host/frame/sample_module.h"
#include "tests/support/measured_run.h"
#include "tests/support/program_run.h"
#include "tests/support/sandbox.h"

namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Program : public testing::Test {
protected:
    /// Runs the program in the test's folder and gives its exit status, or -1 when it crashed or hung.
    int Run(QStringList arguments, std::initializer_list<int> commands) {
        ProgramRun run({"sample_program", m_folder.Path(), arguments, commands, m_environment});
        const int status = run.Wait();
        m_output = run.Output();
        return status;
    }

    /// What importing a multi-line text of `piece` 16,000 times over and then zooming in `zooms` times costs: the least
    /// of two runs, so that a pause of the machine is not taken for the program's.
    RunCost CostOfText(std::string_view piece, int zooms) {
        std::string text;
        for (int i = 0; i < 16'000; ++i) text += piece;
        WriteFileAtomically(m_folder / "AcadIn.Dxf", "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n1\n" +
                                                         text + "\n0\nENDSEC\n0\nEOF\n");
        std::vector<std::string> arguments{"--command", std::to_string(ID_FILE_IMPORT_DXF)};
        for (int zoom = 0; zoom < zooms; ++zoom) {
            arguments.insert(arguments.end(), {"--command", std::to_string(ID_VIEW_ZOOM_IN)});
        }
        constexpr double kNever = std::numeric_limits<double>::infinity();
        RunCost least{.seconds = kNever, .peakBytes = kNever};
        for (int run = 0; run < 2; ++run) {
            const RunCost cost = MeasureRun("sample_program", m_folder.Path(), arguments, m_folder / "log");
            EXPECT_EQ(cost.status, 0) << ReadFile(m_folder / "log");
            least.seconds = std::min(least.seconds, cost.seconds);
            least.peakBytes = std::min(least.peakBytes, cost.peakBytes);
        }
        return least;
    }

    TempDirectory m_folder;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::string m_output;
};

TEST_F(Program, WorksBesideTheFileWaitsForTheBackgroundAndLeavesNoLitter) {
    const TempDirectory temporary;
    m_environment.insert("TMPDIR", temporary.Path().c_str());
    ASSERT_EQ(Run({}, {ID_SAMPLE_RING, ID_SAMPLE_SCRATCH, ID_FILE_CLOSE}), 0) << m_output;
    EXPECT_THAT(m_output, HasSubstr(temporary / "pellun-"));
    EXPECT_TRUE(NamesIn(temporary.Path()).empty());
    ASSERT_THAT(NamesIn(m_folder.Path()), UnorderedElementsAre("示例1.smp"));

    std::filesystem::create_directory(m_folder / "a.b c");
    std::filesystem::rename(m_folder / "示例1.smp", m_folder / "a.b c/ring.smp");
    const std::string saved = ReadFile(m_folder / "a.b c/ring.smp");
    EXPECT_EQ(Run({"a.b c/ring.smp"}, {ID_SAMPLE_RING, ID_FILE_EXPORT_BMP, ID_FILE_PRINT, ID_SAMPLE_WORK}), 0)
        << m_output;
    EXPECT_THAT(m_output, HasSubstr("已打开"));
    EXPECT_THAT(NamesIn(m_folder / "a.b c"), UnorderedElementsAre("ring.smp", "ring.bmp", "ring.pdf", "ring.smp.txt"));
    EXPECT_EQ(ReadFile(m_folder / "a.b c/ring.smp"), saved) << "the end of the run saves nothing";
}

TEST_F(Program, ExchangesDxfThroughThePlugIn) {
    ASSERT_EQ(Run({}, {ID_SAMPLE_RING, ID_FILE_EXPORT_DXF}), 0) << m_output;
    std::filesystem::rename(m_folder / "AcadOu.Dxf", m_folder / "AcadIn.Dxf");
    ASSERT_EQ(Run({}, {ID_FILE_IMPORT_DXF, ID_FILE_SAVE}), 0) << m_output;
    EXPECT_THAT(ReadFile(m_folder / "示例1.smp"), HasSubstr("CKWCircle"));
}

TEST_F(Program, ImportsATextOfManyLinesInTheTimeAndMemoryOfItsBytesOnOneLine) {
    // When each of these 16,000 lines held a copy of the whole text, at every draw, the import took four times the
    // memory and six times the time of the same bytes on one line.
    const RunCost oneLine = CostOfText("AAA", 0);
    const RunCost lines = CostOfText("A\\P", 0);
    EXPECT_LT(lines.peakBytes, 1.25 * oneLine.peakBytes);
    EXPECT_LT(lines.seconds, 2 * oneLine.seconds);
}

TEST_F(Program, ZoomsIntoATextOfManyLinesInTheTimeAndMemoryOfItsBytesOnOneLine) {
    // Zoomed in until two of the 16,000 lines fill the window. When every line was drawn at each zoom, those in view
    // or not, this took sixteen times the time of the same bytes on one line.
    const RunCost oneLine = CostOfText("AAA", 22);
    const RunCost lines = CostOfText("A\\P", 22);
    EXPECT_LT(lines.peakBytes, 1.25 * oneLine.peakBytes);
    EXPECT_LT(lines.seconds, 2 * oneLine.seconds);
}

TEST_F(Program, ATemporaryFolderThatCannotBeUsedIsNamedWithTheReasonAndNotReplacedByTheStartFolder) {
    const std::filesystem::path file = m_folder / "file";
    const std::filesystem::path readOnly = m_folder / "read-only";
    WriteFileAtomically(file, "");
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const auto refuses = [&](const std::filesystem::path& folder, const char* reason) {
        m_environment.insert("TMPDIR", folder.c_str());
        EXPECT_EQ(Run({}, {ID_VIEW_REDRAW}), 1) << m_output;
        EXPECT_THAT(m_output,
                    AllOf(HasSubstr("无法在临时文件夹 " + folder.string() + "（TMPDIR 所指）中建立临时工作目录"),
                          HasSubstr(reason)));
    };
    refuses(m_folder / "missing", "文件或文件夹不存在");
    refuses(file, "路径中有一段不是文件夹");
    refuses(readOnly, "没有访问权限");
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    EXPECT_TRUE(RunOnSmallDisk(8 * 1024, [&](const std::filesystem::path& disk) {
        WriteFileAtomically(disk / "filler", std::string(8 * 1024, '0'));
        refuses(disk, "磁盘已满");
    }));
    EXPECT_THAT(NamesIn(m_folder.Path()), UnorderedElementsAre("file", "read-only"));
}

TEST_F(Program, AnyErrorGivesStatusOne) {
    const std::pair<QStringList, int> cases[] = {{{}, ID_SAMPLE_THROW},
                                                 {{}, ID_EDIT_UNDO},
                                                 {{"missing.smp"}, ID_SAMPLE_RING},
                                                 {{"--command", "x"}, ID_SAMPLE_RING}};
    for (const auto& [arguments, command] : cases) {
        EXPECT_EQ(Run(arguments, {command, ID_VIEW_REDRAW}), 1) << m_output;
        EXPECT_THAT(m_output, HasSubstr("错误"));
    }
}

TEST_F(Program, NoOpenGLOrNoDisplayGivesAMessage) {
    m_environment.insert("QT_XCB_GL_INTEGRATION", "none");
    EXPECT_EQ(Run({}, {ID_SAMPLE_RING}), 1);
    EXPECT_THAT(m_output, HasSubstr("OpenGL 不可用"));

    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) m_environment.remove(name);
    EXPECT_EQ(Run({}, {ID_SAMPLE_RING}), 1);
    EXPECT_THAT(m_output, HasSubstr("没有可用的显示器"));
}

}  // namespace

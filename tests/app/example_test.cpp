// The example in the real program, as a user's machine may have it.

#include <fstream>
#include <list>
#include <sstream>
#include <unistd.h>

#include <QLockFile>
#include <gmock/gmock.h>

#include "module/model/loads/grouting_pressure.h"
#include "module/resources/commands.h"
#include "platform/foundation/file.h"
#include "platform/host/frame/commands.h"
#include "tests/support/example_ring.h"
#include "tests/support/program_run.h"
#include "tests/support/report_capture.h"
#include "tests/support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// The order matters: the report and the saved document are to hold the results of the analysis.
const std::vector<int> kMainJob{ID_ANALYSE, ID_GENERATE_REPORT, ID_FILE_SAVE};

// Reads back what a run of `kMainJob` left: the saved document and the report beside it. The
// report's name drops only the last extension, so "ring.v1.vqs" goes with "ring.v1_计算书.doc".
void ExpectSolvedExample(const fs::path& file) {
    CQZInterPellunSTDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    EXPECT_EQ(doc.CollectNodes().size(), 112);
    EXPECT_TRUE(Agrees(RangeOf(doc, ForceComponent::kAxial), kExampleAxial));
    EXPECT_TRUE(Agrees(RangeOf(doc, ForceComponent::kMoment), kExampleMoment));
    const fs::path report = file.parent_path() / (file.stem() += "_计算书.doc");
    EXPECT_THAT(PlainLines(word::Open(report).body), Contains(HasSubstr("其值为：36.")));
}

// Gives each test a temporary folder of its own, in which the program is started on a copy of the
// example.
class Example : public testing::Test {
protected:
    // The name may contain folders, which are made as needed.
    fs::path CopyAs(const fs::path& name) {
        fs::create_directories((m_folder / name).parent_path());
        WriteFileAtomically(m_folder / name, ReadFile(kExampleFile));
        return m_folder / name;
    }

    // The file may be given by its full path or relative to `m_folder`, the folder of the run.
    ProgramRun::Options On(const fs::path& file, std::vector<int> commands) const {
        return {.folder = m_folder.Path(), .arguments = {file.c_str()}, .commands = std::move(commands)};
    }

    TempDirectory m_folder;
};

// The program starts without a file, and the commands confirm the dialogs with the values they
// open with. The document saved from that must lead to the same solver input as the stored
// example.
TEST_F(Example, IsANewDocumentWithEachDialogConfirmedAsItOpens) {
    ProgramRun run({.folder = m_folder.Path(),
                    .commands = {ID_SET_SECTION, ID_GENERATE_MESH, ID_GROUND_SPRING, ID_ROCK_PRESSURE_COEF,
                                 ID_IN_WATER_PRESSURE, ID_EX_WATER_PRESSURE, ID_FILE_SAVE}});
    ASSERT_EQ(run.Wait(), 0) << run.Output();
    // The new document is found as the only entry of the folder, so this must come before `CopyAs`
    // puts the example there.
    const fs::path made = m_folder / NamesIn(m_folder.Path()).at(0);

    // The last bit of a sine may differ between machines, so the two are compared as the solver gets them.
    for (const fs::path& file : {made, CopyAs("ring.vqs")}) {
        CQZInterPellunSTDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(file));
        EXPECT_FALSE(doc.GetResults());
        // Opening a document and writing it again must give the same bytes.
        EXPECT_TRUE(BytesOf(doc) == ReadFile(file));
        doc.OnCommand(ID_ANALYSE);
    }
    // Each analysis wrote its data file beside its document, under the same stem.
    EXPECT_EQ(ReadFile(m_folder / "ring.DAT"), ReadFile(fs::path(made).replace_extension(".DAT")));
}

// The two names differ only after their first dot. Were they cut there, both programs would use
// "ring.DAT", which the pattern at the end does not admit.
TEST_F(Example, TwoInstancesSolveItAtOnceInAFolderWithDotsBlanksAndChinese) {
    const std::array files{CopyAs("引水 隧洞.2026/ring.v1.vqs"), CopyAs("引水 隧洞.2026/ring.v2.vqs")};
    std::list<ProgramRun> runs;
    // Both programs are started before either is waited for, so that they run side by side.
    for (const fs::path& file : files) runs.emplace_back(On(file.lexically_relative(m_folder.Path()), kMainJob));
    for (ProgramRun& run : runs) ASSERT_EQ(run.Wait(), 0) << run.Output();

    for (const fs::path& file : files) ExpectSolvedExample(file);
    // Nothing may be left in the folder above, where the programs were started.
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre("引水 隧洞.2026"));
    EXPECT_THAT(NamesIn(files[0].parent_path()),
                testing::Each(testing::MatchesRegex(R"(ring\.v[12](\.vqs|\.DAT.*|_.*doc))")));
}

// In a German locale 3.5 is written "3,5", so a number written or read by the locale's rules would
// change the results or the report.
TEST_F(Example, ADecimalCommaChangesNoNumber) {
    const TempDirectory locales;
    // The locale is compiled into a temporary folder, to which LOCPATH points, so the machine need
    // not have it installed.
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", (locales / "de_DE.UTF-8").c_str()}), 0);
    const fs::path file = CopyAs("隧洞/ring.vqs");
    // Confirming a dialog reads back the numbers that it shows.
    ProgramRun::Options options = On(file, {ID_EDIT_MATERIALS, ID_EX_WATER_PRESSURE, ID_ROCK_PRESSURE_COEF});
    // The dialogs come before the main job, so that the analysis uses the numbers they have read
    // back.
    options.commands.insert(options.commands.end(), kMainJob.begin(), kMainJob.end());
    options.environment.insert("LOCPATH", locales.Path().c_str());
    options.environment.insert("LC_ALL", "de_DE.UTF-8");

    ProgramRun run(options);
    ASSERT_EQ(run.Wait(), 0) << run.Output();
    ExpectSolvedExample(file);
}

// Each command needs to write into the folder and must fail with its own message. The test needs a
// user bound by file permissions; root could write all the same.
TEST_F(Example, AFolderThatCannotBeWrittenGivesAnErrorAndKeepsItsFiles) {
    const fs::path file = CopyAs("ring.vqs");
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::pair<int, const char*> cases[] = {{ID_ANALYSE, "无法分析求解：未能读写求解所需的文件"},
                                                 {ID_GENERATE_REPORT, "未能生成计算书"},
                                                 {ID_FILE_SAVE, "未能保存"},
                                                 {ID_FILE_EXPORT_DXF, "错误"}};
    for (const auto& [command, message] : cases) {
        ProgramRun run(On(file, {command}));
        EXPECT_EQ(run.Wait(), 1);
        EXPECT_THAT(run.Output(), HasSubstr(message));
    }
    // Entries cannot be removed from a folder without write permission, so it is given back before
    // the folder is cleaned up.
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre("ring.vqs"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

// Saving, analysing, reporting and printing all write beside the document, which here lies on the
// full disk itself.
TEST_F(Example, AFullDiskIsNamedAsTheReasonAndTheFilesKept) {
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    EXPECT_TRUE(RunOnSmallDisk(256 * 1024, [](const fs::path& disk) {
        const fs::path file = disk / "ring.vqs";
        WriteFileAtomically(file, ReadFile(kExampleFile));
        constexpr std::string_view kEarlierPrint = "%PDF-1.4 printed before";
        WriteFileAtomically(disk / "ring.pdf", kEarlierPrint);
        // The filler asks for 1 MiB on a disk of 256 KiB, so writing it stops only when no room is
        // left. It must come after the files that are to be kept.
        std::ofstream(disk / "filler", std::ios::binary) << std::string(1 << 20, '0');

        for (const int command : {int{ID_FILE_SAVE}, int{ID_ANALYSE}, int{ID_GENERATE_REPORT}, int{ID_FILE_PRINT}}) {
            ProgramRun run({.folder = disk, .arguments = {file.c_str()}, .commands = {command}});
            EXPECT_EQ(run.Wait(), 1) << command;
            EXPECT_THAT(run.Output(), HasSubstr("磁盘已满")) << command;
        }
        // No partly written file may remain, and the earlier print must survive the failed one.
        EXPECT_THAT(NamesIn(disk), testing::UnorderedElementsAre("ring.vqs", "ring.pdf", "filler"));
        EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
        EXPECT_EQ(ReadFile(disk / "ring.pdf"), kEarlierPrint);
    }));
}

// The limit is set in a child process, whose programs inherit it, so it does not bind the tests
// that follow.
TEST_F(Example, AFileSizeLimitIsNamedAsTheReasonAndTheFileKept) {
    const fs::path file = CopyAs("ring.vqs");
    EXPECT_TRUE(RunInChild([&] {
        const FileSizeLimit limit(64 * 1024);  // smaller than the document
        ProgramRun run(On(file.filename(), {ID_FILE_SAVE}));
        EXPECT_EQ(run.Wait(), 1) << run.Output();
        EXPECT_THAT(run.Output(), HasSubstr("文件超出了允许的大小"));
    }));
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre("ring.vqs"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

// Only the settings lie on the small disk, by way of XDG_CONFIG_HOME. The document is in
// `m_folder`, so the commands themselves succeed and the program ends with 0.
TEST_F(Example, SettingsOnAFullDiskKeepThoseStoredBefore) {
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    const fs::path file = CopyAs("ring.vqs");
    EXPECT_TRUE(RunOnSmallDisk(20 * 1024, [&](const fs::path& disk) {
        const fs::path settings = disk / "Pellun/pellun.ini";
        const std::vector<std::string> stored = {"[PellunST]", "ControlBar\\Bar5851Shown=0",
                                                 "ControlBar\\Bar5851Side=2", "[Recent%20File%20List]",
                                                 "File1=/projects/tunnel/ring.vqs"};
        fs::create_directory(settings.parent_path());
        std::string bytes;
        for (const std::string& line : stored) bytes += line + "\n";
        WriteFileAtomically(settings, bytes);
        // One page free: room for a copy of the settings, but not for a lock beside it as well.
        const std::uintmax_t free = fs::space(disk).available;
        std::ofstream(disk / "filler", std::ios::binary) << std::string(free - 4096, '0');
        ProgramRun::Options options = On(file, {});
        options.environment.insert("XDG_CONFIG_HOME", disk.c_str());
        // The second run starts from the settings that the first one left, so a loss in either
        // shows.
        for (const int command : {int{ID_VIEW_REDRAW}, int{ID_FILE_EXPORT_DXF}}) {
            options.commands = {command};
            ProgramRun run(options);
            EXPECT_EQ(run.Wait(), 0) << run.Output();
            std::vector<std::string> lines;
            std::istringstream text(ReadFile(settings));
            for (std::string line; std::getline(text, line);) lines.push_back(line);
            // The program may add lines of its own, but must not lose a stored one.
            EXPECT_THAT(lines, testing::IsSupersetOf(stored)) << command;
        }
    }));
}

// Across the room that the working folder has left, the mesh command either makes the whole mesh or changes nothing:
// a save then writes the solved document's own bytes, with the grouting's picked nodes.
TEST_F(Example, AMeshThatCannotBeMadeInAFullWorkingFolderLeavesTheDocumentAsItWas) {
    const fs::path file = CopyAs("ring.vqs");
    const auto pickedNodes = [](const CQZInterPellunSTDoc& doc) {
        return doc.GetModel().GetLoad<CLdGroutingPressure>(LoadType::kGrouting)->GetPickedNodes().size();
    };
    {
        // Puts a grouting load on five nodes of the example. A new mesh replaces the nodes, so
        // their number tells later whether the document was left alone.
        CQZInterPellunSTDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(file));
        const std::vector<CKWNode*> nodes = doc.CollectNodes();
        ChangeCondition(doc, {{LoadType::kGrouting, {true, 1}}});
        doc.GetModel().AddLoad(std::make_unique<CLdGroutingPressure>(), std::span(nodes).first(5), LoadType::kGrouting);
        ASSERT_EQ(pickedNodes(doc), 5);
        ASSERT_TRUE(doc.OnSaveDocument(file));
    }
    ASSERT_EQ(ProgramRun(On(file, {ID_ANALYSE, ID_FILE_SAVE})).Wait(), 0);
    // These bytes are put back before each round, because a round that succeeds saves a new mesh
    // over them.
    const std::string solved = ReadFile(file);
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;

    EXPECT_TRUE(RunOnSmallDisk(128 * 1024, [&](const fs::path& disk) {
        int made = 0, kept = 0;
        // Tries 8, 12 and so on up to 64 KiB, 15 rounds in all. For 8 KiB the filler takes 120 of
        // the disk's 128 KiB.
        for (std::size_t free = 8 * 1024; free <= 64 * 1024; free += 4 * 1024) {
            SCOPED_TRACE(free);
            // What the round before left in the working folder would take up room.
            for (const auto& entry : fs::directory_iterator(disk)) fs::remove_all(entry);
            std::ofstream(disk / "filler", std::ios::binary) << std::string(128 * 1024 - free, '0');
            WriteFileAtomically(file, solved);
            ProgramRun::Options options = On(file, {ID_GENERATE_MESH, ID_FILE_SAVE});
            // Only the working folder is on the small disk, so the save beside the document is not
            // what fails.
            options.environment.insert("TMPDIR", disk.c_str());
            ProgramRun run(options);

            CQZInterPellunSTDoc doc;
            if (run.Wait() == 0) {
                ++made;
                ASSERT_TRUE(doc.OnOpenDocument(file));
                // A new mesh has no results yet.
                EXPECT_FALSE(doc.GetResults());
            } else {
                ++kept;
                EXPECT_THAT(run.Output(), AllOf(HasSubstr("无法剖分网格"), HasSubstr("磁盘已满")));
                EXPECT_TRUE(ReadFile(file) == solved);
                ASSERT_TRUE(doc.OnOpenDocument(file));
                // After a failure the results are still there, as are the five picked nodes below.
                EXPECT_TRUE(doc.GetResults());
                EXPECT_EQ(pickedNodes(doc), 5);
            }
            // Holds either way, since the mesh made anew has as many nodes as the old one.
            EXPECT_EQ(doc.CollectNodes().size(), 112);
        }
        // Both outcomes must occur, or the sizes tried would have missed the point where the room
        // runs out.
        EXPECT_GT(made, 0);
        EXPECT_GT(kept, 0);
    }));
}

// Three rings need a scratch file of the solver's that is larger than all else in the working folder.
TEST_F(Example, AnAnalysisThatCannotWriteItsScratchFileLeavesNoTables) {
    const fs::path file = CopyAs("ring.vqs");
    {
        CQZInterPellunSTDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(file));
        // Staggered rings make the system large enough for the scratch file to outgrow the 256 KiB
        // disk.
        doc.GetModel().m_controlParams.IRIN = RingAssembly::kStaggeredABC;
        ASSERT_TRUE(doc.OnSaveDocument(file));
    }
    const std::string saved = ReadFile(file);
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;

    EXPECT_TRUE(RunOnSmallDisk(256 * 1024, [&](const fs::path& disk) {
        ProgramRun::Options options = On(file, {ID_ANALYSE});
        options.environment.insert("TMPDIR", disk.c_str());
        ProgramRun run(options);
        EXPECT_EQ(run.Wait(), 1);
        EXPECT_THAT(run.Output(),
                    AllOf(HasSubstr("无法分析求解：未能读写求解所需的文件"), HasSubstr("QPD.TMP"),
                          HasSubstr("磁盘已满"), HasSubstr("求解器的工作文件 QPD.* 在程序的工作文件夹中")));
    }));
    // The solver's input was written beside the document, where there is room, and stays. Tables
    // of results must not appear.
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::UnorderedElementsAre("ring.vqs", "ring.DAT", "ring.DAT.cor"));
    EXPECT_TRUE(ReadFile(file) == saved);
}

// The extension takes four characters, so with a limit of 255 the stem has 251. A temporary name
// made by adding to this one would be too long for the system. The second and third save replace a
// file that is already there.
TEST_F(Example, ANameAsLongAsTheSystemTakesIsSavedAgain) {
    const long limit = pathconf(m_folder.Path().c_str(), _PC_NAME_MAX);
    const fs::path file = CopyAs(std::string(limit - 4, 'a') + ".vqs");
    ProgramRun run(On(file.filename(), {ID_FILE_SAVE, ID_FILE_SAVE, ID_FILE_SAVE}));
    EXPECT_EQ(run.Wait(), 0) << run.Output();
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre(file.filename()));
}

TEST_F(Example, AProgramThatFindsTheDataFileHeldWaitsAndThenChangesNothing) {
    const fs::path file = CopyAs("ring.vqs");
    QLockFile held(QString::fromStdString(m_folder / "ring.DAT.lock"));
    // A wait of 0 takes the lock at once or fails. The test holds it throughout the run, so the
    // program's own wait must run out.
    ASSERT_TRUE(held.tryLock(0));
    ProgramRun run(On(file.filename(), {ID_ANALYSE, ID_FILE_SAVE}));
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Output(), HasSubstr("错误：另一个程序正在分析此文档"));
    // The lock file is the test's own. No data file may have been written while it was held.
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::UnorderedElementsAre("ring.vqs", "ring.DAT.lock"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

TEST_F(Example, TwoProgramsAnalysingIntoOneDataFileKeepTheirOwnResults) {
    // Both are analysed in "ring.DAT": the example, and the example with a tenth of its modulus. Their maxima of N and
    // M are those of a separate plane frame of each (the example's mesh and nodal loads; straight beams, end springs
    // on the side of their joint's moment, compression-only ground springs switched until none changes).
    const fs::path stiff = CopyAs("ring.vqs");
    // Data files take the document's stem, so an extension other than .vqs gives a second document
    // in the same folder that also uses "ring.DAT".
    const fs::path soft = m_folder / "ring.soft";
    for (const auto& [file, modulus] : {std::pair{stiff, 3e7}, std::pair{soft, 3e6}}) {
        CQZInterPellunSTDoc doc;
        // Both start from the stiff document, which by the second pass has been saved with its own
        // results; the new modulus is set before the analysis replaces them.
        ASSERT_TRUE(doc.OnOpenDocument(stiff));
        doc.GetModel().m_segmentJoint.materials.at(0).SetE(modulus);
        doc.OnCommand(ID_ANALYSE);
        ASSERT_TRUE(doc.OnSaveDocument(file));
    }
    struct Maxima {
        fs::path file;
        double axial;
        double moment;
    };
    // The maxima lie 1.77 and 17.20 apart against a tolerance of 0.01, so a document that took the
    // other's results would show it.
    const Maxima maxima[] = {{stiff, 111.74, 36.23}, {soft, 109.97, 19.03}};
    const auto expectOwnResults = [&](int round) {
        for (const Maxima& own : maxima) {
            CQZInterPellunSTDoc doc;
            ASSERT_TRUE(doc.OnOpenDocument(own.file));
            EXPECT_NEAR(RangeOf(doc, ForceComponent::kAxial).max, own.axial, 0.01) << own.file << ", round " << round;
            EXPECT_NEAR(RangeOf(doc, ForceComponent::kMoment).max, own.moment, 0.01) << own.file << ", round " << round;
        }
    };
    // Checks the documents as made above, before two programs compete for the data file.
    expectOwnResults(0);

    // Eight analyses in a row make it likely that the two programs meet at the data file: 16
    // rounds of two programs come to 256 analyses. Only the last results of each run are saved.
    std::vector<int> commands(8, ID_ANALYSE);
    commands.push_back(ID_FILE_SAVE);
    for (int round = 1; round <= 16; ++round) {
        std::list<ProgramRun> runs;
        for (const Maxima& own : maxima) runs.emplace_back(On(own.file.filename(), commands));
        for (ProgramRun& run : runs) ASSERT_EQ(run.Wait(), 0) << run.Output();
        expectOwnResults(round);
    }
    // Each program must have given up its lock by the time it ends.
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::Not(Contains(HasSubstr(".lock"))));
}

}  // namespace

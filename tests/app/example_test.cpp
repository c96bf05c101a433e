// The example in the real program, as a user's machine may have it.

#include <fstream>
#include <list>
#include <unistd.h>

#include <QLockFile>
#include <gmock/gmock.h>

#include "module/resources/commands.h"
#include "platform/foundation/file.h"
#include "platform/host/frame/commands.h"
#include "tests/support/example_ring.h"
#include "tests/support/program_run.h"
#include "tests/support/report_capture.h"
#include "tests/support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

const std::vector<int> kMainJob{ID_ANALYSE, ID_GENERATE_REPORT, ID_FILE_SAVE};

void ExpectSolvedExample(const fs::path& file) {
    CQZInterPellunSTDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    EXPECT_EQ(doc.CollectNodes().size(), 112);
    EXPECT_TRUE(Agrees(RangeOf(doc, ForceComponent::kAxial), kExampleAxial));
    EXPECT_TRUE(Agrees(RangeOf(doc, ForceComponent::kMoment), kExampleMoment));
    const fs::path report = file.parent_path() / (file.stem() += "_计算书.doc");
    EXPECT_THAT(PlainLines(word::Open(report).body), Contains(HasSubstr("其值为：36.")));
}

class Example : public testing::Test {
protected:
    fs::path CopyAs(const fs::path& name) {
        fs::create_directories((m_folder / name).parent_path());
        WriteFileAtomically(m_folder / name, ReadFile(kExampleFile));
        return m_folder / name;
    }

    ProgramRun::Options On(const fs::path& file, std::vector<int> commands) const {
        return {.folder = m_folder.Path(), .arguments = {file.c_str()}, .commands = std::move(commands)};
    }

    TempDirectory m_folder;
};

TEST_F(Example, IsANewDocumentWithEachDialogConfirmedAsItOpens) {
    ProgramRun run({.folder = m_folder.Path(),
                    .commands = {ID_SET_SECTION, ID_GENERATE_MESH, ID_GROUND_SPRING, ID_ROCK_PRESSURE_COEF,
                                 ID_IN_WATER_PRESSURE, ID_EX_WATER_PRESSURE, ID_FILE_SAVE}});
    ASSERT_EQ(run.Wait(), 0) << run.Output();
    const fs::path made = m_folder / NamesIn(m_folder.Path()).at(0);

    // The last bit of a sine may differ between machines, so the two are compared as the solver gets them.
    for (const fs::path& file : {made, CopyAs("ring.vqs")}) {
        CQZInterPellunSTDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(file));
        EXPECT_FALSE(doc.GetResults());
        EXPECT_TRUE(BytesOf(doc) == ReadFile(file));
        doc.OnCommand(ID_ANALYSE);
    }
    EXPECT_EQ(ReadFile(m_folder / "ring.DAT"), ReadFile(fs::path(made).replace_extension(".DAT")));
}

TEST_F(Example, TwoInstancesSolveItAtOnceInAFolderWithDotsBlanksAndChinese) {
    const std::array files{CopyAs("引水 隧洞.2026/ring.v1.vqs"), CopyAs("引水 隧洞.2026/ring.v2.vqs")};
    std::list<ProgramRun> runs;
    for (const fs::path& file : files) runs.emplace_back(On(file.lexically_relative(m_folder.Path()), kMainJob));
    for (ProgramRun& run : runs) ASSERT_EQ(run.Wait(), 0) << run.Output();

    for (const fs::path& file : files) ExpectSolvedExample(file);
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre("引水 隧洞.2026"));
    EXPECT_THAT(NamesIn(files[0].parent_path()),
                testing::Each(testing::MatchesRegex(R"(ring\.v[12](\.vqs|\.DAT.*|_.*doc))")));
}

TEST_F(Example, ADecimalCommaChangesNoNumber) {
    const TempDirectory locales;
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", (locales / "de_DE.UTF-8").c_str()}), 0);
    const fs::path file = CopyAs("隧洞/ring.vqs");
    // Confirming a dialog reads back the numbers that it shows.
    ProgramRun::Options options = On(file, {ID_EDIT_MATERIALS, ID_EX_WATER_PRESSURE, ID_ROCK_PRESSURE_COEF});
    options.commands.insert(options.commands.end(), kMainJob.begin(), kMainJob.end());
    options.environment.insert("LOCPATH", locales.Path().c_str());
    options.environment.insert("LC_ALL", "de_DE.UTF-8");

    ProgramRun run(options);
    ASSERT_EQ(run.Wait(), 0) << run.Output();
    ExpectSolvedExample(file);
}

TEST_F(Example, AFolderThatCannotBeWrittenGivesAnErrorAndKeepsItsFiles) {
    const fs::path file = CopyAs("ring.vqs");
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::pair<int, const char*> cases[] = {{ID_ANALYSE, "计算出错"},
                                                 {ID_GENERATE_REPORT, "未能生成计算书"},
                                                 {ID_FILE_SAVE, "未能保存"},
                                                 {ID_FILE_EXPORT_DXF, "错误"}};
    for (const auto& [command, message] : cases) {
        ProgramRun run(On(file, {command}));
        EXPECT_EQ(run.Wait(), 1);
        EXPECT_THAT(run.Output(), HasSubstr(message));
    }
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_THAT(NamesIn(m_folder.Path()), testing::ElementsAre("ring.vqs"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

TEST_F(Example, AFullDiskIsNamedAsTheReasonAndTheFileKept) {
    const SmallDisk disk(256 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "no right to mount a small file system";
    const fs::path file = disk / "ring.vqs";
    WriteFileAtomically(file, ReadFile(kExampleFile));
    std::ofstream(disk / "filler", std::ios::binary) << std::string(1 << 20, '0');

    for (const int command : {int{ID_FILE_SAVE}, int{ID_ANALYSE}, int{ID_GENERATE_REPORT}}) {
        ProgramRun run({.folder = disk.Path(), .arguments = {file.c_str()}, .commands = {command}});
        EXPECT_EQ(run.Wait(), 1) << command;
        EXPECT_THAT(run.Output(), HasSubstr("磁盘已满")) << command;
    }
    EXPECT_THAT(NamesIn(disk.Path()), testing::UnorderedElementsAre("ring.vqs", "filler"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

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
    ASSERT_TRUE(held.tryLock(0));
    ProgramRun run(On(file.filename(), {ID_ANALYSE, ID_FILE_SAVE}));
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Output(), HasSubstr("错误：另一个程序正在分析此文档"));
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::UnorderedElementsAre("ring.vqs", "ring.DAT.lock"));
    EXPECT_TRUE(ReadFile(file) == ReadFile(kExampleFile));
}

TEST_F(Example, TwoProgramsAnalysingIntoOneDataFileKeepTheirOwnResults) {
    // Both are analysed in "ring.DAT": the example, and the example with a tenth of its modulus. Their maxima of N and
    // M are those of a separate plane frame of each (the example's mesh and nodal loads; straight beams, end springs
    // on the side of their joint's moment, compression-only ground springs switched until none changes).
    const fs::path stiff = CopyAs("ring.vqs");
    const fs::path soft = m_folder / "ring.soft";
    for (const auto& [file, modulus] : {std::pair{stiff, 3e7}, std::pair{soft, 3e6}}) {
        CQZInterPellunSTDoc doc;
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
    const Maxima maxima[] = {{stiff, 111.74, 36.23}, {soft, 109.97, 19.03}};
    const auto expectOwnResults = [&](int round) {
        for (const Maxima& own : maxima) {
            CQZInterPellunSTDoc doc;
            ASSERT_TRUE(doc.OnOpenDocument(own.file));
            EXPECT_NEAR(RangeOf(doc, ForceComponent::kAxial).max, own.axial, 0.01) << own.file << ", round " << round;
            EXPECT_NEAR(RangeOf(doc, ForceComponent::kMoment).max, own.moment, 0.01) << own.file << ", round " << round;
        }
    };
    expectOwnResults(0);

    std::vector<int> commands(8, ID_ANALYSE);
    commands.push_back(ID_FILE_SAVE);
    for (int round = 1; round <= 16; ++round) {
        std::list<ProgramRun> runs;
        for (const Maxima& own : maxima) runs.emplace_back(On(own.file.filename(), commands));
        for (ProgramRun& run : runs) ASSERT_EQ(run.Wait(), 0) << run.Output();
        expectOwnResults(round);
    }
    EXPECT_THAT(NamesIn(m_folder.Path()), testing::Not(Contains(HasSubstr(".lock"))));
}

}  // namespace

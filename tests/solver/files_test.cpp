// How the data file is read, and the columns of what is written.
#include <cstring>
#include <filesystem>
#include <functional>

#include "solver/error.h"
#include "solver/output_file.h"
#include "tests/solver/outcome.h"
#include "tests/support/sandbox.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A cantilever of 4 m with EI = 67500 and 10 kN at its tip, in every form that a field may take.
const std::string kCantilever =
    "* A title, not a comment\r\n"
    "* A comment\r\n"
    "E         1     1     0     1     1     1     1     0     1\r\n"
    "    7          1.0           1.0           1.0\n"
    "E   7   3.0000E+007      2.25D-3          3000\n"
    "E   1\n"
    "    5         9.0         9.0         9.0         9.0         9.0\n"
    "E   5         0.0         0.0        1000         0.0      +1 . 0\n"
    "E\n"
    "         0    2\n"
    "E        0    1    2    1       0.0       0.0       4.0       0.0\n"
    "         0    0    1    1    1\n"
    "E        1    0    0    0    0\n"
    "E\nE\nE\n"
    "         1    2           5.0           5.0\n"
    "E        2    0           0.0         -10.0\n"
    "E        2    0           1.0\n"
    "E\n"
    "Nothing after the last section is read.\n";

TEST(Files, TablesKeepTheirColumns) {
    ASSERT_EQ(SolveText(kCantilever), "");
    // The numbers follow from beam theory: the tip sinks by 10·4³/(3·67500) = 0.00316 and turns by
    // 10·4²/(2·67500) = 0.001185, and the fixed end carries 10·4 = 40. Four decimals show these as
    // -0.0032 and -0.0012.
    EXPECT_THAT(
        Output(".out"),
        ElementsAre(
            "* A title, not a comment" + std::string(48, ' '), "", " NSTEP=   1",
            "       NODE          Ux          Uy         Urot          Ref",
            "          1      0.0000      0.0000      0.0000      0.0000      0.0000",
            "          2      0.0000     -0.0032     -0.0012      0.0000      0.0000",
            "       SPRING          Ux          Uy         Urot          Ref1          Ref2", "     ", "", "",
            " STRAIGHT/CURVED BEAM ELEM. ", "",
            "   ELE ITY IMD  NOD          Ni          Qi          Mi  NOD          Nj          Qj          Mj",
            "     1   1   1    1      0.0000     10.0000     40.0000    2      0.0000    -10.0000      0.0000"));
    // The displacements have six decimals here, against four in `.out`; the forces keep four in
    // both.
    EXPECT_THAT(Output(".grp"),
                ElementsAre("   1",  //
                            "    1         0.000000        0.000000        0.000000        0.000000        0.000000",
                            "    2         0.000000       -0.003160       -0.001185        0.000000        0.000000",
                            "     1   1   1      0.0000     10.0000     40.0000      0.0000    -10.0000      0.0000"));
    const std::string zeros = "      0.0000      0.0000      0.0000      0.0000";
    EXPECT_THAT(Output(".axy"),
                ElementsAre("   1   1   0   1   1   0   1", "   1", "        1      1    2    1  1", "   2",
                            "      1      0.0000      0.0000      2      4.0000      0.0000", "   0   0", "   0   0",
                            "   1", "   1        0.0000      0.0000      0.0000", "      1     0", zeros, zeros,
                            zeros + "      0.0000"));
    EXPECT_THAT(Output(".ard"), ElementsAre("           0           0           0           0"));
    EXPECT_THAT(LinesOf("QPD.U99"),
                ElementsAre("    1ccU=      0.0000ccV=      0.0000", "    2ccU=      0.0000ccV=     -0.0032"));
    // This test does not write the measurement file itself, yet expects it after the run, whereas
    // the temporary file must be gone.
    EXPECT_TRUE(std::filesystem::exists(kMeasurementFile));
    EXPECT_FALSE(std::filesystem::exists("QPD.TMP"));
}

TEST(Files, TheEchoShowsTheValuesAsUnderstood) {
    ASSERT_EQ(SolveText(kCantilever), "");
    const auto echo = Output(".lst");
    // The echo keeps one line for each record, and a comment becomes a blank one. That is why the
    // second material is found at index 4 and the second bolt record at index 7.
    EXPECT_EQ(echo.at(1), "");
    // A number without a decimal point has its last digits taken as decimals, four in this field:
    // 3000 is read as 0.3. "2.25D-3" shows that D serves as an exponent letter like E.
    EXPECT_EQ(echo.at(4), "E   7 30000000.0000       0.00225        0.3000");
    // Three decimals are implied here, so 1000 is read as 1. Blanks inside a number are ignored,
    // which makes "+1 . 0" a 1 too.
    EXPECT_EQ(echo.at(7), "E   5       0.000       0.000       1.000       0.000       1.000");
    for (const char* heading : {" BOUNDARY CONDITION", " LOADING DATA", " SPRING DATA"}) {
        EXPECT_THAT(echo, Contains(heading));
    }
    // The record names nodes 2 and 0. A last node of 0 is taken as the first node, so 2 is stored.
    EXPECT_EQ(beam::resultsBlock.DFN2[0], 2);
}

TEST(Files, TablesComeAtTheirInterval) {
    ASSERT_EQ(Solve({.model = 5, .steps = 5, .tableInterval = 2}), "");
    auto lines = Output(".out");
    // Checked before the filter below drops all lines but the step headings. The pattern skips
    // three columns of twelve characters, whose values do not matter here.
    EXPECT_THAT(lines.back(), testing::MatchesRegex("   120   1   2    .{36}          0.0000      0.0000      0.0000"));
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with(" NSTEP="); });
    // Only multiples of the interval are written: with 5 steps and an interval of 2, the last step
    // gets no table.
    EXPECT_THAT(lines, ElementsAre(" NSTEP=   2", " NSTEP=   4"));

    ASSERT_EQ(Solve({.tableInterval = 0}), "");
    for (const char* suffix : {".out", ".grp", ".axy"}) EXPECT_THAT(Output(suffix), IsEmpty());
}

TEST(Files, AValueTooWideForItsColumnsBecomesAsterisks) {
    Deck deck = Cantilever(1);
    // With its sign and four decimals, -10000000.0000 takes 14 characters, two more than the
    // column has. The column is filled with twelve asterisks, so those after it stay in place.
    deck.forces = {{5, 0, {-1e7, 0, 0}}};
    ASSERT_EQ(Solve(deck), "");
    EXPECT_THAT(Output(".grp").back(), testing::StartsWith("     4   1   1************      0.0000"));
}

TEST(Files, AWrittenListingCanTakeThePlaceOfTheGeometry) {
    Deck deck{.model = 6, .arrangement = 3, .stagger = 150000};
    ASSERT_EQ(Solve(deck), "");
    // Taken between the two runs, as the reference for the second.
    const auto moments = RingForces(kMi);
    // The text now carries no geometry, so the second run depends on the listing that the first
    // one wrote beside the data file.
    deck.generate = 0;
    ASSERT_EQ(Solve(deck), "");
    EXPECT_THAT(RingForces(kMi), AllNear(moments, 0.05));  // the listing rounds to 0.1 mm
    EXPECT_THAT(Output(".lst"), Contains(" NNOD= 112"));
}

TEST(Files, AListingMayBeWrittenByHand) {
    // The listing is read in free form: commas or blanks separate the values, the words after the
    // count do no harm, and one line may hold several nodes. It describes two beams in a row, with
    // nodes at x = 0, 2 and 4.
    WriteText(kDataFile + std::string(".cor"),
              "2 beams\n1,1,2,1\n2, 2, 3, 0\n3\n1 0 0  2 2 0\n3 4. 0\n0\n0\n0\n1 0 2 0\n");
    Deck deck = Cantilever(1);
    deck.generate = 0;
    // The tip is node 3 in this listing, so the load has to name that node.
    deck.forces = {{3, 0, {0, -10, 0}}};
    ASSERT_EQ(Solve(deck), "");
    // The load times the cube of the length is −10·4³ = −640.
    EXPECT_NEAR(Displacement(3, kUy), -640 / (3 * kExampleEI), 1e-12);
}

/// Solves `deck` from "ring.DAT" in `folder`, and tells why it failed.
std::string SolveIn(const std::filesystem::path& folder, const Deck& deck) {
    // Only the data file carries the folder, and its tables and listing go beside it. The
    // measurement file and QPD.TMP stay in the working directory, so the tests below can fill up
    // one place without the other.
    const std::string file = folder / "ring.DAT";
    WriteText(file, deck.Text());
    const int back = 0, pattern = 3;
    SEGMENT(file.data(), static_cast<int>(file.size()), kMeasurementFile, std::strlen(kMeasurementFile), &back,
            &pattern);
    return BeamLastError();
}

TEST(Files, ATableThatCannotBeWrittenSaysWhyAndNoTableIsLeftCutShort) {
    const Deck deck{.steps = 8, .tableInterval = 1};  // some 300 kB of tables
    const TempDirectory roomy;
    const auto solveIn = [&](const std::filesystem::path& folder) { return SolveIn(folder, deck); };
    // The complete run comes first: its files are what those on the small disks are compared with.
    ASSERT_EQ(solveIn(roomy.Path()), "");

    // Too small for the data file and the mesh listing, for the first 64 kB of a table, and for all of them.
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    for (const std::size_t bytes : {8 << 10, 32 << 10, 96 << 10, 256 << 10}) {
        SCOPED_TRACE(bytes);
        EXPECT_TRUE(RunOnSmallDisk(bytes, [&](const std::filesystem::path& disk) {
            const std::string error = solveIn(disk);
            EXPECT_THAT(error, AllOf(HasSubstr("无法写入文件 " + (disk / "ring.DAT").string()), HasSubstr("磁盘已满")));
            // How far a run gets depends on the size of the disk, so the listing may be there or
            // not. Whatever is left must be one of these two files and equal to its counterpart
            // from the complete run.
            for (const auto& entry : std::filesystem::directory_iterator(disk)) {
                const std::string name = entry.path().filename();
                EXPECT_THAT(name, testing::AnyOf("ring.DAT", "ring.DAT.cor")) << "is left";
                EXPECT_EQ(LinesOf(entry.path()), LinesOf(roomy / name)) << name << " is not whole";
            }
        }));
    }
}

// However a run ends early, the tables that it began are gone, and so are those of the run before, which it emptied.
TEST(Files, ARunThatFailsLeavesNoTableBesideTheDataFile) {
    namespace fs = std::filesystem;
    const TempDirectory tables;
    const auto expectFailedWithoutTables = [&](const std::function<std::string()>& run, const char* reason) {
        // A good run first puts tables into the folder; without them, the check after the failing
        // run could not tell removed tables from ones never begun.
        ASSERT_EQ(SolveIn(tables.Path(), Deck{}), "");
        EXPECT_THAT(run(), HasSubstr(reason));
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(tables.Path())) left.push_back(entry.path().filename());
        // The listing is that of the good run or a new one; either may stay. The order is left
        // open because a directory is listed in no particular order.
        EXPECT_THAT(left, testing::UnorderedElementsAre("ring.DAT", "ring.DAT.cor")) << reason;
    };

    // Zero steps are refused, with a reason that names the field.
    expectFailedWithoutTables([&] { return SolveIn(tables.Path(), Deck{.steps = 0}); }, "NSTE");

    expectFailedWithoutTables(
        [&] {
            // A folder of the same name in the working directory keeps the temporary file from
            // being created.
            fs::create_directory("QPD.TMP");
            std::string reason = SolveIn(tables.Path(), Deck{});
            // Removed before the lambda returns, or the next case would fail for this reason
            // instead of its own.
            fs::remove("QPD.TMP");
            return reason;
        },
        "无法在当前目录创建临时文件 QPD.TMP：已有同名的文件或文件夹");

    // Skipping only here lets the two cases above run even where small disks cannot be made.
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    EXPECT_TRUE(RunOnSmallDisk(64 << 10, [&](const fs::path& disk) {
        expectFailedWithoutTables(
            [&] {
                const fs::path usual = fs::current_path();
                // Only the working directory moves to the small disk, and only after the good run.
                // The tables still go to the roomy folder, so it is QPD.TMP that runs out of
                // space.
                fs::current_path(disk);
                std::string reason = SolveIn(tables.Path(), Deck{.model = 6, .arrangement = 3});
                // Restored before the checks, which should not depend on the small disk.
                fs::current_path(usual);
                return reason;
            },
            "无法写入临时文件 QPD.TMP：磁盘已满");
    }));
}

TEST(Files, AFileThatFailedOnceFailsEveryLaterWriteWithTheFirstReasonAndACutShortOneIsRemoved) {
    const auto writeBeyondTheLimit = [] {
        const FileSizeLimit limit(100);
        beam::OutputFile trace("trace.out");
        const auto fails = testing::ThrowsMessage<beam::FileWriteError>(
            AllOf(HasSubstr("无法写入文件 trace.out"), HasSubstr("文件超出了允许的大小")));
        const std::string wide(1 << 17, 'x');  // more than is written at once
        // The record is larger than what is held back for one write, so the failure shows at this
        // call and not only on closing.
        EXPECT_THAT([&] { trace.Record(wide); }, fails);
        EXPECT_THAT([&] { trace.Record(wide); }, fails);
        // The first reason is kept and thrown again, so closing reports the cause even when the
        // caller missed the earlier errors.
        EXPECT_THAT([&] { trace.Close(); }, fails);
        EXPECT_FALSE(std::filesystem::exists("trace.out"));

        // The last records of a table go out as it is dropped, as a failing run drops it: cut short, it is removed.
        { beam::OutputFile("table.out").Record(std::string(200, 'x')); }
        // The 200 characters fit into what is held back, so they meet the limit of 100 only when
        // the object is destroyed. No exception reports this; the missing file is the only sign.
        EXPECT_FALSE(std::filesystem::exists("table.out"));
        { beam::OutputFile("short.out").Record("kept"); }
        // Four characters stay within the limit, so dropping a file without closing it still
        // writes its records and keeps it.
        EXPECT_THAT(LinesOf("short.out"), testing::ElementsAre("kept"));
    };
    EXPECT_TRUE(RunInChild(writeBeyondTheLimit));
}

}  // namespace

/*
 * Feeds the solver and the mesh generator input that they have to refuse, and checks the reason
 * they give. After a refusal the node and element counts have to be zero and no QPD.TMP may be
 * left. Good runs in between show that the next call works after an error. The input ranges from
 * faulty decks, files that cannot be opened or written and prepared listings to randomly damaged
 * copies of a valid deck. The files have fixed relative names, so two runs must not share a
 * working directory at the same time.
 */
#include <filesystem>
#include <functional>
#include <random>

#include "tests/solver/outcome.h"
#include "tests/support/damage.h"

namespace {

using testing::HasSubstr;

void ExpectRefused(const std::string& reason, const std::string& expected) {
    EXPECT_THAT(reason, HasSubstr(expected));
    // The expected text labels the failure, since callers loop over many cases.
    EXPECT_EQ(NodeCount(), 0) << expected;
    EXPECT_EQ(ElementCount(), 0) << expected;
    EXPECT_FALSE(std::filesystem::exists("QPD.TMP"));
}

// Changes the first occurrence only. If the text to replace is missing, find gives npos and
// replace throws, so a case cannot run on an unchanged deck by mistake.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Puts the curve record in front; the caller marks the last piece with 'E'.
std::string Arc(const std::string& piece) { return CurveRecord(1, 3) + piece; }

std::string Repeated(int count, const std::string& text) {
    // A count of zero or less gives an empty text.
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST(BadInput, EndsWithAReasonAndTheNextRunWorks) {
    const std::string good = Deck{}.Text();
    const Deck::Row stiff{1e5, 1e5, 1e5, 1e5};
    // 450 tiny arcs and the last one make 451 pieces, just past the limit of 450 joint nodes.
    const std::string tinyArc = ArcRecord(' ', 0, 1, 3000), lastArc = ArcRecord('E', 0, 1, 3000);
    // The expected text is a part of the message, in some cases with the line and the columns of
    // the field. Lists pass their limit by one entry: 31 materials against 30, 5 joints against 4,
    // 1501 distributed forces against 1500. With arrangement 2 even 1500 of these are too many, so
    // the limit does not apply to the number in the deck alone.
    const std::pair<std::string, const char*> cases[] = {
        {"", "第 1 行：文件提前结束"},
        {good.substr(0, good.find("* LOAD")), "第 23 行：文件提前结束，缺少 Pew1"},
        {Replaced(good, "3.000000E+07", "3.0000x0E+07"), "第 4 行：字段 E（第 6-19 列）"},
        {Replaced(good, "3.000000E+07", "3.00000E+999"), "字段 E（"},
        {Replaced(good, "3.000000E+07", "         nan"), "字段 E（"},
        {Replaced(good, "E         3", "E       3.0"), "第 2 行：字段 IMODL（第 6-11 列）"},
        {Replaced(good, "E" + std::string(19, ' '), std::string(20, ' ')), "COOR"},
        {Deck{.model = 7}.Text(), "IMODL"},
        {Deck{.arrangement = 0}.Text(), "IRIN"},
        {Deck{.arrangement = 2, .symmetry = 3}.Text(), "KSYM"},
        {Deck{.generate = 2}.Text(), "IAUTO"},
        {Deck{.steps = 0}.Text(), "第 2 行：字段 NSTE"},
        {Deck{.model = 5, .jointBehaviour = 4}.Text(), "ILIN"},
        {Deck{.model = 5, .jointBehaviour = 3}.Text(), "Um"},
        {Deck{.materials = {{3e7, 0, 0.3}}}.Text(), "材料 1"},
        {Deck{.joints = {{1e5, 1e5, 1e5, 0}}}.Text(), "Kst1-"},
        {Deck{.model = 1, .bendingFactor = 0}.Text(), "Ata"},
        {Deck{.width = 0}.Text(), "THICK"},
        {Deck{.groundSprings = {-1, 0, 0, 0}}.Text(), "GKN+"},
        {Deck{.geometry = SegmentedRing(0)}.Text(), "第 13 行：字段 NUD"},
        {Deck{.geometry = SegmentedRing(5, -1)}.Text(), "第 12 行：字段 R"},
        {Deck{.geometry = Arc(ArcRecord('E', 3, 5, 450000, 0, 50000))}.Text(), "Sit1"},
        {Deck{.geometry = Arc(ArcRecord('E', 3, 5, 450000, 400000, 50000))}.Text(), "Sit0"},
        {Deck{.geometry = CurveRecord(0, 0) + LineRecord('E', 1, {1, 1, 1, 1})}.Text(), "长度为零"},
        {Deck{.geometry = Arc(ArcRecord('E', 0, 5, 900000, 0, 0, true, 2))}.Text(), "材料 2（IMAT）不存在"},
        {Deck{.geometry = CurveRecord(2, 3) + lastArc}.Text(), "曲线 2 不存在"},
        {Deck{.supports = {{113, 0, {0, 0, 0}}}}.Text(), "节点 113 不存在"},
        {Deck{.forces = {{5, 4, {1, 0, 0}}}}.Text(), "N2"},
        {Deck{.distributedForces = {{1, 3, {1}}}}.Text(), "节点 1 与 3 之间没有单元"},
        {Deck{.model = 5, .springs = {{14, 16, {1}}}}.Text(), "节点 14 与 16 之间没有单元"},

        {Deck{.geometry = SegmentedRing(50)}.Text(), "节点数超过上限 1000"},
        {Deck{.arrangement = 2, .geometry = SegmentedRing(15)}.Text(), "节点数超过上限 1000"},
        {Deck{.geometry = Arc(Repeated(450, tinyArc) + lastArc)}.Text(), "接头节点数超过上限 450"},
        {Deck{.arrangement = 2, .geometry = Arc(ArcRecord('E', 151, 1, 3600000, 1e4, 1e4))}.Text(),
         "螺栓节点数超过上限 450"},
        {Deck{.materials = std::vector(31, Deck{}.materials[0])}.Text(), "上限 30"},
        {Deck{.joints = std::vector(5, stiff)}.Text(), "上限 4"},
        {Deck{.distributedForces = std::vector(1501, Deck::Edge{1, 2, {1}})}.Text(), "上限 1500"},
        {Deck{.arrangement = 2, .distributedForces = std::vector(1500, Deck::Edge{1, 2, {1}})}.Text(), "上限 1500"},
        {Deck{.springs = std::vector(1001, Deck::Edge{1, 2, {1}})}.Text(), "上限 1000"},

        {Deck{.model = 1}.Text(), "刚度矩阵奇异"},
        {Deck{.model = 1, .materials = {{1, 1, 1}}, .supports = {{1, 0, {0, 0, 1}}}}.Text(), "刚度矩阵奇异"},
        {Deck{.groundSprings = {}}.Text(), "刚度矩阵奇异"},
        // Four hinges, and side rings on bolts without stiffness.
        {Deck{.model = 5,
              .joints = {{1e5, 1e5, 0, 0}, {1e4, 0, 0, 0}},
              .geometry = QuarteredRing(8, true),
              .supports = {{2, 0, {0, 0, 0}}},
              .groundSprings = {}}
             .Text(),
         "刚度矩阵奇异"},
        {Deck{.model = 1,
              .arrangement = 2,
              .boltAlong = 0,
              .boltAcross = 0,
              .geometry = Arc(ArcRecord(' ', 2, 4, 1800000, 45e4, 45e4) + ArcRecord('E', 2, 4, 1800000, 45e4, 45e4)),
              .supports = {{1, 0, {0, 0, 0}}}}
             .Text(),
         "刚度矩阵奇异"},
        {Deck{.forces = {{1, 9, {1e308, 1e308, 0}}}}.Text(), "不是有限值"},
    };
    for (const auto& [text, expected] : cases) {
        ExpectRefused(SolveText(text), expected);
        // The same good deck after each failure shows that nothing of the failed run disturbs the
        // next. ASSERT ends the test here, because later cases could then fail for the wrong
        // cause.
        ASSERT_EQ(SolveText(good), "");
        ASSERT_EQ(NodeCount(), 112);
    }
}

TEST(BadInput, FilesThatCannotBeReadOrWritten) {
    namespace fs = std::filesystem;
    fs::remove(kDataFile);
    ExpectRefused(SolveFile(), "无法打开文件 ring.DAT");
    // Each file fails in two ways: a directory of its name cannot be opened for writing, while
    // /dev/full can be opened but refuses the data as a full disk would, which may show only when
    // the buffer is flushed or the file closed.
    for (const std::string name : {"ring.DAT.out", "ring.DAT.cor", "QPD.U99"}) {
        fs::remove(name);
        fs::create_directory(name);
        ExpectRefused(Solve(Deck{}), "无法写入文件 " + name);
        fs::remove(name);
        fs::create_symlink("/dev/full", name);
        ExpectRefused(Solve(Deck{}), "无法写入文件 " + name);
        // Removes the link itself, not the device it points to.
        fs::remove(name);
    }
    // With the obstacles gone the same deck solves again.
    EXPECT_EQ(Solve(Deck{}), "");
}

TEST(BadInput, ALengthThatCountsTheTerminatingZeroSparesTheDataFile) {
    WriteText(kDataFile, Deck{}.Text());
    const auto before = LinesOf(kDataFile);
    const int plain = 0, pattern = 3;
    // sizeof includes the closing zero, so both lengths are one more than the characters of the
    // name. A suffix put behind that zero would be cut off when the file is opened, and output
    // meant for another file would land in the data file.
    SEGMENT(kDataFile, sizeof kDataFile, kMeasurementFile, sizeof kMeasurementFile, &plain, &pattern);
    EXPECT_STREQ(BeamLastError(), "");
    EXPECT_EQ(LinesOf(kDataFile), before);
}

TEST(BadInput, PreparedListings) {
    const std::pair<const char*, const char*> cases[] = {
        {"1501\n", "NNEL 为 1501"},
        {"1\n1 1 3 1\n2\n1 0 0 2 1 0\n", "节点 3 不存在"},
        {"1\n1 1 2 1\n2\n1 0 0\n", ".cor 第 5 行：文件提前结束"},
        {"1\n1 1 2 1\n2\n1 0 0 2 0 0\n0\n0\n0\n1 0\n", "单元 1（节点 1 至 2）的长度为零"},
        {"1\n1 1 2 1\n2\n1 0 0 2 4 0\n0\n0\n1\n1 0 0\n1 10\n", "半径 R 小于"},
        {"1\n1 1 2 1\n2\n1 0 0 2 4 0\n1\n2\n0\n0\n1 0\n", "接头节点 2"},
        {"1\n1 1 2 1\n3\n1 0 0 2 4 0 3 9 9\n0\n0\n0\n1 0\n", "节点 3 可以自由移动"},
    };
    for (const auto& [listing, expected] : cases) {
        WriteText(kDataFile + std::string(".cor"), listing);
        // With generate at 0 the solver takes the listing written just before instead of making
        // its own.
        ExpectRefused(Solve({.model = 5, .generate = 0, .supports = {{1, 0, {0, 0, 0}}}}), expected);
    }
}

TEST(BadInput, TheMeshGeneratorRefusesLikewise) {
    ExpectRefused(Generate(SegmentedRing(0)), "QPD.DAT 第 2 行：字段 NUD");
    ExpectRefused(Generate(CurveRecord(1, 3)), "文件提前结束");
    ASSERT_EQ(Generate(SegmentedRing()), "");
    int in = 9, listing = 10, echo = 16, curves = 0, mode = 0;
    // Called directly to pass a mode of 0, right after a good run.
    AUTO(&in, &listing, &echo, &curves, &mode);
    ExpectRefused(BeamLastError(), "MODE");
}

TEST(BadInput, ADamagedFileGivesAReasonOrAFiniteResult) {
    // Sets many options at once, so that damage can hit joints, supports, forces and springs as
    // well as the ring.
    Deck deck{.model = 6, .arrangement = 3, .jointBehaviour = 3, .iterateJoints = 1, .stagger = 150000};
    deck.geometry = CurveRecord(1, 2.65) + Repeated(3, ArcRecord(' ', 2, 2, 900000, 223000, 223000)) +
                    ArcRecord('E', 2, 2, 900000, 223000, 223000);
    deck.joints[2] = {0.01, 1e-4, 500, 500};
    deck.supports = {{9, 0, {0, 1, 2}, {0, 0, 0.001}}};
    deck.forces = {{2, 3, {1, 2, 3}}};
    deck.distributedForces = deck.springs = {{5, 6, {1, 2, 3, 4, 5, 6}}, {3, 0, {1, 2, 3}}};
    const std::string text = deck.Text();
    // The undamaged deck has to solve, or the refusals below would prove nothing.
    ASSERT_EQ(SolveText(text), "");

    // A random byte seldom gets past the parser; a random digit does.
    std::vector<std::string> copies = DamagedCopies(text, 300);
    // For a given seed mt19937 yields the same sequence everywhere, so a failing copy comes up
    // again on the next run.
    std::mt19937 random(1);
    for (int i = 0; i < 500; ++i) {
        std::string& copy = copies.emplace_back(text);
        // The search starts at size - 3 at the latest and takes the next digit, so one of the last
        // three characters has to be a digit. The replacement is one of 11 characters, the minus
        // among them, and may equal the old digit, which leaves the copy valid.
        copy[text.find_first_of("0123456789", random() % (text.size() - 2))] = "0123456789-"[random() % 11];
    }
    for (const std::string& copy : copies) {
        const std::string reason = SolveText(copy);
        // A run gives either a reason or a mesh, never both and never neither.
        ASSERT_EQ(reason.empty(), NodeCount() > 0) << copy;
        ASSERT_THAT(reason, testing::Not(HasSubstr("内部错误"))) << copy;
        // A changed digit can still make a valid deck, and then its moments have to be finite.
        for (int e = 1; e <= ElementCount(); ++e) ASSERT_TRUE(std::isfinite(Force(e, kMi))) << copy;
    }
}

}  // namespace

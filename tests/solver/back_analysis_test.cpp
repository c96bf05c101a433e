#include <fmt/format.h>

#include "tests/solver/outcome.h"
#include "tests/support/sandbox.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

struct Varied {
    int line, column;  // from 1
    double start;
};

std::string ParameterLines(const std::vector<Varied>& varied) {
    std::vector<std::string> lines(5, std::string(69, ' '));
    for (const Varied& v : varied) {
        lines[v.line - 1].replace(17 * v.column - 16, 17, fmt::format("Name  {:8.1f}  1", v.start));
    }
    return fmt::format("* Parameters\n{}\n", fmt::join(lines, "\n"));
}

std::string Counts(int convergences, int thrusts, int moments, int pressures) {
    return fmt::format("  {:4} {:4} {:4} {:4}\n", convergences, thrusts, moments, pressures);
}

/// A point on the example's circle at `degrees` from the +x axis.
std::string Gauge(double degrees, double value, int group = 1) {
    return fmt::format("  {:3} {:3} {:10.4f} {:10.4f} {:10.7f}\n", 1, group, degrees, kExampleRadius, value);
}

std::string Convergence(beam::Vec2 from, beam::Vec2 to, double value) {
    return fmt::format("  {:3} {:3} {:10.4f} {:10.4f} {:10.4f} {:10.4f} {:10.8f}\n", 0, 1, from.x, from.y, to.x, to.y,
                       value);
}

/// The predictions of sets 2 to 4.
std::vector<double> Predicted() {
    std::vector<double> values;
    const auto lines = Output(".ard");
    for (std::size_t i = 1; i < lines.size(); ++i) values.push_back(std::stod(lines[i].substr(28, 12)));
    return values;
}

TEST(BackAnalysis, RecoversLoadsAndSpringsFromAForwardRun) {
    const Deck truth{
        .model = 4, .geometry = QuarteredRing(6, true), .vertical = {200, 0, 0, 0}, .horizontal = {90, 0, 0, 0}};
    ASSERT_EQ(Solve(truth, 0, 1), "");
    const auto moments = RingForces(kMi);
    std::string measured =
        Counts(1, 2, 2, 0) + Convergence(Position(1), Position(13), Displacement(13, kUy) - Displacement(1, kUy));
    // A gauge at a node reads the first beam that has the node.
    measured += Gauge(90, 0.1 * Force(1, kNi)) + Gauge(180, -0.1 * Force(6, kNj));
    measured += Gauge(90, 0.001 * Force(1, kMi)) + Gauge(180, 0.001 * Force(7, kMi));
    WriteText(kMeasurementFile, ParameterLines({{1, 1, 120}, {2, 1, 40}, {3, 1, 25000}}) + measured);

    ASSERT_EQ(Solve(truth, 2, 1), "");
    const auto& found = beam::groundBlock.PLOAD[0];
    fmt::print("Pew1 {:.2f} of 200, Qew1 {:.2f} of 90, GKN+ {:.0f} of 15000\n", found[0], found[1], found[2]);
    EXPECT_NEAR(found[0], 200, 0.1);
    EXPECT_NEAR(found[1], 90, 0.1);
    EXPECT_NEAR(found[2], 15000, 15);
    EXPECT_THAT(RingForces(kMi), AllNear(moments, 0.05));

    // The blocks hold the best vertex, which the trace ends with, and the results that belong to it.
    const auto trace = LinesOf("simp.out");
    EXPECT_EQ(trace.at(trace.size() - 2), std::string(20, ' ') + "THESE ARE FINAL ANSWERS");
    EXPECT_EQ(trace.back(),
              fmt::format("     {:12.4f}{:12.4f}{:12.4f}", 100 * found[0], 100 * found[1], 100 * found[2]));
    const auto foundMoments = RingForces(kMi);
    Deck best = truth;
    best.vertical[0] = found[0];
    best.horizontal[0] = found[1];
    best.groundSprings[0] = found[2];
    EXPECT_THAT(Output(".out"), Contains(" AXIAL FORCE(Tf/Ring) ALONG SEGMENT"));
    EXPECT_THAT(Output(".axy"), testing::IsEmpty());
    ASSERT_EQ(Solve(best, 0, 1), "");
    EXPECT_THAT(RingForces(kMi), AllNear(foundMoments, 0.005));
}

TEST(BackAnalysis, FitsAJointStiffnessToTheCurveOfTheDataFile) {
    WriteText(kMeasurementFile, ParameterLines({{4, 1, 40000}}) + Counts(0, 0, 0, 0));
    Deck deck = Cantilever(5);
    deck.steps = 4;
    deck.forces = {{5, 0, {0, -500, 0}}};
    ASSERT_EQ(Solve(deck, 1), "");
    EXPECT_NEAR(beam::propertiesBlock.JM[2][0], 1e5, 10);
    // The first trial: 250 kN·m turn the joint by 6.25 mrad, where the curve has 625 kN·m.
    EXPECT_EQ(LinesOf("QPD.U03").at(1), "   1      6.2500      0.2500      0.6250");
}

// Each trial writes one record of the joint trace a step: past 100 kB the trace cannot be written, some ten trials on.
TEST(BackAnalysis, ATraceThatCannotBeWrittenEndsTheSearchWithItsReason) {
    WriteText(kMeasurementFile, ParameterLines({{4, 1, 40000}}) + Counts(0, 0, 0, 0));
    Deck deck = Cantilever(5);
    deck.steps = 200;
    deck.forces = {{5, 0, {0, -500, 0}}};
    WriteText(kDataFile, deck.Text());
    const auto search = [] {
        const FileSizeLimit limit(100 << 10);
        EXPECT_THAT(SolveFile(1), AllOf(HasSubstr("无法写入文件 QPD.U03"), HasSubstr("文件超出了允许的大小")));
        EXPECT_FALSE(std::filesystem::exists("QPD.U03"));
        EXPECT_THAT(Output(".out"), testing::IsEmpty()) << "no table of the run is left";
        // The search's own trace shows how far it came, and that it did not go on to an answer.
        EXPECT_THAT(LinesOf("simp.out"), AllOf(testing::SizeIs(testing::Gt(10)),
                                               testing::Not(Contains(HasSubstr("THESE ARE FINAL ANSWERS")))));
    };
    EXPECT_TRUE(RunInChild(search));
}

// A ring pinched by P has the moment P·R·(1/π − |sin ψ|/2) and the thrust P·|sin ψ|/2 at ψ from the load.
TEST(BackAnalysis, FindsPointsInsideBeamsAlsoAcrossAngleZero) {
    constexpr double kP = 1e4, kTurn = 30;
    std::string measured = ParameterLines({}) + Counts(0, 3, 3, 0);
    std::vector<double> expected;
    for (const bool moment : {false, true}) {
        for (const double degrees : {350, 0, 10}) {
            const double sine = std::abs(std::sin((degrees - 90 - kTurn) * beam::kRadiansPerDegree));
            expected.push_back(moment ? 0.001 * kP * kExampleRadius * (1 / beam::kPi - sine / 2) : 0.1 * kP * sine / 2);
            measured += Gauge(degrees, 1);
        }
    }
    WriteText(kMeasurementFile, measured);
    const double x = kP * std::sin(kTurn * beam::kRadiansPerDegree),
                 y = -kP * std::cos(kTurn * beam::kRadiansPerDegree);
    Deck deck = Unloaded({.model = 2, .supports = {{3, 0, {0, 0, 0}}}, .forces = {{1, 0, {x, y, 0}}}});
    deck.geometry = CurveRecord(1, kExampleRadius, kTurn * 1e4) + ArcRecord('E', 0, 4, 3600000);
    ASSERT_EQ(Solve(deck, 2), "");
    EXPECT_THAT(Predicted(), AllNear(expected, 1e-3));
}

TEST(BackAnalysis, PredictsOnStraightBeamsAndOnEveryRing) {
    WriteText(kMeasurementFile,
              ParameterLines({}) + Counts(0, 0, 1, 0) + "    0   1       1.25        0.0        1.0\n");
    Deck cantilever = Cantilever(1);
    cantilever.forces = {{5, 0, {0, -1000, 0}}};
    ASSERT_EQ(Solve(cantilever, 2), "");
    EXPECT_THAT(Predicted(), AllNear({2.75}, 1e-4));

    // The invert is node 57 of ring B. Turned by one segment, the second side ring has its node 43 there.
    WriteText(kMeasurementFile,
              ParameterLines({}) + Counts(0, 0, 0, 3) + Gauge(90, 1) + Gauge(270, 1) + Gauge(270, 1, 3));
    ASSERT_EQ(Solve({.arrangement = 2, .stagger = 450000}, 2), "");
    EXPECT_THAT(Predicted(), AllNear({344.5, 10 * Reaction(112 + 57).x, 10 * Reaction(224 + 43).x}, 1e-3));
}

// At a node a gauge reads the model's own forces there. The loads × 1000 make them resolve
// in the table's four decimals. Straight beams on a circle are straight, and the homogeneous ring's moments carry
// 1 + ζ all along.
TEST(BackAnalysis, PredictsAtNodesTheForcesOfTheModel) {
    constexpr int kNodes[] = {15, 26, 38, 49, 57, 70, 80, 100};
    ASSERT_EQ(Solve(Deck{}), "");
    // The homogeneous ring stands as the lining module holds it: its extreme nodes across and up and down.
    const auto extreme = [](auto along) {
        std::array<int, 2> nodes{1, 1};
        for (int n = 1; n <= NodeCount(); ++n) {
            if (along(Position(n)) < along(Position(nodes[0]))) nodes[0] = n;
            if (along(Position(n)) > along(Position(nodes[1]))) nodes[1] = n;
        }
        return nodes;
    };
    const auto across = extreme([](beam::Vec2 p) { return p.x; }), upright = extreme([](beam::Vec2 p) { return p.y; });
    for (const int model : {1, 2, 3}) {
        Deck deck{.model = model};
        if (model < 3) {
            for (const int n : across) deck.supports.push_back({n, 0, {1, 0, 1}});
            for (const int n : upright) deck.supports.push_back({n, 0, {0, 1, 1}});
        }
        for (double& p : deck.vertical) p *= 1000;
        for (double& p : deck.horizontal) p *= 1000;
        deck.liningWeight *= 1000;
        ASSERT_EQ(Solve(deck), "") << model;
        std::string gauges;
        for (int set = 0; set < 2; ++set) {
            for (const int node : kNodes) {
                const beam::Vec2 at = Position(node);
                gauges += Gauge(std::atan2(at.y, at.x) / beam::kRadiansPerDegree, 1);
            }
        }
        WriteText(kMeasurementFile, ParameterLines({}) + Counts(0, 8, 8, 0) + gauges);
        ASSERT_EQ(Solve(deck, 2), "") << model;
        std::vector<double> expected;
        // The gauge lies on the beam that ends at the node; its thrust there is that beam's own, its moment the next's.
        for (const int node : kNodes) expected.push_back(-0.1 * Force(node - 1, kNj));
        for (const int node : kNodes) expected.push_back(0.001 * Force(node, kMi));
        EXPECT_THAT(Predicted(), AllNear(expected, 1e-3 * std::ranges::max(expected))) << model;
    }
}

// Perfect gauges at nodes of the example's own ring, on straight beams with end springs, lead the search back to its
// pressures and ground: what it predicts there is what its model computes.
TEST(BackAnalysis, RecoversTheExamplesLoadsOnStraightBeams) {
    constexpr int kNodes[] = {8, 15, 29, 43, 57, 71, 85, 99};
    const Deck truth;
    ASSERT_EQ(Solve(truth), "");
    std::string measured = Counts(0, 8, 8, 0);
    for (const bool moment : {false, true}) {
        for (const int node : kNodes) {
            const beam::Vec2 at = Position(node);
            // The gauge lies on the beam that ends at the node: its thrust is that beam's, its moment the next's.
            const double value = moment ? 0.001 * Force(node, kMi) : -0.1 * Force(node - 1, kNj);
            measured += Gauge(std::atan2(at.y, at.x) / beam::kRadiansPerDegree, value);
        }
    }
    WriteText(kMeasurementFile, ParameterLines({{1, 1, 30}, {2, 1, 8}, {3, 1, 12000}}) + measured);
    ASSERT_EQ(Solve(truth, 2), "");
    const auto& found = beam::groundBlock.PLOAD[0];
    EXPECT_NEAR(found[0], 34.45, 0.02);
    EXPECT_NEAR(found[1], 10.335, 0.02);
    EXPECT_NEAR(found[2], 15000, 15);
}

// A search in which no trial can differ from the start, or none can be compared, would return the start as its
// answer: each is an error that says why.
TEST(BackAnalysis, RefusesASearchThatCannotWork) {
    const auto absurd = [](double degrees, const char* value) {
        return fmt::format("  {:3} {:3} {:10.4f} {:10.4f} {:>10}\n", 1, 1, degrees, kExampleRadius, value);
    };
    const std::string gauge = Counts(0, 0, 1, 0) + Gauge(90, 3.5);
    Deck pulled = Cantilever(5);
    pulled.forces = {{5, 0, {0, -5e17, 0}}};
    const struct {
        std::string measurements;
        Deck deck;
        int search;
        const char* reason;
    } cases[] = {
        // End springs take Kst1+, but the curve that the search fits is that of a joint element.
        {ParameterLines({{4, 1, 40000}}) + gauge, Deck{}, 1, "本模型（IMODL = 3）没有接头单元"},
        {ParameterLines({{4, 1, 40000}, {5, 2, 6e4}}) + gauge, Deck{}, 2, "都是接头参数（第 4、5 个参数行）"},
        {ParameterLines({{1, 1, 30}, {3, 1, 12000}}) + Counts(0, 0, 0, 0), Cantilever(5), 1, "都是荷载和地层弹簧"},
        {ParameterLines({{1, 1, 30}}) + Counts(0, 1, 2, 0) + absurd(90, "1E20") + absurd(90, "1E150") +
             absurd(180, "1E300"),
         Deck{}, 2, "没有一次试算能与测量文件 test.baa 中的测量值相比较"},
        {ParameterLines({{1, 1, 30}}) + Counts(0, 0, 0, 0), Deck{}, 2, "测量文件 test.baa 中没有测量值"},
        // Some 10¹⁵ MN·m at the joint: no trial's misfit to the curve can be told from that of a failed trial.
        {ParameterLines({{4, 1, 40000}}) + Counts(0, 0, 0, 0), pulled, 1, "没有一次试算能与接头单元的弯矩"},
    };
    for (const auto& c : cases) {
        WriteText(kMeasurementFile, c.measurements);
        const std::string reason = Solve(c.deck, c.search);
        EXPECT_THAT(reason, HasSubstr(c.reason)) << c.measurements;
        // The measurement file is named wherever it holds the cause.
        if (&c != &std::end(cases)[-1]) {
            EXPECT_THAT(reason, HasSubstr("测量文件 test.baa"));
        }
        EXPECT_EQ(NodeCount(), 0) << reason;
    }
}

TEST(BackAnalysis, RefusesABadMeasurementFile) {
    const std::string parameters = ParameterLines({{1, 1, 30}});
    const std::pair<std::string, const char*> cases[] = {
        {"", "test.baa 第 1 行：文件提前结束"},
        {parameters + Counts(0, 1, 0, 0) + Gauge(45, 1, 2), "第 8 行：字段 X、Y 所指的测点不在第 2 组"},
        {parameters + Counts(0, 1, 0, 0) + "    2   1\n", "字段 K"},
        {parameters + Counts(1, 0, 0, 0) + Convergence({1, 1}, {1, 1}, 0), "重合"},
        {parameters + Counts(500, 501, 0, 0), "上限 1000"},
        {ParameterLines({{3, 1, -5}}) + Counts(0, 0, 0, 0), "GKN+"},
    };
    for (const auto& [text, expected] : cases) {
        WriteText(kMeasurementFile, text);
        EXPECT_THAT(Solve(Deck{}, 2), HasSubstr(expected));
        EXPECT_EQ(NodeCount(), 0);
    }
}

}  // namespace

/*
 * Compares the text that WriteBeamDataFile and WriteRingGeometry produce with complete expected
 * records, so a shift of a single column fails a test. The first test takes the input of the
 * example, adds one support, a chain of forces and one spring, and writes the whole file. The
 * second writes bare arcs only. Both read their stream back through RecordsOf.
 */
#include "module/analysis/data_file.h"

#include <sstream>

#include "module/model/segment_arc.h"
#include "tests/module/analysis/example_document.h"

namespace {

using DataFile = ExampleDocument;

// Drops the lines that start with '*' and keeps all others in order, so the expectations hold data
// records alone. An empty line would count as a record.
std::vector<CString> RecordsOf(const std::ostringstream& file) {
    std::vector<CString> records;
    std::istringstream lines(file.str());
    for (CString line; std::getline(lines, line);) {
        if (!line.starts_with('*')) records.push_back(line);
    }
    return records;
}

// The caller owns the boundary. Where the input takes a raw pointer from get(), the returned
// pointer has to live until the file is written.
template <class Boundary>
std::unique_ptr<Boundary> At(int node) {
    auto boundary = std::make_unique<Boundary>();
    boundary->SetNodeNum(node);
    return boundary;
}

TEST_F(DataFile, EveryRecordHasItsColumns) {
    m_model.m_controlParams = {.IRIN = RingAssembly::kStaggeredABC, .DALF = 1.5};
    m_model.m_segmentJoint.materials.resize(2);
    BeamAnalysisInput input = Input();
    input.segmentArcs.resize(2);

    // The vertical type and the value -0.002 give the record of node 29: flags 0 1 0, then
    // 0.00000, -0.00200, 0.00000.
    const auto support = At<CKWBndDsp>(29);
    support->SetConstraintType(CKWBndDsp::kVertical);
    support->SetConstraintValue({0, -0.002, 0});
    input.constraints = {support.get()};

    // Each node owns the next, so second needs its value and its successor before it is moved into
    // first. Three nodes give two records, one for each neighbouring pair, the later node in
    // front: the -2.5 of node 2 leads record "2 1" and opens the second triple of record "3 2".
    auto first = At<CKWBndFrc>(1), second = At<CKWBndFrc>(2);
    second->SetFrcValue({-2.5, 0, 0});
    second->SetNextFrc(At<CKWBndFrc>(3));
    first->SetNextFrc(std::move(second));
    input.load.distributedForces.clear();
    input.load.distributedForces.push_back(*first);

    const auto spring = At<CKWBndSpr>(7);
    spring->SetSprValue({100, 0, 0});
    input.groundSpring.specifiedSprings = {spring.get()};

    std::ostringstream file;
    WriteBeamDataFile(file, input);
    const CString zero = "   0.0000E+000";
    // An E marks the last record of a block, even of a block with one record. The explicit CString
    // is needed because the list mixes literals with joined strings.
    EXPECT_THAT(RecordsOf(file), testing::ElementsAreArray<CString>({
                                     "E         3     3     0     1     1     1     1     0     1",
                                     "    1   3.0000E+007   2.2500E-003   3.0000E-001",
                                     "E   2   3.0000E+007   2.2500E-003   3.0000E-001",
                                     "    1   1.0000E+005   1.0000E+005   1.0000E+005   8.0000E+004",
                                     "    2   1.0000E+004   1.0000E+005   8.0000E+004   6.0000E+004",
                                     "    3" + zero + zero + zero + zero,
                                     "E   4" + zero + zero + zero + zero,
                                     "E   5  1.000E+005  1.000E+005  8.000E-001  3.000E-001  1.000E+000",
                                     "E                      0.0000E+000   2.2300E+005",
                                     "         1    1     2.650     0.000     0.000       0.0",
                                     "         3    5    1    0  450000.0  100000.0   50000.0    4",
                                     "E        3    5    1    0  450000.0  100000.0   50000.0    4",
                                     "E       29    0    1    0    1   0.00000  -0.00200   0.00000",
                                     "E       3.4450E+001   3.4450E+001   0.0000E+000   3.4450E+001",
                                     "E       1.0335E+001   1.0335E+001   1.0335E+001   1.0335E+001",
                                     "E      1.500E+004  5.000E+003  7.500E+003  2.500E+003  7.500E+000",
                                     "E        0    0" + zero + zero + zero,
                                     "         2    1  -2.5000E+000" + zero + zero + zero + zero + zero,
                                     "E        3    2" + zero + zero + zero + "  -2.5000E+000" + zero + zero,
                                     "E        7    7   1.0000E+002" + zero + zero + zero + zero + zero,
                                     ".",
                                 }));
}

// The arcs go in with arcs[1] first, yet the curve of arcs[0], radius 2 about the origin, is
// expected first. Start angles of 0 and 90 degrees appear as 2700000.0 and 0.0, and a span of 90
// degrees as 900000.0. S ends a curve that another one follows, E the last.
TEST(RingGeometry, ANewCentreOpensANewCurve) {
    CKWSegmentArc arcs[2];
    for (int i = 0; i < 2; ++i) {
        arcs[i].SetCenter({0, 1.0 * i});
        arcs[i].SetRadius(2 - i);
        arcs[i].SetStartAngle(i * kPi / 2);
        arcs[i].SetEndAngle((i + 1) * kPi / 2);
    }
    std::ostringstream file;
    WriteRingGeometry(file, {&arcs[1], &arcs[0]});
    EXPECT_THAT(RecordsOf(file), testing::ElementsAre("         1    1     2.000     0.000     0.000 2700000.0",
                                                      "S        3    5    1    0  900000.0   50000.0  100000.0    4",
                                                      "         2    1     1.000     0.000     1.000       0.0",
                                                      "E        3    5    1    0  900000.0   50000.0  100000.0    4"));
}

}  // namespace

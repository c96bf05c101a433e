#include "module/analysis/solver_calls.h"

#include <sstream>

#include "module/analysis/data_file.h"
#include "platform/foundation/file.h"
#include "solver/beam.h"

namespace {

/// Points nearer than this, in metres, are one node. Without it the solver would leave the ring open.
constexpr double kMergeDistance = 0.1;

/// Writes the file that `call` makes the solver read, and turns a failure of either into an exception.
template <class Call>
void RunSolver(const std::filesystem::path& file, const std::ostringstream& records, Call call) {
    try {
        WriteFileAtomically(file, records.view());
    } catch (const CFileException& error) {
        throw AnalysisError(error.what());
    }
    beam::propertiesBlock.DTOL = kMergeDistance;
    call();
    if (const CString reason = BeamLastError(); !reason.empty()) throw AnalysisError(reason);
}

}  // namespace

AnalysisState& AnalysisState::Instance() {
    static AnalysisState state;
    return state;
}

void AnalysisState::RunSegmentAnalysis(const BeamAnalysisInput& input) {
    InvalidateResults();
    std::ostringstream records;
    WriteBeamDataFile(records, input);
    RunSolver(input.dataFile, records, [&] {
        constexpr std::string_view kMeasurements = "test.baa";
        constexpr int kNoBackAnalysis = 0;
        const std::string path = input.dataFile.string();
        SEGMENT(path.data(), static_cast<int>(path.size()), kMeasurements.data(), kMeasurements.size(),
                &kNoBackAnalysis, &input.load.IPAT);
    });
    m_resultsValid = true;
}

MeshGenerator& MeshGenerator::Instance() {
    static MeshGenerator generator;
    return generator;
}

void MeshGenerator::Generate(const std::vector<CKWSegmentArc*>& arcs) {
    AnalysisState::Instance().InvalidateResults();
    std::ostringstream records;
    WriteRingGeometry(records, arcs);
    RunSolver("QPD.DAT", records, [] {
        int curvesUnit = 30, meshUnit = 31, echoUnit = 32, curveCount = 0, standAlone = 1;
        AUTO(&curvesUnit, &meshUnit, &echoUnit, &curveCount, &standAlone);
    });
}

int MeshGenerator::GetNodeCount() const { return beam::countsBlock.NNOD; }

int MeshGenerator::GetElementCount() const { return beam::countsBlock.NNEL; }

double MeshGenerator::GetNodeX(int node) const { return beam::meshBlock.XY[0].at(node); }

double MeshGenerator::GetNodeY(int node) const { return beam::meshBlock.XY[1].at(node); }

int MeshGenerator::GetElementNodeI(int element) const { return beam::meshBlock.NODI.at(element) - 1; }

int MeshGenerator::GetElementNodeJ(int element) const { return beam::meshBlock.NODJ.at(element) - 1; }

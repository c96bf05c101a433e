// The two calls into the solver. It keeps its model and its results in blocks that belong to the whole process, so
// what a call leaves there must be read before the next one.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "module/analysis/analysis_input.h"

/// Knows whether the solver's blocks hold the results of a finished analysis.
class AnalysisState {
public:
    static AnalysisState& Instance();

    bool AreResultsValid() const { return m_resultsValid; }
    void InvalidateResults() { m_resultsValid = false; }

    /// Writes the data file and solves it, as `RunOnDataFile` tells.
    void RunSegmentAnalysis(const BeamAnalysisInput& input);

private:
    AnalysisState() = default;

    bool m_resultsValid = false;
};

/// The data file for an analysis of `document`, beside it. Throws an AnalysisRefused when that file, or one that the
/// solver writes beside it, would be the document itself.
std::filesystem::path DataFileOf(const std::filesystem::path& document);

/// Writes `records` into `file` and calls `solve`, which has the solver read them and write its tables beside them.
/// Meanwhile a lock file beside them ("<file>.lock") keeps other programs that do the same from these files: one that
/// finds them held waits a few seconds for them. Throws an AnalysisRefused, having written nothing, when they stay
/// held; and an AnalysisError when writing fails, when the solver fails, or when the file no longer holds `records`
/// after the solve, since the solver's results would then belong to another model.
void RunOnDataFile(const std::filesystem::path& file, std::string_view records, const std::function<void()>& solve);

/// Has the solver divide the ring, so that the document's mesh is numbered just as the analysis will number it.
class MeshGenerator {
public:
    static MeshGenerator& Instance();

    /// Throws an AnalysisError with the reason when the arcs cannot be meshed.
    void Generate(const std::vector<CKWSegmentArc*>& arcs);

    // The mesh of the last `Generate`. Nodes and elements are counted from 0.
    int GetNodeCount() const;
    int GetElementCount() const;
    double GetNodeX(int node) const;
    double GetNodeY(int node) const;
    int GetElementNodeI(int element) const;
    int GetElementNodeJ(int element) const;

private:
    MeshGenerator() = default;
};

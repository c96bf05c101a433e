// The two calls into the solver. It keeps its model and its results in blocks that belong to the whole process, so
// what a call leaves there must be read before the next one.
#pragma once

#include <vector>

#include "module/analysis/analysis_input.h"

/// Knows whether the solver's blocks hold the results of a finished analysis.
class AnalysisState {
public:
    static AnalysisState& Instance();

    bool AreResultsValid() const { return m_resultsValid; }
    void InvalidateResults() { m_resultsValid = false; }

    /// Writes the data file and solves it. Throws an AnalysisError with the reason when either fails.
    void RunSegmentAnalysis(const BeamAnalysisInput& input);

private:
    AnalysisState() = default;

    bool m_resultsValid = false;
};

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

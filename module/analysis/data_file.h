// Writes the text files that the solver reads. Their records have fixed columns, and "E" in the first column marks
// the last record of a section.
#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "module/analysis/analysis_input.h"

/// Throws an AnalysisError for a model without a material, or one whose ring `WriteRingGeometry` refuses.
void WriteBeamDataFile(std::ostream& out, const BeamAnalysisInput& input);

/// The arcs as curves and their pieces. Throws an AnalysisError unless they form one chain.
void WriteRingGeometry(std::ostream& out, std::vector<CKWSegmentArc*> arcs);

/// Marks each arc whose centre is not that of the arc before it, and so opens a new curve.
void MarkNewCentres(std::span<CKWSegmentArc* const> arcs);

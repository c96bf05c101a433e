#pragma once

/// Copies a finished run into the shared blocks. The solver computes on its own types, and of all
/// that the blocks hold a run reads only `DTOL`, so no run depends on an earlier one.

#include "solver/model.h"
#include "solver/results.h"
#include "solver/structure.h"

namespace beam {

/// The blocks at the start of an analysis: no nodes, no results, every freedom free.
void ResetBlocks(int backAnalysis, int pressurePattern);

/// What the mesh generator leaves: nodes, elements, curves, and the joint and bolt lists without
/// their counts.
void PublishGeometry(const Mesh& mesh, double keyAngle);

void PublishAnalysis(const Structure& structure, const Results& results);

}  // namespace beam

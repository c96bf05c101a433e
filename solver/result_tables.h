#pragma once

/// The text outputs for people and for plotting programs. Nothing reads them back.

#include "solver/model.h"
#include "solver/output_file.h"
#include "solver/results.h"

namespace beam {

/// After a load step: the title before the first, and at every `IOUT`-th the tables of nodes,
/// specified springs and elements, with headings to `out` and without to `plot`.
void WriteStepTables(OutputFile& out, OutputFile& plot, const Model& model, int step, const Results& results);

/// The ".axy" listing of the model as it is analysed.
void WriteModelListing(OutputFile& out, const Model& model);

/// The translations of the last solve.
void WriteDisplacementDump(OutputFile& out, const NodeField& increment);

}  // namespace beam

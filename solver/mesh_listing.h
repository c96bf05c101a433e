#pragma once

/// The ".cor" listing of a mesh: elements, nodes, joint nodes, bolt nodes, curves, curve codes.

#include "solver/input_file.h"
#include "solver/model.h"

namespace beam {

/// With `labelled`, each count follows its name, as the echo listing shows it.
void WriteMeshListing(OutputFile& out, const Mesh& mesh, bool labelled);

/// The last group of the listing, which the model listing has too.
void WriteCurveCodes(OutputFile& out, const Mesh& mesh);

/// Node numbers, eight to a record.
void WriteNodeList(OutputFile& out, const std::vector<int>& nodes);

/// Reads a listing in free format, so that one written by hand need not keep the columns.
Mesh ReadMeshListing(const std::string& path);

}  // namespace beam

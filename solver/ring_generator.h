#pragma once

#include "solver/input_file.h"
#include "solver/model.h"

namespace beam {

struct GeneratedRing {
    Mesh mesh;
    double keyAngle = 0;  ///< start angle of the last curve, degrees
};

/// Reads curve headers and their arc and line pieces and divides the pieces into beams, with a node
/// at every bolt. The ends of a piece merge with the nearest node within `mergeDistance`.
GeneratedRing GenerateRing(RecordReader& reader, double mergeDistance);

}  // namespace beam

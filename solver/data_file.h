#pragma once

/// The sections of the data file, on either side of its ring geometry.

#include "solver/input_file.h"
#include "solver/model.h"

namespace beam {

/// The title, the control record, MATERIAL and COOR.
void ReadProperties(RecordReader& reader, Model& model);

/// BOND, LOAD, FORC, DISTRIBUTED FORC and SPECIFIED SPRING. Their node numbers are those of the
/// single ring that `model` holds by now, joint elements included.
void ReadSupportsAndLoads(RecordReader& reader, Model& model);

}  // namespace beam

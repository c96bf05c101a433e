#pragma once

/// The search for the joint values, or the loads and ground springs, that best explain what is known
/// of a ring. Every trial is a whole analysis.

#include <string>
#include <vector>

#include "solver/measurements.h"
#include "solver/structure.h"

namespace beam {

/// IBACK
enum class Search { kNone = 0, kJoints = 1, kLoads = 2 };

/// A value that the search varies. Lines 0 to 2 are the vertical pressures, the horizontal ones and
/// the ground springs; lines 3 and 4 are the joint's values for positive and for negative rotation.
struct Parameter {
    int line, column;
    double start;
};

struct MeasurementFile {
    std::string path;
    std::vector<Parameter> parameters;
    MeasurementSets sets;
};

MeasurementFile ReadMeasurementFile(const std::string& path, OutputFile& echo, const Mesh& mesh);

/// Leaves the best values in `model`, which is the model of `structure`, and returns their results.
/// A search that varies something is refused where none of its parameters can change what it compares, and
/// fails where no trial could be compared at all: its start values would pass for an answer.
///
/// Loads are fitted to the measurements. Joint values are fitted so that the last joint's moment and
/// rotation, step by step, follow the exponential curve that the data file's own Kst1, Kst2 and b
/// describe.
Results BackAnalyse(Search search, const MeasurementFile& file, Model& model, Structure& structure);

}  // namespace beam

#pragma once

/// What was measured on a lining, and what an analysis predicts for the same places.

#include <array>
#include <vector>

#include "solver/input_file.h"
#include "solver/model.h"
#include "solver/results.h"

namespace beam {

inline constexpr int kMaxMeasurements = 1000;

/// The four sets of a measurement file, in its order.
enum class Quantity { kConvergence, kAxialForce, kMoment, kNormalPressure };
inline constexpr int kQuantities = 4;

/// A point and the beam that it lies on.
struct Station {
    Vec2 point;
    int beam = 0;
    double fraction = 0;  ///< 0 at the beam's first node, 1 at its second
};

struct Measurement {
    Quantity quantity;
    int group = 0;  ///< the ring, an `ElementGroup`
    Station station;
    Station otherStation;  ///< the second point of a convergence
    double value = 0;
};

using MeasurementSets = std::array<std::vector<Measurement>, kQuantities>;

/// Reads the count record and the four sets, and finds each point on the mesh with all its rings.
MeasurementSets ReadMeasurements(RecordReader& reader, const Mesh& mesh);

/// The computed counterpart of a measurement, in the scale of the measurement file: the shortening
/// in m, N × 0.1, M × 0.001, or the normal pressure × 10.
double Predict(const Measurement& measurement, const Model& model, const Results& results);

/// Predicted against measured values: as tables to `out` and the standard output, and for plotting
/// to `plot`.
void WriteComparison(OutputFile& out, OutputFile& plot, const MeasurementSets& sets, const Model& model,
                     const Results& results);

}  // namespace beam

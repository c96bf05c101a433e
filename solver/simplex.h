#pragma once

#include <functional>
#include <vector>

#include "solver/output_file.h"

namespace beam {

using Point = std::vector<double>;

/// The Nelder–Mead search for the least value of `objective`, from `start`; returns the best vertex.
/// It ends when the vertices' values hardly differ, after 501 iterations, or when the best vertex
/// has a negative coordinate. Every iteration is written to `trace`.
Point SimplexSearch(const std::function<double(const Point&)>& objective, const Point& start, OutputFile& trace);

}  // namespace beam

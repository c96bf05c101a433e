#pragma once

#include <functional>

#include "solver/results.h"
#include "solver/structure.h"

namespace beam {

using StepObserver = std::function<void(int step, const Results& results)>;

/// Applies the load in equal steps, each with its spring iteration and, if the model asks for them,
/// its joint passes. Fails rather than return a result that is out of equilibrium.
Results Analyse(Structure& structure, const StepObserver& afterStep);

}  // namespace beam

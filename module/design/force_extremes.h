#pragma once

#include <span>
#include <vector>

#include "module/design/section.h"

/// The indices of the largest N, the smallest N, the largest M and the smallest M; none for an empty list. Of equal
/// values the last is the largest and the first the smallest.
std::vector<int> FindForceExtremes(std::span<const SectionForces> forces);

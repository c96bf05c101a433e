// Numbers in the sentences of the report, which must not seem to contradict what they state.
#pragma once

#include <utility>

#include "platform/foundation/text.h"

/// The decimals with which `value` is printed exactly: `least`, or as many more as it needs, up to six.
int ExactDecimals(double value, int least = 2);
/// `value` with its `ExactDecimals`.
CString PrintExactly(double value, int least = 2);

/// `value` and `bound` with the same decimals, so that the printed value lies on the side of the printed bound that a
/// verdict took: above it when `above`, else at or below it. They are the fewest decimals that do so, and at least
/// `least`; where none up to fifteen do, `least`.
std::pair<CString, CString> PrintOnSides(double value, double bound, bool above, int least = 2);

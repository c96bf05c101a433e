// Numbers in the sentences of the report, which must not seem to contradict what they state.
#pragma once

#include "platform/foundation/text.h"

/// The decimals with which `value` is printed exactly: `least`, or as many more as it needs, up to six.
int ExactDecimals(double value, int least = 2);
/// `value` with its `ExactDecimals`.
CString PrintExactly(double value, int least = 2);

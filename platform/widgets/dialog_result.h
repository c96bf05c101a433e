#pragma once

/// How a dialog ended; also the control ids of its two buttons.
enum : int { IDOK = 1, IDCANCEL = 2 };

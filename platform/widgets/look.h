#pragma once

/// Gives the running QApplication the program's style and font, and Chinese texts in Qt's own dialogs.
void ApplyLookAndLanguage();

// The measuring that readers of RTF leave to its writer. The reader's fonts are not known here, so widths
// are those of the usual Song and Times faces, with a little to spare.
#pragma once

#include <string_view>
#include <vector>

#include "platform/word/content.h"

namespace word {

/// Width of one line of text, in units of the font size.
double WidthInEms(std::string_view text, bool bold);

struct TableLayout {
    std::vector<int> columnWidths;  ///< twips, the padding included
    int padding = 0;                ///< twips, on each side of a cell's text
};

/// Gives each column the width of its longest line. A table that is then too wide gives up, in this order,
/// its padding, the lines that can be broken between words, and part of the page's margins; only after that
/// is a word or a number broken.
TableLayout LayOut(const Table& table);

}  // namespace word

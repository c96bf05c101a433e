/*
 * Picks decimals by printing a number, reading the text back and comparing what a reader would
 * see.
 */
#include "module/report/report_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

CString WithDecimals(double value, int decimals) { return Format("%.*f", decimals, value); }

/// What a reader takes the text to say.
double Read(const CString& text) { return ParseDouble(text).value_or(NAN); }

}  // namespace

// 0.125 with `least` 2 reads back about 0.005 off, so it gets three decimals.
int ExactDecimals(double value, int least) {
    constexpr int kMostExact = 6;
    for (int decimals = least; decimals < kMostExact; ++decimals) {
        if (std::abs(Read(WithDecimals(value, decimals)) - value) <= 1e-9 * std::max(1.0, std::abs(value))) {
            return decimals;
        }
    }
    // Six is taken without a test, so 1/3 prints as 0.333333.
    return std::max(least, kMostExact);
}

CString PrintExactly(double value, int least) { return WithDecimals(value, ExactDecimals(value, least)); }

std::pair<CString, CString> PrintOnSides(double value, double bound, bool above, int least) {
    constexpr int kMostDecimals = 15;
    for (int decimals = least; decimals <= kMostDecimals; ++decimals) {
        std::pair texts{WithDecimals(value, decimals), WithDecimals(bound, decimals)};
        // 0.3004 against 0.3 reads 0.30 on both sides at two decimals; only four part them.
        if ((Read(texts.first) > Read(texts.second)) == above) return texts;
    }
    return {WithDecimals(value, least), WithDecimals(bound, least)};
}

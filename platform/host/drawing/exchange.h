// The geometry of drawing objects in an archive. Loading refuses infinities and NaN, which no drawing holds.
#pragma once

#include <array>
#include <vector>

#include "platform/foundation/archive.h"
#include "platform/host/drawing/geometry.h"

inline void ExchangeFinite(CArchive& ar, double& number) {
    ar.Exchange(number);
    ar.Require(std::isfinite(number), "数值无效");
}

inline void ExchangeFinite(CArchive& ar, KWPoint& point) {
    for (double* number : {&point.x, &point.y}) ExchangeFinite(ar, *number);
}

inline void ExchangeFinite(CArchive& ar, KWRect& rect) {
    for (double* number : {&rect.xmin, &rect.ymin, &rect.xmax, &rect.ymax}) ExchangeFinite(ar, *number);
}

inline void ExchangeFinite(CArchive& ar, std::array<double, 3>& numbers) {
    for (double& number : numbers) ExchangeFinite(ar, number);
}

inline void ExchangeFinite(CArchive& ar, std::vector<KWPoint>& points) {
    points.resize(ar.ExchangeCount(points.size(), sizeof(KWPoint)));
    for (KWPoint& point : points) ExchangeFinite(ar, point);
}

template <class... Fields>
requires(sizeof...(Fields) > 1) void ExchangeFinite(CArchive& ar, Fields&... fields) {
    (ExchangeFinite(ar, fields), ...);
}

inline void ExchangeNumbers(CArchive& ar, std::vector<int>& numbers) {
    numbers.resize(ar.ExchangeCount(numbers.size(), sizeof(int)));
    for (int& number : numbers) ar.Exchange(number);
}

/// An enumerator, refused on loading unless it lies between `first` and `last`.
template <class Enum>
void ExchangeEnum(CArchive& ar, Enum& value, Enum first, Enum last) {
    ar.Exchange(value);
    ar.Require(first <= value && value <= last, "类型代码超出范围");
}

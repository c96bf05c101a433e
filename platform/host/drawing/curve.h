#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "platform/host/drawing/drawing_object.h"

/// A drawing object that runs from a start point to an end point.
class CKWCurve : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    virtual double GetLength() const = 0;
    /// The point at the length `along` from the start.
    virtual KWPoint GetPointAt(double along) const = 0;
    /// The length from the start to the curve's point nearest to `point`.
    virtual double Project(KWPoint point) const = 0;

    KWPoint GetStartPoint() const { return GetPointAt(0); }
    KWPoint GetEndPoint() const { return GetPointAt(GetLength()); }
};

/// Orders `curves` so that each starts where the one before it ends; no curve is turned round, and a closed chain
/// keeps its first curve first. Returns false, leaving the order as it was, when they form no single chain.
template <std::derived_from<CKWCurve> Curve>
bool ConvertToContinousCurve(std::vector<Curve*>& curves) {
    if (curves.empty()) return true;
    const auto follows = [](const Curve* a, const Curve* b) { return Coincide(a->GetEndPoint(), b->GetStartPoint()); };

    // The chain is the front of the vector. It grows at its end while it can, and otherwise at its start.
    std::vector<Curve*> chain = curves;
    for (auto rest = chain.begin() + 1; rest != chain.end(); ++rest) {
        if (auto next = std::find_if(rest, chain.end(), [&](auto* c) { return follows(rest[-1], c); });
            next != chain.end()) {
            std::rotate(rest, next, next + 1);
            continue;
        }
        auto previous = std::find_if(rest, chain.end(), [&](auto* c) { return follows(c, chain.front()); });
        if (previous == chain.end()) return false;
        std::rotate(chain.begin(), previous, previous + 1);
    }
    curves = std::move(chain);
    return true;
}

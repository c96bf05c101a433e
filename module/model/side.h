#pragma once

/// A side of the ring.
enum class Side { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

constexpr bool IsTopOrBottom(Side side) { return side == Side::kTop || side == Side::kBottom; }

/// How much of the ring counts as one of its sides: the 180° or the 90° centred on the side's axis.
enum class SideExtent { kHalf = 0, kQuarter = 1 };

/// One number for each side, in the order in which files hold them.
struct SideValues {
    double top = 0;
    double bottom = 0;
    double right = 0;
    double left = 0;

    static constexpr SideValues Uniform(double value) { return {value, value, value, value}; }

    constexpr double operator[](Side side) const {
        switch (side) {
        case Side::kTop: return top;
        case Side::kBottom: return bottom;
        case Side::kLeft: return left;
        case Side::kRight: break;
        }
        return right;
    }

    friend bool operator==(const SideValues&, const SideValues&) = default;
};

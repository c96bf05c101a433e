#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Numbers that differ by less than this are the same number.
inline constexpr double g_zero = 1e-8;

inline bool IsSameNumber(double a, double b) { return std::abs(a - b) <= g_zero; }

/// Points closer than this, in metres, are the same point. It covers a mesh whose radius was rounded
/// to the millimetre, and so lies up to half a millimetre off its curve.
inline constexpr double g_tolerance = 1e-3;

/// A point or a vector of the drawing plane: x to the right, y upwards.
template <class T>
struct KWPoint2 {
    T x{};
    T y{};

    friend constexpr bool operator==(KWPoint2, KWPoint2) = default;
    friend constexpr KWPoint2 operator+(KWPoint2 a, KWPoint2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr KWPoint2 operator-(KWPoint2 a, KWPoint2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr KWPoint2 operator-(KWPoint2 a) { return {-a.x, -a.y}; }
    friend constexpr KWPoint2 operator*(KWPoint2 a, T k) { return {a.x * k, a.y * k}; }
    friend constexpr KWPoint2 operator*(T k, KWPoint2 a) { return a * k; }
    friend constexpr KWPoint2 operator/(KWPoint2 a, T k) { return {a.x / k, a.y / k}; }
};

using KWPoint = KWPoint2<double>;

constexpr double Dot(KWPoint a, KWPoint b) { return a.x * b.x + a.y * b.y; }
inline double Length(KWPoint v) { return std::hypot(v.x, v.y); }
inline double Distance(KWPoint a, KWPoint b) { return Length(b - a); }

/// `a` at t = 0, `b` at t = 1.
constexpr KWPoint Lerp(KWPoint a, KWPoint b, double t) { return a + (b - a) * t; }

/// `v` turned a quarter turn anticlockwise.
constexpr KWPoint LeftOf(KWPoint v) { return {-v.y, v.x}; }

/// The unit vector along `v`; the null vector stays null.
inline KWPoint Direction(KWPoint v) { return v == KWPoint{} ? v : v / Length(v); }

/// The point at `radius` from `center`, `angle` radians anticlockwise from the x axis.
inline KWPoint Polar(KWPoint center, double radius, double angle) {
    return center + KWPoint{std::cos(angle), std::sin(angle)} * radius;
}

/// True when the points agree within `g_tolerance` in both x and y.
inline bool Coincide(KWPoint a, KWPoint b) {
    return std::abs(a.x - b.x) < g_tolerance && std::abs(a.y - b.y) < g_tolerance;
}

/// The shortest distance from `point` to the segment between `from` and `to`.
double DistanceToSegment(KWPoint point, KWPoint from, KWPoint to);

/// The same direction as `angle`, in [0, 2π).
double NormalizeAngle(double angle);

/// Turns decimal degrees into the packed form DD.MMSSs, in place: 12.5 becomes 12.30. Rounds to a tenth
/// of a second, carrying into the minutes and degrees, and keeps the sign.
void To_DuFenMiao(double& angle);

/// An upright rectangle. It starts empty, holding no point at all.
struct KWRect {
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();

    /// The rectangle with the opposite corners `a` and `b`.
    static KWRect Spanning(KWPoint a, KWPoint b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    bool IsEmpty() const { return xmin > xmax || ymin > ymax; }
    double Width() const { return xmax - xmin; }
    double Height() const { return ymax - ymin; }
    KWPoint Center() const { return {(xmin + xmax) / 2, (ymin + ymax) / 2}; }

    void Include(KWPoint point) { Include(KWRect{point.x, point.y, point.x, point.y}); }
    void Include(const KWRect& other) {
        *this = {std::min(xmin, other.xmin), std::min(ymin, other.ymin), std::max(xmax, other.xmax),
                 std::max(ymax, other.ymax)};
    }

    bool Contains(const KWRect& other) const {
        return xmin <= other.xmin && other.xmax <= xmax && ymin <= other.ymin && other.ymax <= ymax;
    }
    bool Intersects(const KWRect& other) const {
        return xmin <= other.xmax && other.xmin <= xmax && ymin <= other.ymax && other.ymin <= ymax;
    }

    friend bool operator==(const KWRect&, const KWRect&) = default;
};

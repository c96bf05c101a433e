/*
 * Provides value types for plane frame work: a planar vector, a triple of two planar components
 * and a rotation or moment, and a 3 × 3 matrix kept as three row triples. Matrix operations are
 * built from the triples' sums, dot products and cross products. A zero length or determinant is
 * the caller's to exclude, as dividing by it gives infinities or NaN.
 */
#pragma once

/// The small vectors and matrices of plane frame mechanics.

#include <array>
#include <cmath>
#include <numbers>

namespace beam {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kRadiansPerDegree = kPi / 180;

constexpr double Square(double value) { return value * value; }

/// A point or a direction in the plane of the ring.
struct Vec2 {
    double x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double factor, Vec2 a) { return {factor * a.x, factor * a.y}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline double Distance(Vec2 a, Vec2 b) { return Length(b - a); }
// Needs a length above 0: the zero vector gives 0/0 in both components.
inline Vec2 Unit(Vec2 a) { return {a.x / Length(a), a.y / Length(a)}; }
inline Vec2 TurnedLeft(Vec2 a) { return {-a.y, a.x}; }
inline Vec2 TurnedRight(Vec2 a) { return {a.y, -a.x}; }

/// Angle from the +x axis, anticlockwise, and its inverse.
inline double Angle(Vec2 a) { return std::atan2(a.y, a.x); }
// Direction(Angle(a)) gives Unit(a), not `a`: (0, 2) has the angle π/2, which leads back to (0,
// 1).
inline Vec2 Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

/// The freedoms of a node: two translations and a rotation, or two forces and a moment.
inline constexpr int kFreedoms = 3;

struct Vec3 : std::array<double, kFreedoms> {
    // Starts at zero, which a bare std::array of doubles would not; a default Mat3 is a zero
    // matrix through this.
    Vec3() : Vec3(0, 0, 0) {}
    Vec3(double first, double second, double third) : array{first, second, third} {}
    Vec3(Vec2 planar, double third) : Vec3(planar.x, planar.y, third) {}

    Vec2 Planar() const { return {(*this)[0], (*this)[1]}; }
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 operator*(double factor, const Vec3& a) { return {factor * a[0], factor * a[1], factor * a[2]}; }
inline Vec3& operator+=(Vec3& a, const Vec3& b) { return a = a + b; }
inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline bool IsFinite(const Vec3& a) { return std::isfinite(a[0]) && std::isfinite(a[1]) && std::isfinite(a[2]); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

/// A 3 × 3 matrix, by rows.
struct Mat3 : std::array<Vec3, kFreedoms> {
    Mat3() = default;
    Mat3(const Vec3& first, const Vec3& second, const Vec3& third) : array{first, second, third} {}
};

inline Mat3 operator+(const Mat3& a, const Mat3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Mat3 operator*(double factor, const Mat3& a) { return {factor * a[0], factor * a[1], factor * a[2]}; }
inline Mat3& operator+=(Mat3& a, const Mat3& b) { return a = a + b; }
inline Vec3 operator*(const Mat3& a, const Vec3& v) { return {Dot(a[0], v), Dot(a[1], v), Dot(a[2], v)}; }
inline Mat3 operator*(const Mat3& a, const Mat3& b) {
    // Row i of the product is the sum of b's rows weighted by the entries of row i of `a`.
    const auto row = [&](const Vec3& r) { return r[0] * b[0] + r[1] * b[1] + r[2] * b[2]; };
    return {row(a[0]), row(a[1]), row(a[2])};
}

inline Mat3 Diagonal(const Vec3& d) { return {{d[0], 0, 0}, {0, d[1], 0}, {0, 0, d[2]}}; }
// Entry (i, j) is v[i]·v[j]: (1, 2, 0) gives the rows (1, 2, 0), (2, 4, 0) and (0, 0, 0). The
// result is symmetric and has no inverse.
inline Mat3 Outer(const Vec3& v) { return {v[0] * v, v[1] * v, v[2] * v}; }
inline Mat3 Transposed(const Mat3& a) {
    return {{a[0][0], a[1][0], a[2][0]}, {a[0][1], a[1][1], a[2][1]}, {a[0][2], a[1][2], a[2][2]}};
}
inline double Determinant(const Mat3& a) { return Dot(a[0], Cross(a[1], a[2])); }
// The cross products of the rows are the cofactors; transposed and divided by the determinant they
// give the inverse. For Diagonal({2, 4, 5}) the determinant is 40 and the first cross product (20,
// 0, 0), so the first entry is 0.5.
inline Mat3 Inverse(const Mat3& a) {
    return 1 / Determinant(a) * Transposed({Cross(a[1], a[2]), Cross(a[2], a[0]), Cross(a[0], a[1])});
}

/// Turns global components into those along the unit vector `axis`, to its left, and about z.
inline Mat3 ToLocalAxes(Vec2 axis) { return {{axis, 0}, {TurnedLeft(axis), 0}, {0, 0, 1}}; }

}  // namespace beam

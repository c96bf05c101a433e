#pragma once

/// Beams, joints and bolts as one kind of thing: a two-node member with three deformations.
///
/// The deformation d is the motion of the first end relative to the second, in the axes of the
/// first end: along the member, to its left, and anticlockwise. The force at the first end is
/// f = k·d with a 3 × 3 stiffness k, and equilibrium gives the force at the second as G·f. By
/// virtual work d = T₁·u₁ + Gᵀ·T₂·u₂, where T turns a node's displacement into the axes of its end.

#include <array>

#include "solver/algebra.h"

namespace beam {

/// Something that a member has at its first and at its second end.
template <class T>
using AtEnds = std::array<T, 2>;

class Member {
public:
    /// A straight beam of stiffness EA and EI along `chord`, without shear deformation.
    static Member StraightBeam(Vec2 chord, double axialStiffness, double bendingStiffness);
    /// The same as a circular arc that turns anticlockwise through `angle`.
    static Member CurvedBeam(Vec2 chord, double angle, double axialStiffness, double bendingStiffness);
    /// A joint or a bolt: three springs without length, the first along the unit vector `axis`.
    static Member Springs(Vec2 axis);

    /// A beam's k when each end is held through springs of the given flexibility (0 is rigid).
    Mat3 BeamStiffness(const AtEnds<Vec3>& endFlexibility) const;

    Vec3 Deformation(const Vec3& first, const Vec3& second) const {
        return m_deformation[0] * first + m_deformation[1] * second;
    }
    Vec3 SecondEndForce(const Vec3& force) const { return m_transfer * force; }
    /// What a node exerts on the member, in global axes, when the force at the first end is `force`.
    Vec3 NodalForce(int end, const Vec3& force) const { return Transposed(m_deformation[end]) * force; }
    /// The forces at end `row` for unit displacements of end `column`, in global axes.
    Mat3 GlobalStiffness(int row, int column, const Mat3& stiffness) const {
        return Transposed(m_deformation[row]) * stiffness * m_deformation[column];
    }

private:
    Member(const AtEnds<Vec2>& axes, const Mat3& transfer, const Mat3& flexibility);

    Mat3 m_transfer;             ///< G
    AtEnds<Mat3> m_deformation;  ///< T₁ and Gᵀ·T₂
    Mat3 m_flexibility;          ///< of the beam as a cantilever that is clamped at its second end
};

}  // namespace beam

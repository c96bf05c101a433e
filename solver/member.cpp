#include "solver/member.h"

namespace beam {

Member::Member(const AtEnds<Vec2>& axes, const Mat3& transfer, const Mat3& flexibility)
    : m_transfer(transfer),
      m_deformation{ToLocalAxes(axes[0]), Transposed(transfer) * ToLocalAxes(axes[1])},
      m_flexibility(flexibility) {}

Member Member::StraightBeam(Vec2 chord, double axialStiffness, double bendingStiffness) {
    const double l = Length(chord);
    const Mat3 transfer{{-1, 0, 0},  //
                        {0, -1, 0},
                        {0, l, -1}};
    const Mat3 bending{{0, 0, 0},  //
                       {0, l * l * l / 3, -l * l / 2},
                       {0, -l * l / 2, l}};
    const Mat3 stretching = Diagonal({l, 0, 0});
    return {{Unit(chord), Unit(chord)}, transfer, 1 / bendingStiffness * bending + 1 / axialStiffness * stretching};
}

/// At the angle ψ from the first end the forces (N, Q, M) cause the thrust N·cos ψ + Q·sin ψ and the
/// moment N·R·(1 − cos ψ) − Q·R·sin ψ + M. The flexibility is the integral of their products.
Member Member::CurvedBeam(Vec2 chord, double angle, double axialStiffness, double bendingStiffness) {
    const double r = Length(chord) / (2 * std::sin(angle / 2));
    const double c = std::cos(angle), s = std::sin(angle);
    const double versine = 2 * Square(std::sin(angle / 2));  // 1 − cos, without cancellation
    const Mat3 transfer{{-c, -s, 0},                         //
                        {s, -c, 0},
                        {-r * versine, r * s, -1}};

    const double sinSin = (angle - s * c) / 2, cosCos = (angle + s * c) / 2, sinCos = s * s / 2;
    const double nn = r * r * (angle - 2 * s + cosCos), nq = -r * r * Square(versine) / 2, nm = r * (angle - s);
    const double qq = r * r * sinSin, qm = -r * versine;
    const Mat3 bending{{nn, nq, nm},  //
                       {nq, qq, qm},
                       {nm, qm, angle}};
    const Mat3 stretching{{cosCos, sinCos, 0},  //
                          {sinCos, sinSin, 0},
                          {0, 0, 0}};
    return {{Direction(Angle(chord) - angle / 2), Direction(Angle(chord) + angle / 2)},
            transfer,
            r / bendingStiffness * bending + r / axialStiffness * stretching};
}

Member Member::Springs(Vec2 axis) { return {{axis, axis}, Diagonal({-1, -1, -1}), {}}; }

Mat3 Member::BeamStiffness(const AtEnds<Vec3>& endFlexibility) const {
    // The two springs and the beam are in series, so their flexibilities add.
    return Inverse(Diagonal(endFlexibility[0]) + m_flexibility +
                   Transposed(m_transfer) * Diagonal(endFlexibility[1]) * m_transfer);
}

}  // namespace beam

#pragma once

/// How a segment joint resists, per metre of ring width.
///
/// Its deformation is (closure l, slip t, rotation r) and its force (N, Q, M). Closure and N are
/// positive in compression; r and M are positive when the joint opens at the inner face.

#include "solver/model.h"

namespace beam {

class JointLaw {
public:
    JointLaw(const JointTable& table, JointBehaviour behaviour);

    /// The force at a deformation, and its derivative.
    struct Response {
        Vec3 force, tangent;
    };

    /// The force that the joint `carries` gives the eccentricity M/N, on which the law of rotation
    /// depends. It also gives the point where the hyperbolic law of closure is replaced by its
    /// tangent, since a closure computed with too soft a joint may lie beyond the asymptote. The
    /// response is therefore exact once it equals the force carried.
    Response Respond(const Vec3& deformation, const Vec3& carries) const;

    /// The stiffness for a load step that takes the joint from `before` to `after`.
    Vec3 StepStiffness(const Vec3& before, const Vec3& after, const Vec3& carries) const;

    /// Without joint elements, a joint is two linear springs in series, one at each beam end that
    /// meets there. This is the flexibility of one, for a joint that opens at the inner face or at the outer.
    Vec3 EndFlexibility(bool opensInside) const;

private:
    struct Branch {
        double force, tangent;
    };

    /// The law of rotation in one sense.
    struct Bending {
        double initial, final;  ///< Kst1, Kst2
        double limit;           ///< Sita; the rate b, in 1/rad, of the exponential law
    };

    static Branch Bilinear(double deformation, double initial, double final, double limit);
    Branch Closing(double closure, double thrust) const;
    Branch Slipping(double slip) const;
    Branch Rotating(double rotation, const Vec3& carries) const;
    double ClosingTangent(double closure) const;

    JointBehaviour m_behaviour;
    double m_compression, m_tension, m_maxClosure;     ///< Kn0+, Kn0-, Um
    double m_initialShear, m_finalShear, m_slipLimit;  ///< Kq1, Kq2, Vm
    Bending m_positive, m_negative;
    double m_openingEccentricity, m_initialGain, m_finalGain;  ///< Ecc0, A1, A2
};

/// Refuses joint values that the model needs and that are no stiffness.
void CheckJoints(const Model& model);

}  // namespace beam

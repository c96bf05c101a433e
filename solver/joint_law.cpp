/*
 * Gives the forces and tangent stiffnesses of a joint for closing, slip and rotation. Each
 * component has its own branch, but closing also depends on the thrust that the joint carries, and
 * rotation on both thrust and moment. Respond() gathers the three, and StepStiffness() starts from
 * its tangents and replaces the closing one for a nonlinear joint. These methods change nothing in
 * the object, so the caller has to pass in the state of its iteration.
 */
#include "solver/joint_law.h"

#include <algorithm>

#include "solver/error.h"

namespace beam {
namespace {

/// Keeps the stiffness gain A/e finite under a centric thrust, m.
constexpr double kSmallestEccentricity = 1e-6;

}  // namespace

// Rows 0 to 2 of the table hold the initial stiffness, the final stiffness and the limit; columns
// 0 to 3 stand for closing, slip, positive and negative rotation. In column 0 the second row is
// the stiffness in tension instead. Row 3 holds the values that depend on eccentricity.
JointLaw::JointLaw(const JointTable& table, JointBehaviour behaviour)
    : m_behaviour(behaviour),
      m_compression(table[0][0]),
      m_tension(table[1][0]),
      m_maxClosure(table[2][0]),
      m_initialShear(table[0][1]),
      m_finalShear(table[1][1]),
      m_slipLimit(table[2][1]),
      m_positive{table[0][2], table[1][2], table[2][2]},
      m_negative{table[0][3], table[1][3], table[2][3]},
      m_openingEccentricity(table[3][0]),
      m_initialGain(table[3][1]),
      m_finalGain(table[3][2]) {}

JointLaw::Response JointLaw::Respond(const Vec3& deformation, const Vec3& carries) const {
    const Branch n = Closing(deformation[0], carries[0]);
    const Branch q = Slipping(deformation[1]);
    const Branch m = Rotating(deformation[2], carries);
    return {{n.force, q.force, m.force}, {n.tangent, q.tangent, m.tangent}};
}

Vec3 JointLaw::StepStiffness(const Vec3& before, const Vec3& after, const Vec3& carries) const {
    Vec3 stiffness = Respond(after, carries).tangent;
    if (m_behaviour != JointBehaviour::kNonlinear) return stiffness;
    // The hyperbola is followed from where the step starts, unless earlier steps have overshot it.
    if (after[0] < 0) {
        stiffness[0] = m_tension;
    } else if (before[0] < m_maxClosure) {
        // A start at or beyond the largest closure lies off the curve, and the tangent from
        // Respond() is kept.
        stiffness[0] = ClosingTangent(before[0]);
    }
    return stiffness;
}

// Half the flexibility of the joint: two such ends in series add up to 1/k. The initial
// stiffnesses must not be zero, which CheckJoints() ensures for joints without elements of their
// own.
Vec3 JointLaw::EndFlexibility(bool opensInside) const {
    const Bending& bending = opensInside ? m_positive : m_negative;
    return {0.5 / m_compression, 0.5 / m_initialShear, 0.5 / bending.initial};
}

JointLaw::Branch JointLaw::Bilinear(double deformation, double initial, double final, double limit) {
    if (std::abs(deformation) <= limit) return {initial * deformation, initial};
    // The second term makes the branches meet at the limit. With stiffnesses 100 and 20 and a
    // limit of 0.01, a deformation of 0.03 gives 0.6 + 0.8 = 1.4, which is 1 up to the limit and
    // 0.4 beyond it.
    return {final * deformation + std::copysign(limit, deformation) * (initial - final), final};
}

/// N = Kn0+·l, or Kn0+·Um·l / (Um − l) for the nonlinear joint; Kn0-·l in tension.
JointLaw::Branch JointLaw::Closing(double closure, double thrust) const {
    if (m_behaviour == JointBehaviour::kNonlinear && thrust > 0) {
        // The hyperbola solved for the closure, which stays below Um however large the thrust, so
        // the pole is never reached. The response is the tangent line there: Kn0+ = 1000, Um =
        // 0.01 and a thrust of 10 give a closure of 0.005 and a tangent of 4000.
        const double closureUnderThrust = thrust * m_maxClosure / (m_compression * m_maxClosure + thrust);
        const double tangent = ClosingTangent(closureUnderThrust);
        return {thrust + tangent * (closure - closureUnderThrust), tangent};
    }
    // A nonlinear joint that carries no thrust yet also comes here.
    const double stiffness = closure >= 0 ? m_compression : m_tension;
    return {stiffness * closure, stiffness};
}

// The derivative of the hyperbola, equal to Kn0+ at zero closure. The closure must be below Um.
double JointLaw::ClosingTangent(double closure) const {
    return m_compression * Square(m_maxClosure / (m_maxClosure - closure));
}

JointLaw::Branch JointLaw::Slipping(double slip) const {
    if (m_behaviour == JointBehaviour::kLinear) return {m_initialShear * slip, m_initialShear};
    return Bilinear(slip, m_initialShear, m_finalShear, m_slipLimit);
}

JointLaw::Branch JointLaw::Rotating(double rotation, const Vec3& carries) const {
    // A copy, since the gains added below hold for this state only.
    Bending bending = rotation >= 0 ? m_positive : m_negative;
    bool open = true;
    if (carries[0] > 0) {
        // A thrust near the axis keeps the joint shut and stiffens it.
        const double eccentricity = std::abs(carries[2] / carries[0]);
        open = eccentricity > m_openingEccentricity;
        // The gain falls with eccentricity: a moment of 20 under a thrust of 400 gives e = 0.05,
        // so a gain of 100 adds 2000.
        bending.initial += m_initialGain / std::max(eccentricity, kSmallestEccentricity);
        bending.final += m_finalGain / std::max(eccentricity, kSmallestEccentricity);
    }
    if (m_behaviour == JointBehaviour::kLinear) return {bending.initial * rotation, bending.initial};
    if (m_behaviour == JointBehaviour::kBilinear || !open) {
        return Bilinear(rotation, bending.initial, bending.final, bending.limit);
    }
    // M = Kst2·r + (Kst1 − Kst2)·(1 − exp(−b·r)) / b, which tends to Kst1·r as b goes to 0.
    const double decay = bending.limit * std::abs(rotation);
    // In this branch `bending.limit` is the rate b of the decay, not a rotation.
    const double surplus = bending.initial - bending.final;
    // expm1 keeps its digits where 1 − exp would cancel for small rotations, and the limit 1
    // avoids 0/0 at none. For a decay of 1 the mean is 0.632: stiffnesses 5000 and 1000 give a
    // secant of 3528 and a tangent of 2472.
    const double meanOfExponential = decay > 0 ? -std::expm1(-decay) / decay : 1;
    return {(bending.final + surplus * meanOfExponential) * rotation, bending.final + surplus * std::exp(-decay)};
}

void CheckJoints(const Model& model) {
    // Without joints the table is not looked at and may hold anything.
    if (model.mesh.jointNodes.empty()) return;
    const bool elements = model.control.HasJointElements();
    const JointBehaviour behaviour = model.control.JointsBehave();
    const auto require = [](bool holds, int row, int column, std::string_view rule) {
        if (!holds) Fail("接头参数 ", kJointValueNames[row][column], " ", rule);
    };
    for (int column = 0; column < 4; ++column) {
        // A joint element may be a hinge; an end spring needs a finite flexibility.
        if (column < 2 || !elements) require(model.joints[0][column] > 0, 0, column, "必须大于 0");
        // Joints without elements use only the initial stiffnesses, checked above.
        for (int row = 0; elements && row < kMaxJointRows; ++row) {
            // The linear law reads no final stiffness or limit, but it does need the tension
            // stiffness in row 1, column 0.
            const bool used = behaviour != JointBehaviour::kLinear || row == 0 || row == 3 || (row == 1 && column == 0);
            if (used) require(model.joints[row][column] >= 0, row, column, "不能为负");
        }
    }
    if (behaviour == JointBehaviour::kNonlinear) {
        // ClosingTangent() would divide zero by zero at no closure if Um were 0.
        require(model.joints[2][0] > 0, 2, 0, "在非线性接头（ILIN = 3）中必须大于 0");
    }
}

}  // namespace beam

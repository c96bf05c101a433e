// The settings of an analysis, under the names that the solver's data file gives them. Each record is stored as a
// block of fixed size.
#pragma once

#include <vector>

#include "module/model/material.h"

class CKWBndSpr;

/// How the segments (straight or curved beams) and the joints between them are modelled.
enum class CalculationModel {
    kStraightHomogeneous = 1,  ///< no joints: a ring of reduced stiffness, with an assumed ground reaction
    kCurvedHomogeneous = 2,
    kStraightSpring = 3,  ///< joints as linear springs at the beams' ends
    kCurvedSpring = 4,
    kStraightJoint = 5,  ///< joints as elements with a law of their own
    kCurvedJoint = 6,
};

enum class RingAssembly { kAligned = 1, kStaggeredABA = 2, kStaggeredABC = 3 };
enum class JointLaw { kLinear = 1, kBilinear = 2, kNonlinear = 3 };

/// Whether the ground also holds the ring where the ring moves away from it.
enum class GroundSpringMode { kWholeRing = 0, kCompressionOnly = 1 };

struct ControlParams {
    CalculationModel IMODL = CalculationModel::kStraightSpring;
    RingAssembly IRIN = RingAssembly::kAligned;
    int KSYM = 0;       ///< the side rings are turned (0), or mirrored in x (1) or y (2)
    bool ITER = false;  ///< iterate until the joints are in balance
    int NSTE = 1;       ///< load steps
    int IOUT = 1;       ///< steps from one result table to the next
    double Ata = 0.8;   ///< η, the homogeneous ring's share of the bending stiffness
    double Zata = 0.3;  ///< ζ, the increase of its moments
    double DALF = 0;    ///< turn of the side rings: a number of bolts in a model, degrees in the solver's input
    double ALF0 = 0;    ///< angle of the key segment, degrees

    bool IsHomogeneous() const {
        return IMODL == CalculationModel::kStraightHomogeneous || IMODL == CalculationModel::kCurvedHomogeneous;
    }
    void Serialize(CArchive& ar);
};

/// The segments, the joints within a ring and the bolts between rings. Joint stiffnesses are per metre of width;
/// 1 and 2 are the branches of a joint law, Plus and Minus the two senses.
struct SegmentJointParams {
    std::vector<CSTMaterial> materials;  ///< their A and I are those of the ring's whole width

    double THICK = 1;        ///< width of a ring along the tunnel, m
    double h = 0.3;          ///< thickness of the lining, m
    double unitWeight = 25;  ///< kN/m³

    JointLaw ILIN = JointLaw::kLinear;
    double Kn0Plus = 100000;  ///< axial, kN/m/m
    double Kn0Minus = 10000;
    double Um = 0;        ///< greatest closure, m
    double Kq1 = 100000;  ///< shear, kN/m/m
    double Kq2 = 100000;
    double Vm = 0;             ///< slip at which the second branch begins, m
    double Kst1Plus = 100000;  ///< rotation, kN·m/rad/m
    double Kst1Minus = 80000;
    double Kst2Plus = 80000;
    double Kst2Minus = 60000;
    double SitaPlus = 0;  ///< rotation at which the second branch begins, rad
    double SitaMinus = 0;
    double Ecc0 = 0;  ///< eccentricity beyond which a nonlinear joint opens, m

    double Knq = 100000;  ///< a longitudinal bolt in shear along the ring, kN/m
    double Ksq = 100000;  ///< and across it

    void Serialize(CArchive& ar);
};

/// The ground's normal (GKN) and tangential (GKT) resistance in compression (Plus) and tension (Minus), kN/m³.
struct GroundSpringParams {
    GroundSpringMode IRAC = GroundSpringMode::kCompressionOnly;
    double GKNPlus = 15000;
    double GKTPlus = 5000;
    double GKNMinus = 7500;
    double GKTMinus = 2500;

    /// Springs for the solver beside those that it derives from the coefficients. They are not stored.
    std::vector<const CKWBndSpr*> specifiedSprings;

    void Serialize(CArchive& ar);
};

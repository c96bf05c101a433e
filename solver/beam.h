#pragma once

/// The interface of the beam-spring solver: two entries, the reason of a failure, and the ten
/// process-wide blocks in which a run leaves its model and its results.
///
/// Units are kN, m and rad; x points right, y up, rotations and moments turn anticlockwise. The
/// blocks store node and element *numbers*, which start at 1; the entry of number n is at index
/// n - 1. One call may run at a time, and the blocks must not be read while it does.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#define BEAM_EXPORT __attribute__((visibility("default")))

extern "C" {

/// Runs the analysis that the data file `path` describes and writes the result files beside it.
/// `*iback` is 0 for a plain analysis, 1 or 2 for a back analysis against the measurement file
/// `name2`; `*ipat` is the pressure pattern. The names need no terminating zero.
BEAM_EXPORT void SEGMENT(const char* path, int pathLength, const char* name2, int name2Length, const int* iback,
                         const int* ipat);

/// Meshes the curves of "QPD.DAT" in the working directory and sets `*ncr` to their number. It is
/// called with the units 30, 31 and 32 and with mode 1.
BEAM_EXPORT void AUTO(int* in, int* iout1, int* iout2, int* ncr, int* mode);

/// Why the last `SEGMENT` or `AUTO` failed, in UTF-8; empty after a success. A failure also leaves
/// `NNOD` and `NNEL` at 0.
BEAM_EXPORT const char* BeamLastError();

/// Non-zero when that failure was of a file that could not be made, written or read, which tells
/// nothing of the model.
BEAM_EXPORT int BeamLastErrorIsFile();
}

namespace beam {

inline constexpr int kMaxNodes = 1000;
inline constexpr int kMaxElements = 1500;
inline constexpr int kMaxEquations = 3 * kMaxNodes;
inline constexpr int kMaxMaterials = 30;
inline constexpr int kMaxJointRows = 4;
inline constexpr int kMaxJoints = 450;
inline constexpr int kMaxBolts = 450;
inline constexpr int kMaxCurves = 1000;
inline constexpr int kMaxSprings = 1000;
inline constexpr int kMaxDistributedForces = 1500;
inline constexpr int kMaxSteps = 9999;
inline constexpr int kSkylineBlockTerms = 20000;

/// A double in a block that is packed to multiples of four bytes. It reads and assigns like one.
class PackedDouble {
public:
    PackedDouble() = default;
    constexpr PackedDouble(double value) : m_words(std::bit_cast<Words>(value)) {}
    constexpr operator double() const { return std::bit_cast<double>(m_words); }

private:
    using Words = std::array<std::uint32_t, 2>;
    Words m_words;
};

/// A table stored column by column: `table[column][row]`, both from 0.
template <class T, std::size_t Rows, std::size_t Columns>
using Table = std::array<std::array<T, Rows>, Columns>;

template <std::size_t Bytes>
using Unused = std::array<std::byte, Bytes>;

/// The ring or the row of bolts that an element belongs to.
enum class ElementGroup : std::int32_t {
    kMiddleRing = 1,  ///< ring B, the one that the data file describes
    kFirstSideRing = 2,
    kSecondSideRing = 3,
    kFirstBolts = 4,  ///< from ring B to the first side ring
    kSecondBolts = 5,
};

enum class ElementKind : std::int32_t { kBeam = 1, kJoint = 2, kBolt = 3 };

/// Block `A`: the counts, and the box round the nodes.
struct CountsBlock {
    std::int32_t NNOD;  ///< nodes
    std::int32_t NNEL;  ///< elements
    std::int32_t NEQ;   ///< equations
    Unused<4> unused;
    double XMIN, YMIN, XLEN, YLEN;
};

/// Block `A1`: the control values of the run.
struct ControlBlock {
    std::int32_t IMODL;   ///< 1, 2 homogeneous ring; 3, 4 end springs; 5, 6 joint elements
    std::int32_t ICURV;   ///< 1 with curved beams (even `IMODL`)
    std::int32_t IJOINT;  ///< 1 with joint elements
    std::int32_t IRIN;    ///< 1 one ring, 2 A-B-A, 3 A-B-C
    std::int32_t ILIN;    ///< joint law: 1 linear, 2 bilinear, 3 nonlinear
    std::int32_t IRAC;    ///< ground springs: 0 all round, 1 in compression only
    Unused<8> unused1;
    std::int32_t LGRP, LOUT;     ///< unit numbers of the ".grp" and ".out" files
    std::array<char, 72> TITLE;  ///< padded with blanks
    Unused<16> unused2;
    std::int32_t NBLOCK;  ///< skyline blocks
    std::int32_t NSTE;    ///< load steps
    std::int32_t ITER;    ///< not 0 with joint iteration
    std::int32_t IOUT;    ///< steps between result tables, 0 for none
    std::int32_t IBACK, IPAT;
};

/// Block `A2`: the curves, and the curve that each element lies on.
struct CurvesBlock {
    Table<double, kMaxCurves, 3> CUR;              ///< radius, centre x, centre y
    std::array<std::int32_t, kMaxElements> ICIRE;  ///< 1 … 1001: an arc on curve `ICIRE` / 10
};

/// Block `A4`: the nodes that carry a linking bolt.
struct BoltsBlock {
    std::int32_t JOBE;
    std::array<std::int32_t, kMaxBolts> JOBL;
};

/// Block `A6`: the nodes at a segment joint.
struct JointsBlock {
    std::int32_t JODE;
    std::array<std::int32_t, kMaxJoints> JODL;
};

/// Block `B`: the results, the specified springs and the distributed forces.
struct ResultsBlock {
    Table<PackedDouble, kMaxNodes, 3> U;  ///< Ux, Uy, Urot
    /// Ni, Qi, Mi, Nj, Qj, Mj: what the nodes exert on the element, along it, to its left and
    /// anticlockwise, for the full ring width. In a ring numbered anticlockwise Ni > 0 is
    /// compression and Mi > 0 stretches the inner face. Joints and bolts have the first three only.
    Table<PackedDouble, kMaxElements, 6> FE;
    /// Ground reaction per length of lining, normal and tangential; positive where the lining
    /// pushes outward and anticlockwise.
    Table<PackedDouble, kMaxNodes, 2> REF;
    Table<PackedDouble, kMaxSprings, 6> SPREF;  ///< forces of the specified springs
    Table<std::int32_t, kMaxNodes, 3> IEQ;      ///< equation numbers, 0 where restrained
    std::int32_t NSPR;                          ///< specified springs
    std::array<std::int32_t, kMaxSprings> SPN1, SPN2;
    Table<PackedDouble, kMaxSprings, 6> SPK;  ///< Kn1, Ks1, Kt1, Kn2, Ks2, Kt2
    Unused<28> unused;
    std::int32_t NDF;  ///< distributed forces
    std::array<std::int32_t, kMaxDistributedForces> DFN1, DFN2;
    Table<PackedDouble, kMaxDistributedForces, 6> DFV;  ///< Fn1, Fs1, Ft1, Fn2, Fs2, Ft2
};

/// Block `C`: the mesh, its supports and its loads.
struct MeshBlock {
    Table<PackedDouble, kMaxNodes, 2> XY;
    std::array<std::int32_t, kMaxElements> NODI, NODJ;  ///< first and second node
    std::array<std::int32_t, kMaxElements> IMAT;        ///< material number
    Unused<16> unused;
    Table<PackedDouble, kMaxNodes, 3> DU;         ///< displacements of the last solve
    std::array<PackedDouble, kMaxElements> EMOM;  ///< Mi of the last increment; end springs follow their joint's moment
    std::array<PackedDouble, kMaxEquations> RLOAD;  ///< the whole load, by equation
    Table<PackedDouble, kMaxNodes, 3> FN;           ///< concentrated loads Fx, Fy, M
    Table<std::int32_t, kMaxNodes, 3> IBC;          ///< 0 restrained, 1 free, otherwise prescribed
    Table<PackedDouble, kMaxNodes, 3> UP;           ///< prescribed displacements
    std::int32_t NBUF;                              ///< terms in a skyline block
};

/// Block `C2`: what each element is.
struct ElementsBlock {
    std::array<ElementGroup, kMaxElements> ITY;
    std::array<ElementKind, kMaxElements> IMD;
};

/// Block `D1`: the ground's pressures and springs.
struct GroundBlock {
    Table<double, 3, 4> PLOAD;  ///< rows: Pew1-4; Qew1-4; GKN+, GKT+, GKN-, GKT-
    double Pg;                  ///< weight of the lining, kN/m²
};

/// Block `PREC`: the merge tolerance, constants and material values.
struct PropertiesBlock {
    double DTOL;        ///< nodes nearer than this merge; only the caller sets it, and 0 closes no ring
    double ALF0, DALF;  ///< degrees
    double PI, PI4, DEGRAD;
    Unused<8> unused1;
    std::array<double, kMaxMaterials> EM, EI, EA;  ///< E, I and A of each material
    Unused<480> unused2;
    Table<double, kMaxJointRows, 4> JM;  ///< the joint rows of the data file
    Unused<32> unused3;
    double Knq, Ksq;  ///< bolt stiffness along and across the ring
    double Ata, Zata;
    double THICK;  ///< ring width
};

BEAM_EXPORT extern CountsBlock countsBlock asm("A");
BEAM_EXPORT extern ControlBlock controlBlock asm("A1");
BEAM_EXPORT extern CurvesBlock curvesBlock asm("A2");
BEAM_EXPORT extern BoltsBlock boltsBlock asm("A4");
BEAM_EXPORT extern JointsBlock jointsBlock asm("A6");
BEAM_EXPORT extern ResultsBlock resultsBlock asm("B");
BEAM_EXPORT extern MeshBlock meshBlock asm("C");
BEAM_EXPORT extern ElementsBlock elementsBlock asm("C2");
BEAM_EXPORT extern GroundBlock groundBlock asm("D1");
BEAM_EXPORT extern PropertiesBlock propertiesBlock asm("PREC");

}  // namespace beam

/*
 * Defines the shared blocks and copies a model, its mesh and its results into them, changing
 * layout and numbering on the way. The solver keeps one record per node or element and counts from
 * 0, while the blocks keep tables by column and number nodes and equations from 1; SetRow and
 * NumberOf make the change. ResetBlocks has to come first, since the publishing functions write
 * just the rows in use and leave the others as they find them. PublishGeometry then serves a mesh
 * alone, or runs as one step of PublishAnalysis, which adds controls, properties and results.
 */
#include "solver/shared_blocks.h"

#include <algorithm>
#include <cstring>

namespace beam {

CountsBlock countsBlock;
ControlBlock controlBlock;
CurvesBlock curvesBlock;
BoltsBlock boltsBlock;
JointsBlock jointsBlock;
// alignas can raise a type's alignment but not lower it, so these two blocks start on a double's
// boundary even if their types ask for less.
alignas(double) ResultsBlock resultsBlock;
alignas(double) MeshBlock meshBlock;
ElementsBlock elementsBlock;
GroundBlock groundBlock;
PropertiesBlock propertiesBlock;

namespace {

constexpr int kTablesUnit = 11, kPlotUnit = 13;

template <class Block>
void Clear(Block& block) {
    // Zeroing raw bytes suits trivial types, so a block that gains a constructor or a default
    // member value stops the build here.
    static_assert(std::is_trivial_v<Block>);
    std::memset(&block, 0, sizeof block);
}

/// Fills one row of a table, from the column `firstColumn` on.
void SetRow(auto& table, std::size_t row, const auto& values, std::size_t firstColumn = 0) {
    // The column is the first index and the row the second: a Vec3 for row 4 goes to table[0][4],
    // table[1][4] and table[2][4]. The caller must see that the row and the columns exist.
    for (std::size_t i = 0; i < values.size(); ++i) table[firstColumn + i][row] = values[i];
}

// Puts both ends of an element side by side in one row, the second end starting at column
// `kFreedoms`.
void SetRow(auto& table, std::size_t row, const AtEnds<Vec3>& values) {
    SetRow(table, row, values[0], 0);
    SetRow(table, row, values[1], kFreedoms);
}

void SetRow(auto& table, std::size_t row, Vec2 value) { SetRow(table, row, std::array{value.x, value.y}); }

int CountOf(const auto& items) { return static_cast<int>(items.size()); }

// An index of -1 becomes 0, which is not the number of any item.
int NumberOf(int index) { return index + 1; }

// Rows from `count` on keep their old contents, so a reader must stop at the count.
void PublishEdgeRecords(const std::vector<EdgeRecord>& records, int& count, auto& first, auto& second, auto& values) {
    count = CountOf(records);
    for (int i = 0; i < count; ++i) {
        first[i] = NumberOf(records[i].nodes[0]);
        second[i] = NumberOf(records[i].nodes[1]);
        SetRow(values, i, records[i].values);
    }
}

void PublishControl(const Model& model) {
    const Control& control = model.control;
    controlBlock.IMODL = control.model;
    controlBlock.ICURV = control.HasCurvedBeams();
    controlBlock.IJOINT = control.HasJointElements();
    controlBlock.IRIN = control.arrangement;
    controlBlock.ILIN = control.jointBehaviour;
    controlBlock.IRAC = control.partialSprings;
    controlBlock.NSTE = control.steps;
    controlBlock.ITER = control.iterateJoints;
    controlBlock.IOUT = control.tableInterval;
    // Copies no more than TITLE holds and adds no terminator: a longer title is cut, and a shorter
    // one leaves the tail as it was.
    model.title.copy(controlBlock.TITLE.data(), controlBlock.TITLE.size());
}

/// Materials and joint rows that the data file does not give keep their values.
void PublishProperties(const Model& model) {
    for (std::size_t m = 0; m < model.materials.size(); ++m) {
        propertiesBlock.EM[m] = model.materials[m].modulus;
        propertiesBlock.EI[m] = model.materials[m].inertia;
        propertiesBlock.EA[m] = model.materials[m].area;
    }
    for (int row = 0; row < model.jointRows; ++row) SetRow(propertiesBlock.JM, row, model.joints[row]);
    propertiesBlock.DALF = model.staggerAngle;
    propertiesBlock.Knq = model.ring.boltAlong;
    propertiesBlock.Ksq = model.ring.boltAcross;
    propertiesBlock.Ata = model.ring.bendingFactor;
    propertiesBlock.Zata = model.ring.momentIncrease;
    propertiesBlock.THICK = model.ring.width;
    // The second argument is the last index of PLOAD, so the three loads differ in that index and
    // their components in the first.
    SetRow(groundBlock.PLOAD, 0, model.ground.vertical);
    SetRow(groundBlock.PLOAD, 1, model.ground.horizontal);
    SetRow(groundBlock.PLOAD, 2, model.ground.springs);
    groundBlock.Pg = model.ground.liningWeight;
}

// Results are looked up by the mesh's node index, so they must come from this same structure.
void PublishNodes(const Structure& structure, const Results& results) {
    const Mesh& mesh = structure.GetModel().mesh;
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
        SetRow(meshBlock.FN, n, mesh.nodes[n].load);
        SetRow(meshBlock.IBC, n, mesh.nodes[n].boundaryCode);
        SetRow(meshBlock.UP, n, mesh.nodes[n].prescribed);
        SetRow(meshBlock.DU, n, results.lastIncrement[n]);
        SetRow(resultsBlock.U, n, results.displacements[n]);
        SetRow(resultsBlock.REF, n, results.reactions[n]);
        for (int d = 0; d < kFreedoms; ++d) resultsBlock.IEQ[d][n] = NumberOf(structure.Equations()[n][d]);
    }
    const Box box = BoundingBox(mesh);
    countsBlock.XMIN = box.corner.x;
    countsBlock.YMIN = box.corner.y;
    countsBlock.XLEN = box.size.x;
    countsBlock.YLEN = box.size.y;
}

}  // namespace

// The ground and properties blocks are not cleared here: their values outlast a reset until they
// are published again.
void ResetBlocks(int backAnalysis, int pressurePattern) {
    Clear(countsBlock);
    Clear(controlBlock);
    Clear(curvesBlock);
    Clear(boltsBlock);
    Clear(jointsBlock);
    Clear(resultsBlock);
    Clear(meshBlock);
    // These fills must come after the clearing, which would otherwise wipe the boundary codes and
    // NBUF.
    for (auto& column : meshBlock.IBC) column.fill(Node::kFree);
    meshBlock.NBUF = kSkylineBlockTerms;
    elementsBlock.ITY.fill(ElementGroup::kMiddleRing);
    elementsBlock.IMD.fill(ElementKind::kBeam);
    controlBlock.LOUT = kTablesUnit;
    controlBlock.LGRP = kPlotUnit;
    controlBlock.IBACK = backAnalysis;
    controlBlock.IPAT = pressurePattern;
}

void PublishGeometry(const Mesh& mesh, double keyAngle) {
    countsBlock.NNOD = CountOf(mesh.nodes);
    countsBlock.NNEL = CountOf(mesh.elements);
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) SetRow(meshBlock.XY, n, mesh.nodes[n].position);
    for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
        meshBlock.NODI[e] = NumberOf(mesh.elements[e].nodes[0]);
        meshBlock.NODJ[e] = NumberOf(mesh.elements[e].nodes[1]);
        // The material is copied as it stands, without the shift by one that the node indices get.
        meshBlock.IMAT[e] = mesh.elements[e].material;
        curvesBlock.ICIRE[e] = mesh.elements[e].curveCode;
    }
    for (std::size_t c = 0; c < mesh.curves.size(); ++c) {
        const Curve& curve = mesh.curves[c];
        SetRow(curvesBlock.CUR, c, std::array{curve.radius, curve.centre.x, curve.centre.y});
    }
    std::ranges::transform(mesh.jointNodes, jointsBlock.JODL.begin(), NumberOf);
    std::ranges::transform(mesh.boltNodes, boltsBlock.JOBL.begin(), NumberOf);
    propertiesBlock.ALF0 = keyAngle;
    propertiesBlock.PI = kPi;
    propertiesBlock.PI4 = kPi / 4;
    propertiesBlock.DEGRAD = kRadiansPerDegree;
}

// Expects one entry in the results for each node, element and spring of the model, in the model's
// order. PublishGeometry fills the joint and bolt lists, and their counts are added here.
void PublishAnalysis(const Structure& structure, const Results& results) {
    const Model& model = structure.GetModel();
    PublishControl(model);
    PublishProperties(model);
    PublishGeometry(model.mesh, model.keyAngle);
    PublishNodes(structure, results);
    jointsBlock.JODE = CountOf(model.mesh.jointNodes);
    boltsBlock.JOBE = CountOf(model.mesh.boltNodes);
    countsBlock.NEQ = structure.EquationCount();
    controlBlock.NBLOCK = structure.BlockCount();
    std::ranges::copy(results.loadVector, meshBlock.RLOAD.begin());

    for (std::size_t e = 0; e < model.mesh.elements.size(); ++e) {
        elementsBlock.ITY[e] = model.mesh.elements[e].group;
        elementsBlock.IMD[e] = model.mesh.elements[e].kind;
        meshBlock.EMOM[e] = results.selectingMoments[e];
        SetRow(resultsBlock.FE, e, results.endForces[e]);
    }
    ResultsBlock& b = resultsBlock;
    PublishEdgeRecords(model.springs, b.NSPR, b.SPN1, b.SPN2, b.SPK);
    PublishEdgeRecords(model.distributedForces, b.NDF, b.DFN1, b.DFN2, b.DFV);
    for (std::size_t s = 0; s < model.springs.size(); ++s) SetRow(b.SPREF, s, results.springForces[s]);
}

}  // namespace beam

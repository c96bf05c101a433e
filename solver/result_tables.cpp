/*
 * Prints step results to two files side by side, and the model itself as a listing.
 * `WriteStepTables` picks the steps and then writes the node, spring and element tables in that
 * order; `out` gets titles and column heads, `plot` bare numbers under the step number. Rows are
 * matched by index alone, so the arrays in `Results` must run parallel to the mesh nodes, the
 * springs and the elements.
 */
#include "solver/result_tables.h"

#include "solver/mesh_listing.h"

namespace beam {
namespace {

/// A row of the node table or of the spring table, in both files.
void WriteRow(OutputFile& out, OutputFile& plot, std::size_t index, std::initializer_list<double> values) {
    out.Blanks(6).Integer(5, index + 1).FixedAll(12, 4, values).EndRecord();
    plot.Integer(5, index + 1).Blanks(1).FixedAll(16, 6, values).EndRecord();
}

void WriteNodeTable(OutputFile& out, OutputFile& plot, const Results& results) {
    out.Record("       NODE          Ux          Uy         Urot          Ref");
    for (std::size_t n = 0; n < results.displacements.size(); ++n) {
        const Vec3& u = results.displacements[n];
        WriteRow(out, plot, n, {u[0], u[1], u[2], results.reactions[n].x, results.reactions[n].y});
    }
}

/// The displacements are those of the spring's first node.
void WriteSpringTable(OutputFile& out, OutputFile& plot, const Model& model, const Results& results) {
    out.Record("       SPRING          Ux          Uy         Urot          Ref1          Ref2");
    for (std::size_t s = 0; s < model.springs.size(); ++s) {
        const Vec3& u = results.displacements[model.springs[s].nodes[0]];
        const auto& [first, second] = results.springForces[s];
        // Nine numbers make a row: three displacements, then three forces for each end, so Ref1
        // and Ref2 each head three columns.
        WriteRow(out, plot, s, {u[0], u[1], u[2], first[0], first[1], first[2], second[0], second[1], second[2]});
    }
}

void WriteElementTable(OutputFile& out, OutputFile& plot, const Mesh& mesh, const Results& results) {
    out.Blanks(5).EndRecord().EndRecord().EndRecord().Record(" STRAIGHT/CURVED BEAM ELEM. ").EndRecord();
    out.Record("   ELE ITY IMD  NOD          Ni          Qi          Mi  NOD          Nj          Qj          Mj");
    for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
        const Element& element = mesh.elements[e];
        for (OutputFile* file : {&out, &plot}) {
            file->Blanks(1).Integer(5, e + 1);
            file->Integer(4, static_cast<int>(element.group)).Integer(4, static_cast<int>(element.kind));
        }
        for (const int end : {0, 1}) {
            // Node numbers appear only in `out` and only for beams; `plot` has the six forces
            // straight after the element's number, group and kind.
            element.IsBeam() ? out.Integer(5, element.nodes[end] + 1) : out.Blanks(4);
            out.FixedAll(12, 4, results.endForces[e][end]);
            plot.FixedAll(12, 4, results.endForces[e][end]);
        }
        out.EndRecord();
        plot.EndRecord();
    }
}

}  // namespace

void WriteStepTables(OutputFile& out, OutputFile& plot, const Model& model, int step, const Results& results) {
    // An interval of 0 turns the tables off, and returning here also keeps it out of the remainder
    // below, where it would divide by zero.
    if (model.control.tableInterval == 0) return;
    // The title comes before the interval test, so step 1 writes it even when it has no table.
    // With an interval of 5, tables follow at steps 5, 10, 15 and so on.
    if (step == 1) out.Record(model.title).EndRecord();
    if (step % model.control.tableInterval != 0) return;
    out.Text(" NSTEP=").Integer(4, step).EndRecord();
    plot.Integer(4, step).EndRecord();
    WriteNodeTable(out, plot, results);
    WriteSpringTable(out, plot, model, results);
    WriteElementTable(out, plot, model.mesh, results);
}

void WriteModelListing(OutputFile& out, const Model& model) {
    const Control& control = model.control;
    const Mesh& mesh = model.mesh;
    constexpr int kPlainAnalysis = 0;  // IBACK: a back analysis writes no listing
    // The last value is the number of steps that get tables: 23 steps at an interval of 5 give 4.
    // `tableInterval` must not be 0 here, as it is the divisor.
    for (const int value : {control.model, control.arrangement, control.symmetry, control.jointBehaviour,
                            control.partialSprings, kPlainAnalysis, control.steps / control.tableInterval}) {
        out.Integer(4, value);
    }
    out.EndRecord().Integer(4, std::ssize(mesh.elements)).EndRecord();
    out.Groups(mesh.elements.size(), 3, [&](int e) {
        const Element& element = mesh.elements[e];
        out.Blanks(4).Integer(5, e + 1).Blanks(2).Integer(5, element.nodes[0] + 1).Integer(5, element.nodes[1] + 1);
        out.Blanks(2).Integer(3, static_cast<int>(element.group)).Integer(3, static_cast<int>(element.kind));
    });
    out.Integer(4, std::ssize(mesh.nodes)).EndRecord();
    out.Groups(mesh.nodes.size(), 2, [&](int n) {
        out.Blanks(2).Integer(5, n + 1).Fixed(12, 4, mesh.nodes[n].position.x).Fixed(12, 4, mesh.nodes[n].position.y);
    });
    // The second number is the count per ring: 12 nodes in a model of 3 rings give 12 and 4. An
    // empty list adds no blank record, unlike the joint nodes in `WriteMeshListing`.
    for (const std::vector<int>* nodes : {&mesh.jointNodes, &mesh.boltNodes}) {
        out.Integer(4, std::ssize(*nodes)).Integer(4, std::ssize(*nodes) / control.RingCount()).EndRecord();
        WriteNodeList(out, *nodes);
    }
    out.Integer(4, std::ssize(mesh.curves)).EndRecord();
    out.Groups(mesh.curves.size(), 2, [&](int c) {
        const Curve& curve = mesh.curves[c];
        out.Integer(4, c + 1).Blanks(2).FixedAll(12, 4, std::array{curve.radius, curve.centre.x, curve.centre.y});
    });
    WriteCurveCodes(out, mesh);
    out.FixedAll(12, 4, model.ground.vertical).EndRecord();
    out.FixedAll(12, 4, model.ground.horizontal).EndRecord();
    // The lining weight shares the record of the springs, which therefore has five numbers.
    out.FixedAll(12, 4, model.ground.springs).Fixed(12, 4, model.ground.liningWeight).EndRecord();
}

void WriteDisplacementDump(OutputFile& out, const NodeField& increment) {
    for (std::size_t n = 0; n < increment.size(); ++n) {
        // The third component, the rotation, is left out of the dump.
        out.Integer(5, n + 1).Text("ccU=").Fixed(12, 4, increment[n][0]);
        out.Text("ccV=").Fixed(12, 4, increment[n][1]).EndRecord();
    }
}

}  // namespace beam

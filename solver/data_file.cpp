/*
 * Reads the sections of a data file into a `Model`, record by record and in the order in which
 * they stand in the file. A `Layout` ties column ranges to variables, `RecordReader` fills those
 * variables, and a callback then copies them into the model. `ReadProperties` fills the title,
 * control values, materials, joint rows, ring values and angles. `ReadSupportsAndLoads` needs the
 * mesh in place before it, since it checks node numbers against `model.mesh` and ties edge records
 * to elements.
 */
#include "solver/data_file.h"

#include <numeric>
#include <span>

#include "solver/error.h"

namespace beam {
namespace {

/// Four reals from column 6 on.
void AppendRow(Layout& layout, int width, int decimals, const RowNames& names, Row& row) {
    AppendReals(layout, 6, width, decimals,
                {{names[0], &row[0]}, {names[1], &row[1]}, {names[2], &row[2]}, {names[3], &row[3]}});
}

/// Reads records up to the one flagged as the last, and calls `store` after each.
void ReadSection(RecordReader& reader, const Layout& layout, auto store) {
    // The flag is tested only after a read, so a section has at least one record, and the flagged
    // record is itself data that goes to `store`.
    for (char flag = 0; flag != RecordReader::kLast;) {
        flag = reader.Read(layout);
        store();
    }
}

Control ReadControl(RecordReader& reader) {
    Control control;
    reader.Read({{"IMODL", 6, 11, &control.model},
                 {"IRIN", 12, 17, &control.arrangement},
                 {"KSYM", 18, 23, &control.symmetry},
                 {"IAUTO", 24, 29, &control.generateMesh},
                 {"NSTE", 30, 35, &control.steps},
                 {"IRAC", 36, 41, &control.partialSprings},
                 {"ILIN", 42, 47, &control.jointBehaviour},
                 {"ITER", 48, 53, &control.iterateJoints},
                 {"IOUT", 54, 59, &control.tableInterval}});
    // The model and the ring arrangement are checked first because they decide which other fields
    // matter: KSYM counts only with more than one ring, ILIN only with joint elements.
    reader.RequireRange(control.model, "IMODL", 1, 6);
    reader.RequireRange(control.arrangement, "IRIN", 1, 3);
    if (control.RingCount() > 1) reader.RequireRange(control.symmetry, "KSYM", 0, 2);
    reader.RequireRange(control.generateMesh, "IAUTO", 0, 1);
    reader.RequireRange(control.steps, "NSTE", 1, kMaxSteps);
    reader.RequireRange(control.partialSprings, "IRAC", 0, 1);
    if (control.HasJointElements()) reader.RequireRange(control.jointBehaviour, "ILIN", 1, 3);
    reader.RequireNotNegative(control.tableInterval, "IOUT");
    return control;
}

void ReadMaterials(RecordReader& reader, std::vector<Material>& materials) {
    int number = 0;
    Material material;
    Layout layout{{"MM", 2, 5, &number}};
    AppendReals(layout, 6, 14, 4, {{"E", &material.modulus}, {"I", &material.inertia}, {"A", &material.area}});
    // One `material` serves as the buffer for the whole section, so it is copied after each read.
    // Its index in `materials` follows the order of the records, not MM.
    ReadSection(reader, layout, [&] {
        materials.push_back(material);
        CheckLimit(materials.size(), kMaxMaterials, "管片材料");
    });
}

// Does without `ReadSection` because the field names and the target row change with each record.
// `jointRows` is both the index of the row being read and, once the loop ends, the count of rows;
// it is expected to be 0 on entry.
void ReadJointRows(RecordReader& reader, Model& model) {
    for (char flag = 0; flag != RecordReader::kLast; ++model.jointRows) {
        // Must come before the row is used as an index: with four rows already read, the next
        // would lie beyond `kMaxJointRows`.
        CheckLimit(model.jointRows + 1, kMaxJointRows, "接头参数行");
        int number = 0;
        Layout layout{{"MM", 2, 5, &number}};
        AppendRow(layout, 14, 4, kJointValueNames[model.jointRows], model.joints[model.jointRows]);
        flag = reader.Read(layout);
    }
}

void ReadRingProperties(RecordReader& reader, const Control& control, RingProperties& ring) {
    int number = 0;
    Layout layout{{"MM", 2, 5, &number}};
    AppendReals(layout, 6, 12, 3,
                {{"Knq", &ring.boltAlong},
                 {"Ksq", &ring.boltAcross},
                 {"Ata", &ring.bendingFactor},
                 {"Zata", &ring.momentIncrease},
                 {"THICK", &ring.width}});
    // Nothing is stored per record: a later record overwrites the same fields, and the checks
    // below see what is left after the last one.
    ReadSection(reader, layout, [] {});
    if (control.RingCount() > 1) {
        reader.RequireNotNegative(ring.boltAlong, "Knq");
        reader.RequireNotNegative(ring.boltAcross, "Ksq");
    }
    if (control.IsHomogeneous()) reader.RequirePositive(ring.bendingFactor, "Ata");
    reader.RequirePositive(ring.width, "THICK");
}

void ReadAngles(RecordReader& reader, Model& model) {
    double key = 0, stagger = 0;
    const char flag = reader.Read({{"ALF0", 21, 34, &key, 4}, {"DALF", 35, 48, &stagger, 4}});
    // The section is a single record. Without the flag more of its records could follow, and the
    // next reader would take them for its own.
    reader.Require(flag == RecordReader::kLast, "COOR", "的第 1 列必须是 E");
    model.keyAngle = UnpackDegrees(key);
    model.staggerAngle = UnpackDegrees(stagger);
}

/// Reads a section whose records start with the node numbers N1 and N2 and go on with `values`.
/// `store` gets the two node indexes of every record whose N1 is not 0.
void ReadNodeSection(RecordReader& reader, const Mesh& mesh, const Layout& values, auto store) {
    int first = 0, last = 0;
    Layout layout{{"N1", 6, 10, &first}, {"N2", 11, 15, &last}};
    layout.insert(layout.end(), values.begin(), values.end());
    const auto indexOf = [&](int number, std::string_view field) {
        const bool exists = number >= 1 && number <= std::ssize(mesh.nodes);
        if (!exists) reader.RejectField(field, "所指的节点 " + ToText(number) + " 不存在");
        return number - 1;
    };
    ReadSection(reader, layout, [&] {
        // A record with N1 = 0 names no node, which lets a section without data consist of one
        // flagged record.
        if (first == 0) return;
        const int from = indexOf(first, "N1");
        // N2 = 0 stands for N1 alone: N1 = 7, N2 = 0 gives `store(6, 6)`.
        store(from, last == 0 ? from : indexOf(last, "N2"));
    });
}

/// The same where N1 and N2 are a range: `assign` gets each of its nodes.
void ReadRangeSection(RecordReader& reader, Mesh& mesh, const Layout& values, auto assign) {
    ReadNodeSection(reader, mesh, values, [&](int first, int last) {
        // Checked here and not in `ReadNodeSection`, because edge records use N1 and N2 as a pair
        // in either order.
        reader.Require(last >= first, "N2", "不能小于 N1");
        for (int n = first; n <= last; ++n) assign(mesh.nodes[n]);
    });
}

void ReadBoundaryConditions(RecordReader& reader, Mesh& mesh) {
    std::array<int, kFreedoms> code{};
    Vec3 value;
    Layout layout{{"Ix", 16, 20, &code[0]}, {"Iy", 21, 25, &code[1]}, {"Irot", 26, 30, &code[2]}};
    AppendReals(layout, 31, 10, 0, {{"X-dis", &value[0]}, {"Y-dis", &value[1]}, {"Rot-dis", &value[2]}});
    // Codes and values are replaced together. Where ranges overlap, the later record wins, and
    // nodes that no record names keep what they had.
    ReadRangeSection(reader, mesh, layout, [&](Node& node) {
        node.boundaryCode = code;
        node.prescribed = value;
    });
}

void ReadGround(RecordReader& reader, Ground& ground) {
    Layout vertical, horizontal, springs;
    AppendRow(vertical, 14, 4, {"Pew1", "Pew2", "Pew3", "Pew4"}, ground.vertical);
    AppendRow(horizontal, 14, 4, {"Qew1", "Qew2", "Qew3", "Qew4"}, ground.horizontal);
    AppendRow(springs, 12, 3, kGroundSpringNames, ground.springs);
    // Four fields of 12 columns from column 6 end at column 53, so the weight starts at 54. A
    // change of the width above has to move it too.
    springs.push_back({"Pg", 54, 65, &ground.liningWeight, 3});
    // Exactly three records in this order; their flags are not looked at.
    for (const Layout* layout : {&vertical, &horizontal, &springs}) reader.Read(*layout);
}

void ReadConcentratedLoads(RecordReader& reader, Mesh& mesh) {
    Vec3 load;
    Layout layout;
    AppendReals(layout, 16, 14, 4, {{"Fx", &load[0]}, {"Fy", &load[1]}, {"M", &load[2]}});
    // Assigned, not added: a node loaded with 100 and then with 50 carries 50.
    ReadRangeSection(reader, mesh, layout, [&](Node& node) { node.load = load; });
}

/// For each node the place that it stands for: a joint's twin counts as the joint node.
std::vector<int> PlaceOfEachNode(const Mesh& mesh) {
    std::vector<int> place(mesh.nodes.size());
    std::iota(place.begin(), place.end(), 0);
    for (const Element& element : mesh.elements) {
        if (element.kind == ElementKind::kJoint) place[element.nodes[1]] = element.nodes[0];
    }
    return place;
}

// Finds the element between the record's two nodes. Places are compared instead of nodes, so that
// a record giving the joint node also finds a beam that ends at its twin.
void AttachToBeam(const RecordReader& reader, const Mesh& mesh, std::span<const int> place, EdgeRecord& record) {
    const int from = place[record.nodes[0]], to = place[record.nodes[1]];
    // Both nodes stand for one place, as when N2 is 0, so there is no element to look for and
    // `beam` stays as it was.
    if (from == to) return;
    for (int e = 0; e < std::ssize(mesh.elements); ++e) {
        const int first = place[mesh.elements[e].nodes[0]], second = place[mesh.elements[e].nodes[1]];
        if ((first == from && second == to) || (first == to && second == from)) {
            record.beam = e;
            // True when the element runs against the record: for an element from place 4 to 5 and
            // a record from 5 to 4, `first` is 4 and `from` is 5. The record's first three values
            // then belong to the element's second node.
            record.reversed = first != from;
            return;
        }
    }
    reader.RejectField(
        "N1、N2", "所指的节点 " + ToText(record.nodes[0] + 1) + " 与 " + ToText(record.nodes[1] + 1) + " 之间没有单元");
}

/// What tells the two sections of edge records apart.
struct EdgeSection {
    std::array<std::string_view, 6> names;
    std::string_view subject;
    int limit;
    bool allowsNegative;
};

// A force may have either sign, a spring stiffness may not.
constexpr EdgeSection kForces{{"Fn1", "Fs1", "Ft1", "Fn2", "Fs2", "Ft2"}, "分布力", kMaxDistributedForces, true};
constexpr EdgeSection kSprings{{"Kn1", "Ks1", "Kt1", "Kn2", "Ks2", "Kt2"}, "指定弹簧", kMaxSprings, false};

std::vector<EdgeRecord> ReadEdgeRecords(RecordReader& reader, const Mesh& mesh, const EdgeSection& section) {
    std::array<Vec3, 2> values;
    // Maps field 0 to 5 to an end and a direction: field 4 is `values[1][1]`, the second value at
    // the second node.
    const auto value = [&](int i) -> double& { return values[i / kFreedoms][i % kFreedoms]; };
    Layout layout;
    // Six fields of 14 columns: the first takes columns 16 to 29, the last 86 to 99.
    for (int i = 0; i < 6; ++i) AppendReals(layout, 16 + 14 * i, 14, 4, {{section.names[i], &value(i)}});

    const std::vector<int> place = PlaceOfEachNode(mesh);
    std::vector<EdgeRecord> records;
    ReadNodeSection(reader, mesh, layout, [&](int first, int second) {
        for (int i = 0; i < 6 && !section.allowsNegative; ++i) reader.RequireNotNegative(value(i), section.names[i]);
        // `values` is overwritten by the next record, so the record keeps its own copy.
        records.push_back({{first, second}, values});
        CheckLimit(records.size(), section.limit, section.subject);
        AttachToBeam(reader, mesh, place, records.back());
    });
    return records;
}

}  // namespace

void ReadProperties(RecordReader& reader, Model& model) {
    model.title = reader.ReadTitle();
    model.control = ReadControl(reader);
    ReadMaterials(reader, model.materials);
    ReadJointRows(reader, model);
    // Comes after `ReadControl`, whose ring count and model decide which ring values are checked.
    ReadRingProperties(reader, model.control, model.ring);
    ReadAngles(reader, model);
}

void ReadSupportsAndLoads(RecordReader& reader, Model& model) {
    reader.Echo().EndRecord().Record(" BOUNDARY CONDITION");
    ReadBoundaryConditions(reader, model.mesh);
    reader.Echo().EndRecord().Record(" LOADING DATA");
    ReadGround(reader, model.ground);
    ReadConcentratedLoads(reader, model.mesh);
    model.distributedForces = ReadEdgeRecords(reader, model.mesh, kForces);
    reader.Echo().Record(",").Record(" SPRING DATA");
    model.springs = ReadEdgeRecords(reader, model.mesh, kSprings);
}

}  // namespace beam

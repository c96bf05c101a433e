/*
 * Writes a mesh as fixed-column text and reads such text back into a `Mesh`. Writer and reader go
 * through the same groups in the same order, so a change to one needs its match in the other. Node
 * numbers are raised by 1 on the way out and lowered by 1 on the way in, while material numbers
 * and curve codes pass unchanged. The curve codes come last without a count, as there is one for
 * each element.
 */
#include "solver/mesh_listing.h"

#include <limits>

#include "solver/error.h"

namespace beam {
namespace {

/// Reads a count, then that many items.
template <class Item>
std::vector<Item> ReadList(ListReader& in, std::string_view countName, int fewest, int most, auto readItem) {
    in.StartGroup();
    std::vector<Item> items(in.Integer(countName, fewest, most));
    in.StartGroup();
    for (Item& item : items) item = readItem();
    return items;
}

// Elements stand before the nodes in the listing, so while they were read their node numbers could
// be held only against `kMaxNodes`. This holds them against the real count: with 10 nodes, index
// 10 is refused and the message calls it 11.
void CheckElementNodes(const Mesh& mesh) {
    for (int e = 0; e < std::ssize(mesh.elements); ++e) {
        for (const int node : mesh.elements[e].nodes) {
            if (node >= std::ssize(mesh.nodes)) Fail("单元 ", e + 1, " 的节点 ", node + 1, " 不存在");
        }
    }
}

}  // namespace

void WriteMeshListing(OutputFile& out, const Mesh& mesh, bool labelled) {
    const auto writeCount = [&](std::string_view label, const auto& items) {
        out.Text(labelled ? label : "").Integer(4, std::ssize(items)).EndRecord();
    };
    writeCount(" NNEL=", mesh.elements);
    out.Groups(mesh.elements.size(), 4, [&](int e) {
        const Element& element = mesh.elements[e];
        out.Blanks(4).Integer(3, e + 1).Blanks(2);
        out.Integer(4, element.nodes[0] + 1).Integer(4, element.nodes[1] + 1).Integer(4, element.material);
    });
    writeCount(" NNOD=", mesh.nodes);
    out.Groups(mesh.nodes.size(), 2, [&](int n) {
        out.Blanks(2).Integer(4, n + 1).Fixed(12, 4, mesh.nodes[n].position.x).Fixed(12, 4, mesh.nodes[n].position.y);
    });
    writeCount(" JODE=", mesh.jointNodes);
    WriteNodeList(out, mesh.jointNodes);
    // `Groups` ends no record for an empty list, so this adds a blank line after a joint count of
    // 0.
    if (mesh.jointNodes.empty()) out.EndRecord();
    writeCount(" JOBE=", mesh.boltNodes);
    out.Groups(mesh.boltNodes.size(), 4,
               [&](int b) { out.Blanks(4).Integer(3, b + 1).Blanks(2).Integer(4, mesh.boltNodes[b] + 1); });
    writeCount(" NCR=", mesh.curves);
    for (const Curve& curve : mesh.curves) {
        out.FixedAll(12, 4, std::array{curve.radius, curve.centre.x, curve.centre.y}).EndRecord();
    }
    WriteCurveCodes(out, mesh);
}

void WriteCurveCodes(OutputFile& out, const Mesh& mesh) {
    out.Groups(mesh.elements.size(), 4,
               [&](int e) { out.Blanks(4).Integer(3, e + 1).Blanks(2).Integer(4, mesh.elements[e].curveCode); });
}

void WriteNodeList(OutputFile& out, const std::vector<int>& nodes) {
    out.Groups(nodes.size(), 8, [&](int i) { out.Integer(4, nodes[i] + 1); });
}

Mesh ReadMeshListing(const std::string& path) {
    LineReader lines(path);
    ListReader in(lines);
    Mesh mesh;
    mesh.elements = ReadList<Element>(in, "NNEL", 1, kMaxElements, [&] {
        in.Skip("单元号");
        // Items in braces are evaluated from left to right, so the three numbers are read in file
        // order; as arguments in parentheses they could be read in any order.
        return Element{{in.Integer("NODI", 1, kMaxNodes) - 1, in.Integer("NODJ", 1, kMaxNodes) - 1},
                       in.Integer("IMAT", 0, kMaxMaterials)};
    });
    mesh.nodes = ReadList<Node>(in, "NNOD", 2, kMaxNodes, [&] {
        in.Skip("节点号");
        return Node{{in.Real("X"), in.Real("Y")}};
    });
    CheckElementNodes(mesh);

    // The upper limit is the real node count, so this may be called only once `mesh.nodes` is
    // filled.
    const auto readNode = [&](std::string_view name) { return in.Integer(name, 1, std::ssize(mesh.nodes)) - 1; };
    mesh.jointNodes = ReadList<int>(in, "JODE", 0, kMaxJoints, [&] { return readNode("JODL"); });
    mesh.boltNodes = ReadList<int>(in, "JOBE", 0, kMaxBolts, [&] {
        in.Skip("螺栓号");
        return readNode("JOBL");
    });
    mesh.curves = ReadList<Curve>(in, "NCR", 0, kMaxCurves, [&] {
        return Curve{in.Real("R"), {in.Real("X_cen"), in.Real("Y_cen")}};
    });
    in.StartGroup();
    for (Element& element : mesh.elements) {
        in.Skip("单元号");
        // Codes outside the arc range, such as 0 and 1002, have a meaning too, so the limits are
        // those of int.
        element.curveCode = in.Integer("ICIRE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    return mesh;
}

}  // namespace beam

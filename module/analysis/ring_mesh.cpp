/*
 * Turns the solver's division of a document's segment arcs into drawing nodes and line elements,
 * and tells whether a drawing still has that mesh. Both tasks divide the arcs anew through the one
 * MeshGenerator and read its counts, positions and end nodes before another solver call can
 * overwrite them. The generator counts from 0 and the drawing from 1, hence the added ones.
 */
#include "module/analysis/ring_mesh.h"

#include <algorithm>
#include <ranges>

#include "module/analysis/solver_calls.h"
#include "module/model/segment_arc.h"
#include "platform/host/document/drawing_document.h"
#include "platform/host/mesh/mesh_objects.h"

namespace {

constexpr double kElementThickness = 3;

const MeshGenerator& DivideArcs(const CKWDoc& doc) {
    MeshGenerator& generator = MeshGenerator::Instance();
    generator.Generate(doc.GetObjects<CKWSegmentArc>());
    return generator;
}

KWPoint PositionOf(const MeshGenerator& mesh, int node) { return {mesh.GetNodeX(node), mesh.GetNodeY(node)}; }

}  // namespace

RingMesh::RingMesh(const CKWDoc& doc) {
    const MeshGenerator& mesh = DivideArcs(doc);

    for (int index = 0; index < mesh.GetNodeCount(); ++index) {
        auto& node = m_nodes.emplace_back(std::make_unique<CKWNode>(index + 1, PositionOf(mesh, index)));
        node->SetName(Format("节点%d", index + 1));
        node->SetColor(kRed);
    }

    for (int index = 0; index < mesh.GetElementCount(); ++index) {
        const int i = mesh.GetElementNodeI(index);
        const int j = mesh.GetElementNodeJ(index);
        auto& element = m_elements.emplace_back(std::make_unique<CKWElement>());
        element->SetEleNum(index + 1);
        element->SetName(Format("线单元%d", index + 1));
        element->SetShape(KWElementShape::kLine);
        element->SetNodes({i + 1, j + 1});
        element->SetPoints({PositionOf(mesh, i), PositionOf(mesh, j)});
        element->SetColor(kRed);
        element->SetThickness(kElementThickness);
    }
}

RingMesh::RingMesh(RingMesh&&) noexcept = default;
RingMesh::~RingMesh() = default;

void RingMesh::AddTo(CKWDoc& doc) && {
    for (auto& node : m_nodes) doc.Add(std::move(node));
    for (auto& element : m_elements) doc.Add(std::move(element));
    m_nodes.clear();
    m_elements.clear();
}

void GenerateRingMesh(CKWDoc& doc) { RingMesh(doc).AddTo(doc); }

bool IsRingMeshCurrent(const CKWDoc& doc) {
    // Even this query has effects: the division overwrites the solver's blocks and marks the
    // results of an earlier analysis as invalid.
    const MeshGenerator& mesh = DivideArcs(doc);
    // A different number of nodes makes the ranges unequal. Only the nodes are compared, by number
    // and position, not the elements.
    return std::ranges::equal(
        doc.GetObjects<CKWNode>(), std::views::iota(0, mesh.GetNodeCount()), [&](const CKWNode* node, int index) {
            return node->GetNodeNum() == index + 1 && Coincide(node->GetPosition(), PositionOf(mesh, index));
        });
}

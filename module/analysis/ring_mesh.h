// The mesh of a document's ring, as nodes and line elements in its drawing.
#pragma once

#include <memory>
#include <vector>

class CKWDoc;
class CKWElement;
class CKWNode;

/// The nodes and line elements into which the solver divides a document's segment arcs, made in full before they
/// take the place of the document's mesh: a division that fails then leaves that mesh as it was.
class RingMesh {
public:
    /// Divides the arcs. Throws an AnalysisError, having changed nothing of the document, when they cannot be meshed.
    explicit RingMesh(const CKWDoc& doc);
    RingMesh(RingMesh&&) noexcept;
    ~RingMesh();

    /// Adds the nodes and elements to the document, which has none.
    void AddTo(CKWDoc& doc) &&;

private:
    std::vector<std::unique_ptr<CKWNode>> m_nodes;
    std::vector<std::unique_ptr<CKWElement>> m_elements;
};

/// Divides the segment arcs and adds the nodes and elements to the document, which has none. Throws an AnalysisError,
/// having added nothing, when the arcs cannot be meshed.
void GenerateRingMesh(CKWDoc& doc);

/// Whether the document has the mesh that its arcs give now. The solver divides the arcs anew for each analysis and
/// takes the loads by node number, so on any other mesh they would land in the wrong places. Throws an AnalysisError
/// with the reason when the arcs cannot be divided, as when a working file cannot be written: that tells nothing of
/// the mesh.
bool IsRingMeshCurrent(const CKWDoc& doc);

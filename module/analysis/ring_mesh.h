// The mesh of a document's ring, as nodes and line elements in its drawing.
#pragma once

class CKWDoc;

/// Divides the segment arcs and adds the nodes and elements to the document, which has none. Throws an AnalysisError,
/// having added nothing, when the arcs cannot be meshed.
void GenerateRingMesh(CKWDoc& doc);

/// Whether the document has the mesh that its arcs give now. The solver divides the arcs anew for each analysis and
/// takes the loads by node number, so on any other mesh they would land in the wrong places. Throws an AnalysisError
/// with the reason when the arcs cannot be divided, as when a working file cannot be written: that tells nothing of
/// the mesh.
bool IsRingMeshCurrent(const CKWDoc& doc);

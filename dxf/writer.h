#pragma once

#include <ostream>
#include <vector>

#include "platform/host/drawing/layers.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/mesh/mesh_objects.h"

namespace dxf {

/// Gathers drawing objects, which must outlive it, and writes them as a text DXF file in GBK, where characters that
/// GBK lacks are escaped.
class CDxfWriter {
public:
    void AddLine(const CKWLine& line) { m_lines.push_back(&line); }
    void AddPolyLine(const CKWPolyLine& polyLine) { m_polyLines.push_back(&polyLine); }
    void AddArc(const CKWArc& arc) { m_arcs.push_back(&arc); }
    void AddCircle(const CKWCircle& circle) { m_circles.push_back(&circle); }
    void AddText(const CKWSimpleText& text) { m_texts.push_back(&text); }
    void AddPoint(const CKWNode& node) { m_points.push_back(&node); }
    /// An element goes out as the closed chain of its points.
    void AddPolygon(const CKWElement& element) { m_polygons.push_back(&element); }
    void AddLayer(const CKWLayer& layer) { m_layers.push_back(&layer); }
    void SetWindowRect(const tagKWWINDOWRECT& limits) { m_limits = limits; }

    /// Writes the whole file, its entities in the order of the operations above.
    void Write(std::ostream& file) const;

private:
    std::vector<const CKWLine*> m_lines;
    std::vector<const CKWPolyLine*> m_polyLines;
    std::vector<const CKWArc*> m_arcs;
    std::vector<const CKWCircle*> m_circles;
    std::vector<const CKWSimpleText*> m_texts;
    std::vector<const CKWNode*> m_points;
    std::vector<const CKWElement*> m_polygons;
    std::vector<const CKWLayer*> m_layers;
    tagKWWINDOWRECT m_limits{0, 0, 0, 0};
};

}  // namespace dxf

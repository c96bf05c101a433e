// The padding of the lines is irregular on purpose: programs that read these files may rely on every blank.
#include "dxf/writer.h"

#include <algorithm>

#include "dxf/code_page.h"
#include "dxf/colors.h"
#include "platform/foundation/angle.h"

namespace dxf {
namespace {

/// Writes the lines of a file, and those that frame its sections.
class CDxfSectionWriter {
public:
    explicit CDxfSectionWriter(std::ostream& file) : m_file(file) {}

    /// One line for each item: a literal as it stands, a number with 16 decimals, a text of the user's in GBK.
    template <class... Items>
    void Lines(const Items&... items) {
        ((m_file << ToLine(items) << '\n'), ...);
    }

    /// Readers take a file without a code page for one of a Western script.
    void BeginHeader() { Lines("  0", "SECTION", "  2", "HEADER", "  9", "$DWGCODEPAGE", "  3", "ANSI_936"); }
    void WritePointStyle() { Lines("  9", "$PDMODE", " 70", "96", "  9", "$PDSIZE", " 40", "2"); }
    void BeginLayerTable() { Lines(" 0", "SECTION", "  2", "TABLES", " 0", "TABLE", "  2", "LAYER", " 70", " 2"); }
    void EndLayerTable() { Lines("  0", "ENDTAB"); }
    void BeginEntities() { Lines("  0", "SECTION", "  2", "ENTITIES"); }
    void EndSection() { Lines("  0", "ENDSEC"); }
    void EndFile() { m_file << "  0\nEOF"; }

private:
    static const char* ToLine(const char* literal) { return literal; }
    static std::string ToLine(double number) { return Format("%.16f", number); }
    static std::string ToLine(CString text) {
        // A line break would turn every later code into a value.
        std::ranges::replace_if(
            text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
        return ToGbkWithEscapes(text);
    }

    std::ostream& m_file;
};

void WriteLimits(CDxfSectionWriter& out, const tagKWWINDOWRECT& limits) {
    out.Lines("  9", "$LIMMIN", " 10", limits.xmin, " 20", limits.ymin);
    out.Lines("  9", "$LIMMAX", " 10", limits.xmax, " 20", limits.ymax);
}

void WriteColor(CDxfSectionWriter& out, COLORREF color) {
    const int number = RgbToAci(color);
    out.Lines(" 62", Format(number == kMagentaNumber ? "%2d" : "%3d", number));
}

void WriteLayer(CDxfSectionWriter& out, const CKWLayer& layer) {
    out.Lines("  0", "LAYER", "2", layer.name, " 70", "  0");
    WriteColor(out, layer.color);
    out.Lines("  6", "CONTINUOUS");
}

/// What every entity starts with, up to its first point.
void WriteHead(CDxfSectionWriter& out, const char* type, const CKWDrwGeneral& object, KWPoint point) {
    out.Lines("  0", type, "  8", object.GetLayerName());
    if (!object.IsColorByLayer()) WriteColor(out, object.GetColor());
    out.Lines(" 60", object.IsVisible() ? " 0" : " 1");
    out.Lines(" 10", point.x, " 20", point.y, " 30", "0.0");
}

void WriteSegment(CDxfSectionWriter& out, const CKWDrwGeneral& object, KWPoint from, KWPoint to, const char* zText) {
    WriteHead(out, "LINE", object, from);
    out.Lines(" 11", to.x, " 21", to.y, " 31", zText);
}

void WriteChain(CDxfSectionWriter& out, const CKWDrwGeneral& object, const std::vector<KWPoint>& points, bool closed) {
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        WriteSegment(out, object, points[i], points[(i + 1) % points.size()], " 0.0");
    }
}

void WriteArc(CDxfSectionWriter& out, const CKWArc& arc) {
    WriteHead(out, "ARC", arc, arc.GetCenter());
    out.Lines(" 40", arc.GetRadius(), " 50", Degrees(arc.GetStartAngle()), " 51", Degrees(arc.GetEndAngle()));
}

void WriteCircle(CDxfSectionWriter& out, const CKWCircle& circle) {
    WriteHead(out, "CIRCLE", circle, circle.GetCenter());
    out.Lines(" 40", circle.GetRadius());
}

void WriteText(CDxfSectionWriter& out, const CKWSimpleText& text) {
    WriteHead(out, "TEXT", text, text.GetPosition());
    out.Lines(" 40", text.GetHeight(), " 1", text.GetText(), "  7", text.GetFontName());
}

}  // namespace

void CDxfWriter::Write(std::ostream& file) const {
    CDxfSectionWriter out(file);
    out.BeginHeader();
    WriteLimits(out, m_limits);
    out.WritePointStyle();
    out.EndSection();

    out.BeginLayerTable();
    for (const CKWLayer* layer : m_layers) WriteLayer(out, *layer);
    out.EndLayerTable();
    out.EndSection();

    out.BeginEntities();
    for (const CKWLine* line : m_lines) WriteSegment(out, *line, line->FromPoint(), line->ToPoint(), "0.0");
    for (const CKWPolyLine* chain : m_polyLines) WriteChain(out, *chain, chain->GetPoints(), chain->IsClosed());
    for (const CKWArc* arc : m_arcs) WriteArc(out, *arc);
    for (const CKWCircle* circle : m_circles) WriteCircle(out, *circle);
    for (const CKWSimpleText* text : m_texts) WriteText(out, *text);
    for (const CKWNode* node : m_points) WriteHead(out, "POINT", *node, node->GetPosition());
    for (const CKWElement* element : m_polygons) WriteChain(out, *element, element->GetPoints(), true);
    out.EndSection();
    out.EndFile();
}

}  // namespace dxf

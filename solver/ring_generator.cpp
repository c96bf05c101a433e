#include "solver/ring_generator.h"

#include <algorithm>
#include <functional>

#include "solver/error.h"

namespace beam {
namespace {

constexpr char kSameCurve = ' ';
constexpr char kNewCurve = 'S';
constexpr int kLinePieces = 2;  // ICA

/// A stretch of a piece that is divided evenly. A bolt stands wherever two stretches meet.
struct Stretch {
    double extent;  ///< in the piece's own measure: an angle, or a fraction of a line
    int elements;
};

/// A segment of the ring, or a straight wall.
struct Piece {
    std::function<Vec2(double)> pointAt;  ///< from 0 to `extent`
    double extent = 0;
    double length = 0;
    std::vector<Stretch> stretches;
    int material = 0;
    int curveCode = 0;
    int noJoint = 0;  ///< JOIN
};

/// The fields that arc and line pieces share.
Layout PieceLayout(int& bolts, int& divisions, Piece& piece) {
    return {{"NUB", 6, 10, &bolts},
            {"NUD", 11, 15, &divisions},
            {"IMAT", 16, 20, &piece.material},
            {"JOIN", 21, 25, &piece.noJoint}};
}

/// The margin before the first bolt, the spacings between the bolts, and the margin after the last.
std::vector<Stretch> BoltedStretches(const RecordReader& reader, int bolts, int divisions, double sweep,
                                     double firstMargin, double lastMargin) {
    reader.Require(firstMargin > 0, "Sit1", "必须大于 0，否则单元长度为零");
    if (bolts == 1) {
        reader.Require(firstMargin < sweep, "Sit1", "必须小于 Sit0");
        return {{firstMargin, 1}, {sweep - firstMargin, 1}};
    }
    const double spacing = (sweep - firstMargin - lastMargin) / (bolts - 1);
    reader.Require(lastMargin > 0, "Sit2", "必须大于 0，否则单元长度为零");
    reader.Require(spacing > 1e-12, "Sit0", "必须大于 Sit1 与 Sit2 之和");

    const auto margin = [&](double angle) {
        // A quotient that is whole on paper may come out a hair below it.
        const double elements = std::floor(angle * divisions / spacing + 1e-6);
        return Stretch{angle, static_cast<int>(std::clamp(elements, 1.0, kMaxElements + 1.0))};
    };
    std::vector<Stretch> stretches(bolts + 1, {spacing, divisions});
    stretches.front() = margin(firstMargin);
    stretches.back() = margin(lastMargin);
    return stretches;
}

/// Turns the records into pieces.
class GeometryReader {
public:
    explicit GeometryReader(RecordReader& reader) : m_reader(reader) {}

    std::vector<Piece> Read(GeneratedRing& ring) {
        std::vector<Piece> pieces;
        for (char flag = kNewCurve; flag == kNewCurve || flag == kSameCurve;) {
            if (flag == kNewCurve) ReadHeader(ring);
            CheckLimit(pieces.size() + 1, kMaxElements, "单元");
            flag = m_lines ? ReadLine(pieces.emplace_back()) : ReadArc(pieces.emplace_back());
            if (!m_lines && flag != kSameCurve && flag != kNewCurve && flag != RecordReader::kLast) {
                m_lines = true;
                flag = kSameCurve;
            }
        }
        return pieces;
    }

private:
    void ReadHeader(GeneratedRing& ring) {
        int pieceKind = 0;
        double startAngle = 0;
        m_reader.Read({{"ICIR", 6, 10, &m_curveNumber},
                       {"ICA", 11, 15, &pieceKind},
                       {"R", 16, 25, &m_curve.radius, 3},
                       {"X_cen", 26, 35, &m_curve.centre.x, 3},
                       {"Y_cen", 36, 45, &m_curve.centre.y, 3},
                       {"ALF0", 46, 55, &startAngle, 1}});
        m_lines = pieceKind == kLinePieces;
        if (!m_lines) m_reader.RequirePositive(m_curve.radius, "R");
        ring.mesh.curves.push_back(m_curve);
        CheckLimit(ring.mesh.curves.size(), kMaxCurves, "曲线");
        ring.keyAngle = UnpackDegrees(startAngle);
        m_angle = ring.keyAngle * kRadiansPerDegree;
    }

    char ReadArc(Piece& piece) {
        int bolts = 0, divisions = 0, marker = 0;
        double sweep = 0, firstMargin = 0, lastMargin = 0;
        Layout layout = PieceLayout(bolts, divisions, piece);
        AppendReals(layout, 26, 10, 1, {{"Sit0", &sweep}, {"Sit1", &firstMargin}, {"Sit2", &lastMargin}});
        layout.push_back({"flag", 56, 60, &marker});
        const char flag = m_reader.ReadDirectly(layout);
        m_reader.RequireRange(bolts, "NUB", 0, kMaxBolts);
        m_reader.RequirePositive(divisions, "NUD");
        m_reader.RequirePositive(sweep, "Sit0");
        for (double* angle : {&sweep, &firstMargin, &lastMargin}) *angle = UnpackDegrees(*angle) * kRadiansPerDegree;

        piece.pointAt = [curve = m_curve, start = m_angle](double angle) { return curve.PointAt(start + angle); };
        piece.extent = sweep;
        piece.length = m_curve.radius * sweep;
        piece.stretches = bolts == 0 ? std::vector{Stretch{sweep, divisions}}
                                     : BoltedStretches(m_reader, bolts, divisions, sweep, firstMargin, lastMargin);
        piece.curveCode = 10 * m_curveNumber + marker;
        m_angle += sweep;
        return flag;
    }

    char ReadLine(Piece& piece) {
        int bolts = 0, divisions = 0, marker = 0;
        Vec2 from, to;
        Layout layout = PieceLayout(bolts, divisions, piece);
        AppendReals(layout, 26, 10, 3, {{"X-beg", &from.x}, {"Y-beg", &from.y}, {"X-end", &to.x}, {"Y-end", &to.y}});
        layout.push_back({"flag", 66, 70, &marker});
        const char flag = m_reader.ReadDirectly(layout);
        m_reader.RequirePositive(divisions, "NUD");
        m_reader.Require(Distance(from, to) > 0, "X-end、Y-end", "与起点重合，单元长度为零");

        piece.pointAt = [start = m_curve.centre + from, run = to - from](double part) { return start + part * run; };
        piece.extent = 1;
        piece.length = Distance(from, to);
        piece.stretches = {{1, divisions}};
        piece.curveCode = 10 * m_curveNumber - marker;
        return flag;
    }

    RecordReader& m_reader;
    Curve m_curve;
    int m_curveNumber = 0;  ///< ICIR
    bool m_lines = false;
    double m_angle = 0;  ///< where the next arc starts
};

std::optional<int> NearestNode(const Mesh& mesh, Vec2 point, double within) {
    std::optional<int> nearest;
    for (int n = 0; n < std::ssize(mesh.nodes); ++n) {
        if (const double distance = Distance(mesh.nodes[n].position, point); distance < within) {
            within = distance;
            nearest = n;
        }
    }
    return nearest;
}

/// A piece that merges with no node goes on from the newest one, which moves to its start.
int StartNode(Mesh& mesh, Vec2 start, double mergeDistance) {
    if (mesh.nodes.empty()) return mesh.Add(Node{start});
    if (const auto merged = NearestNode(mesh, start, mergeDistance)) return *merged;
    mesh.nodes.back().position = start;
    return static_cast<int>(mesh.nodes.size()) - 1;
}

void AddPiece(Mesh& mesh, const Piece& piece, double mergeDistance) {
    int node = StartNode(mesh, piece.pointAt(0), mergeDistance);
    const std::optional<int> mergedEnd = NearestNode(mesh, piece.pointAt(piece.extent), mergeDistance);
    if (piece.noJoint == 0) mesh.jointNodes.push_back(node);

    double start = 0;
    for (const Stretch& stretch : piece.stretches) {
        if (&stretch != &piece.stretches.front()) mesh.boltNodes.push_back(node);
        for (int k = 1; k <= stretch.elements; ++k) {
            const bool closes = mergedEnd && k == stretch.elements && &stretch == &piece.stretches.back();
            const int next =
                closes ? *mergedEnd : mesh.Add(Node{piece.pointAt(start + stretch.extent * k / stretch.elements)});
            mesh.Add(Element{{node, next}, piece.material, piece.curveCode});
            node = next;
        }
        start += stretch.extent;
    }
    CheckLimit(mesh.jointNodes.size(), kMaxJoints, "接头节点");
    CheckLimit(mesh.boltNodes.size(), kMaxBolts, "螺栓节点");
}

}  // namespace

GeneratedRing GenerateRing(RecordReader& reader, double mergeDistance) {
    GeneratedRing ring;
    const std::vector<Piece> pieces = GeometryReader(reader).Read(ring);
    // The two ends of a narrow key segment are two nodes, however near.
    for (const Piece& piece : pieces) mergeDistance = std::min(mergeDistance, piece.length / 2);
    for (const Piece& piece : pieces) AddPiece(ring.mesh, piece, mergeDistance);
    return ring;
}

}  // namespace beam

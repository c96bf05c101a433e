#include "solver/ring_assembly.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "solver/error.h"

namespace beam {
namespace {

/// A side ring takes over the concentrated load of a node that has moved no farther than this, m.
constexpr double kLoadCopyDistance = 0.1;

/// One ring with what acts on it, numbered on its own.
struct Ring {
    Mesh mesh;
    std::vector<EdgeRecord> distributedForces;
    std::vector<EdgeRecord> springs;
};

/// The index below `count` with the least `distance`; of equal ones the last.
int Nearest(std::size_t count, auto distance) {
    int nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (const double candidate = distance(i); candidate <= least) {
            least = candidate;
            nearest = i;
        }
    }
    return nearest;
}

/// Where `point` of the middle ring lies in a side ring whose first node is at `startAngle`.
Vec2 SidePosition(const Mesh& middle, Mirror mirror, double startAngle, Vec2 point) {
    const Curve& circle = middle.curves.front();
    if (mirror == Mirror::kAboutHorizontal) return {point.x, 2 * circle.centre.y - point.y};
    if (mirror == Mirror::kAboutVertical) return {2 * circle.centre.x - point.x, point.y};

    // An arc subtends twice the angle at the centre that it does at the first node.
    const Vec2 first = middle.nodes.front().position;
    if (Distance(first, point) < 1e-9) return circle.PointAt(startAngle);
    return circle.PointAt(startAngle + kPi - 2 * (Angle(circle.centre - first) - Angle(point - first)));
}

Mesh SideMesh(const Mesh& middle, Mirror mirror, double startAngle, ElementGroup group) {
    Mesh side = middle;
    for (Node& node : side.nodes) {
        Node moved{SidePosition(middle, mirror, startAngle, node.position)};
        if (Distance(moved.position, node.position) <= kLoadCopyDistance) moved.load = node.load;
        node = moved;
    }
    for (Element& element : side.elements) {
        element.group = group;
        // A mirror image runs clockwise until its elements are turned round.
        if (mirror != Mirror::kNone) std::swap(element.nodes[0], element.nodes[1]);
    }
    return side;
}

/// For each beam of `side` the beam of `middle` with the nearest midpoint.
std::vector<std::optional<int>> NearestBeams(const Mesh& middle, const Mesh& side) {
    std::vector<std::optional<int>> nearest(side.elements.size());
    for (std::size_t e = 0; e < nearest.size(); ++e) {
        if (!side.elements[e].IsBeam()) continue;
        const Vec2 midpoint = side.Midpoint(side.elements[e]);
        nearest[e] = Nearest(middle.elements.size(), [&](int m) {
            const Element& element = middle.elements[m];
            return element.IsBeam() ? Distance(middle.Midpoint(element), midpoint)
                                    : std::numeric_limits<double>::infinity();
        });
    }
    return nearest;
}

/// Gives each side beam one record: the sum of those on its nearest middle beam. `turned` gives the
/// values that mean the same when a record is read in the other direction.
std::vector<EdgeRecord> SideRecords(const std::vector<EdgeRecord>& records, const Mesh& middle, const Mesh& side,
                                    const std::vector<std::optional<int>>& nearest, auto turned) {
    std::vector<std::optional<std::array<Vec3, 2>>> sums(nearest.size());
    for (const EdgeRecord& record : records) {
        if (!record.beam) continue;
        auto& sum = sums[*record.beam];
        if (!sum) sum = std::array<Vec3, 2>{};
        for (const int end : {0, 1}) {
            (*sum)[end] += record.reversed ? turned(record.values[1 - end]) : record.values[end];
        }
    }
    std::vector<EdgeRecord> copies;
    for (int e = 0; e < std::ssize(nearest); ++e) {
        if (!nearest[e] || !sums[*nearest[e]]) continue;
        EdgeRecord& copy = copies.emplace_back(EdgeRecord{side.elements[e].nodes, *sums[*nearest[e]], e});
        // A middle column on the mirror's axis runs against its original.
        copy.reversed = Dot(side.Chord(side.elements[e]), middle.Chord(middle.elements[*nearest[e]])) < 0;
        if (copy.reversed) std::swap(copy.nodes[0], copy.nodes[1]);
    }
    return copies;
}

/// A spring at a single node goes to the nearest node of the side ring.
void CopyNodeSprings(const Ring& middle, Ring& side) {
    for (const EdgeRecord& spring : middle.springs) {
        if (spring.nodes[0] != spring.nodes[1]) continue;
        const auto distance = [&](int n) {
            return Distance(side.mesh.nodes[n].position, middle.mesh.nodes[spring.nodes[0]].position);
        };
        // Of a joint node and its twin, it stays on the one that it was given for.
        int node = Nearest(side.mesh.nodes.size(), distance);
        if (distance(spring.nodes[0]) <= distance(node)) node = spring.nodes[0];
        side.springs.push_back({{node, node}, spring.values});
    }
}

Ring SideRing(const Ring& middle, Mirror mirror, double startDegrees, ElementGroup group) {
    Ring side;
    side.mesh = SideMesh(middle.mesh, mirror, startDegrees * kRadiansPerDegree, group);
    const auto nearest = NearestBeams(middle.mesh, side.mesh);
    side.distributedForces = SideRecords(middle.distributedForces, middle.mesh, side.mesh, nearest,
                                         [](const Vec3& force) { return Vec3(-force[0], -force[1], force[2]); });
    side.springs =
        SideRecords(middle.springs, middle.mesh, side.mesh, nearest, [](const Vec3& stiffness) { return stiffness; });
    CopyNodeSprings(middle, side);
    return side;
}

void AppendMesh(Mesh& whole, const Mesh& ring) {
    const int offset = static_cast<int>(whole.nodes.size());
    for (const Node& node : ring.nodes) whole.Add(node);
    for (Element element : ring.elements) {
        for (int& node : element.nodes) node += offset;
        whole.Add(element);
    }
    for (const int node : ring.jointNodes) whole.jointNodes.push_back(node + offset);
    for (const int node : ring.boltNodes) whole.boltNodes.push_back(node + offset);
}

/// Appends the records of the ring that stands at `place` (0, 1 or 2) in the numbering.
void AppendRecords(Model& model, const Ring& ring, int place) {
    const auto append = [&](std::vector<EdgeRecord>& whole, const std::vector<EdgeRecord>& records) {
        for (EdgeRecord record : records) {
            for (int& node : record.nodes) node += place * static_cast<int>(ring.mesh.nodes.size());
            if (record.beam) *record.beam += place * static_cast<int>(ring.mesh.elements.size());
            whole.push_back(record);
        }
    };
    append(model.distributedForces, ring.distributedForces);
    append(model.springs, ring.springs);
}

/// Links each bolt node of the middle ring to the nearest one of the ring at `place`.
void AddBolts(Mesh& whole, int place, ElementGroup group, int curveCode) {
    const std::size_t count = whole.boltNodes.size() / 3;
    const auto sideNode = [&](int bolt) { return whole.boltNodes[place * count + bolt]; };
    for (std::size_t b = 0; b < count; ++b) {
        const int node = whole.boltNodes[count + b];
        const int nearest = Nearest(count, [&](int bolt) {
            return Distance(whole.nodes[sideNode(bolt)].position, whole.nodes[node].position);
        });
        whole.Add(Element{{node, sideNode(nearest)}, 0, curveCode, group, ElementKind::kBolt});
    }
}

}  // namespace

void InsertJointElements(Mesh& mesh) {
    for (const int joint : mesh.jointNodes) {
        const auto starts = std::ranges::count(mesh.elements, joint, [](const Element& e) { return e.nodes[0]; });
        if (starts != 1 || std::ranges::count(mesh.jointNodes, joint) != 1) {
            Fail("接头节点 ", joint + 1, " 只能列出一次，且必须恰好是一个单元的起点");
        }
    }
    for (std::size_t e = 0, beams = mesh.elements.size(); e < beams; ++e) {
        const int joint = mesh.elements[e].nodes[0];
        if (std::ranges::count(mesh.jointNodes, joint) == 0) continue;
        const int twin = mesh.Add(Node{mesh.nodes[joint].position});
        mesh.elements[e].nodes[0] = twin;
        mesh.Add(Element{{joint, twin}, 0, mesh.elements[e].curveCode, ElementGroup::kMiddleRing, ElementKind::kJoint});
    }
}

void AddSideRings(Model& model) {
    const auto mirror = static_cast<Mirror>(model.control.symmetry);
    if (model.mesh.curves.empty() || (mirror == Mirror::kNone && model.mesh.curves.front().radius <= 0)) {
        Fail("错缝拼装（IRIN > 1）要求曲线 1 是半径 R 大于 0 的圆");
    }
    const Ring middle{std::exchange(model.mesh, {}), std::exchange(model.distributedForces, {}),
                      std::exchange(model.springs, {})};
    const double secondStagger = model.control.arrangement == 2 ? model.staggerAngle : -model.staggerAngle;
    const Ring first = SideRing(middle, mirror, model.keyAngle + model.staggerAngle, ElementGroup::kFirstSideRing);
    const Ring second = SideRing(middle, mirror, model.keyAngle + secondStagger, ElementGroup::kSecondSideRing);

    model.mesh.curves = middle.mesh.curves;
    for (const Ring* ring : {&first, &middle, &second}) AppendMesh(model.mesh, ring->mesh);
    AddBolts(model.mesh, 0, ElementGroup::kFirstBolts, Element::kFirstBoltsCode);
    AddBolts(model.mesh, 2, ElementGroup::kSecondBolts, Element::kSecondBoltsCode);

    // The records of the data file keep their numbers; the copies follow.
    AppendRecords(model, middle, 1);
    AppendRecords(model, first, 0);
    AppendRecords(model, second, 2);

    CheckLimit(model.mesh.jointNodes.size(), kMaxJoints, "三环的接头节点");
    CheckLimit(model.mesh.boltNodes.size(), kMaxBolts, "三环的螺栓节点");
    CheckLimit(model.distributedForces.size(), kMaxDistributedForces, "三环的分布力");
    CheckLimit(model.springs.size(), kMaxSprings, "三环的指定弹簧");
}

}  // namespace beam

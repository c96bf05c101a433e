/*
 * Looks up and measures parts of the model, and refuses beams that cannot be given a stiffness.
 * `CheckBeams` takes each beam through its geometry first and its material second.
 */
#include "solver/model.h"

#include <algorithm>

#include "solver/error.h"

namespace beam {
namespace {

/// A beam shorter than this, in m, has its two ends in one place.
constexpr double kShortestBeam = 1e-5;

void CheckGeometry(const Model& model, const Element& beam, int number) {
    const Mesh& mesh = model.mesh;
    const double chord = Length(mesh.Chord(beam));
    if (chord <= kShortestBeam) {
        Fail("单元 ", number, "（节点 ", beam.nodes[0] + 1, " 至 ", beam.nodes[1] + 1, "）的长度为零");
    }
    if (!beam.HasArcCode()) return;
    // The last digit of the code is dropped: 25 gives index 1, the second curve, while 1 to 9 give
    // −1 and are refused. This must come before `IsArc` and `CurveOf`, which index `curves`
    // without a test.
    if (beam.CurveIndex() < 0 || beam.CurveIndex() >= std::ssize(mesh.curves)) {
        Fail("单元 ", number, " 所在的曲线 ", beam.CurveIndex() + 1, " 不存在");
    }
    // With straight beams a radius of 0 passes, as it marks line pieces; with curved beams it is
    // refused. The factor below admits a half circle whose chord exceeds 2R by rounding.
    const bool needsRadius = mesh.IsArc(beam) || model.control.HasCurvedBeams();
    if (needsRadius && 2 * mesh.CurveOf(beam).radius < chord * (1 - 1e-9)) {
        Fail("曲线 ", beam.CurveIndex() + 1, " 的半径 R 小于单元 ", number, " 弦长的一半");
    }
}

}  // namespace

double LargestTranslation(const NodeField& displacements) {
    double largest = 0;
    for (const Vec3& displacement : displacements) largest = std::max(largest, Length(displacement.Planar()));
    return largest;
}

// Half the chord over R is the sine of half the angle: chord 6 and R 6 give asin 0.5 = 30°, so 60°
// in all, returned in radians. `min` keeps asin from NaN when rounding lifts the ratio above 1.
double Mesh::ArcAngle(const Element& arc) const {
    return 2 * std::asin(std::min(1.0, Length(Chord(arc)) / (2 * CurveOf(arc).radius)));
}

int Mesh::Add(const Node& node) {
    CheckLimit(nodes.size() + 1, kMaxNodes, "节点");
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

int Mesh::Add(const Element& element) {
    CheckLimit(elements.size() + 1, kMaxElements, "单元");
    elements.push_back(element);
    return static_cast<int>(elements.size()) - 1;
}

// Needs at least one node. Only nodes are measured, so an arc may bulge out of the box.
Box BoundingBox(const Mesh& mesh) {
    Vec2 low = mesh.nodes.front().position;
    Vec2 high = low;
    for (const Node& node : mesh.nodes) {
        low = {std::min(low.x, node.position.x), std::min(low.y, node.position.y)};
        high = {std::max(high.x, node.position.x), std::max(high.y, node.position.y)};
    }
    return {low, high - low};
}

// Material 0 takes the nearest earlier number that is not 0: for 2, 0, 0 the third element gets 2.
// If the walk ends at the first element with 0 there too, the call fails and names that element.
const Material& Model::MaterialOf(int element) const {
    while (element > 0 && mesh.elements[element].material == 0) --element;
    const int number = mesh.elements[element].material;
    if (number < 1 || number > std::ssize(materials)) Fail("单元 ", element + 1, " 的材料 ", number, "（IMAT）不存在");
    return materials[number - 1];
}

void CheckBeams(const Model& model) {
    for (int e = 0; e < std::ssize(model.mesh.elements); ++e) {
        const Element& element = model.mesh.elements[e];
        if (!element.IsBeam()) continue;
        CheckGeometry(model, element, e + 1);
        const Material& material = model.MaterialOf(e);
        if (material.modulus <= 0 || material.inertia <= 0 || material.area <= 0) {
            // `MaterialOf` returns a reference into `materials`, so the pointer difference
            // recovers the number even for a beam whose own is 0.
            Fail("单元 ", e + 1, " 没有刚度：材料 ", &material - model.materials.data() + 1, " 的 E、I、A 必须大于 0");
        }
    }
}

}  // namespace beam

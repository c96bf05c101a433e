#include "solver/loads.h"

#include "solver/member.h"

namespace beam {
namespace {

/// The parabola through `start`, `middle` and `end` at t = 0, ½ and 1.
double Parabola(double start, double middle, double end, double t) {
    return start + (end - start) * t * (2 * t - 1) + 4 * (middle - start) * t * (1 - t);
}

/// What one end takes of an intensity that varies linearly along a unit length.
template <class Intensity>
Intensity ShareOfEnd(const AtEnds<Intensity>& intensity, int end) {
    return 1.0 / 6 * (2.0 * intensity[end] + intensity[1 - end]);
}

void AddConcentratedLoads(const Model& model, NodeField& loads) {
    std::vector<double> share(loads.size(), 1);
    for (const Element& element : model.mesh.elements) {
        if (!element.IsBeam()) continue;
        for (const int node : element.nodes) share[node] = Model::ModelledShare(element.group);
    }
    for (std::size_t n = 0; n < loads.size(); ++n) loads[n] += share[n] * model.mesh.nodes[n].load;
}

/// Fn acts to the left of the direction from N1 to N2, Fs along it.
void AddDistributedForce(const Model& model, const EdgeRecord& force, NodeField& loads) {
    const Element& beam = model.mesh.elements[*force.beam];
    const Vec2 run = (force.reversed ? -1 : 1) * model.mesh.Chord(beam);
    for (const int end : {0, 1}) {
        const Vec3 share = model.Weight(beam) * ShareOfEnd(force.values, end);
        loads[beam.nodes[force.reversed ? 1 - end : end]] +=
            Vec3(share[0] * TurnedLeft(run) + share[1] * run, share[2] * Length(run));
    }
}

void AddPressureAndWeight(const Model& model, const PressurePattern& pattern, const Element& beam, NodeField& loads) {
    const Mesh& mesh = model.mesh;
    const Vec2 chord = mesh.Chord(beam);
    const double length = mesh.IsArc(beam) ? mesh.CurveOf(beam).radius * mesh.ArcAngle(beam) : Length(chord);
    const AtEnds<Vec2> pressure{pattern.At(mesh.Position(beam, 0)), pattern.At(mesh.Position(beam, 1))};
    for (const int end : {0, 1}) {
        const Vec2 share = ShareOfEnd(pressure, end);
        const Vec3 force(-share.x * chord.y, share.y * chord.x - model.ground.liningWeight * length / 2, 0);
        loads[beam.nodes[end]] += model.Weight(beam) * force;
    }
}

/// The peak of the side reaction that the conventional method assumes: the ground's stiffness times
/// the outward displacement at the springline. A ring that moves inwards there gets none, for the
/// ground does not pull.
double PeakSideReaction(const Model& model, const Material& material, double radius) {
    const Ground& ground = model.ground;
    const double load =
        2 * ground.vertical[0] - ground.horizontal[0] - ground.horizontal[1] + kPi * ground.liningWeight;
    const double groundStiffness = ground.springs[0] * Square(Square(radius));
    const double ringStiffness = material.modulus * material.inertia * model.ring.bendingFactor;
    return std::max(0.0, groundStiffness * load / (24 * (ringStiffness + 0.0454 * groundStiffness)));
}

/// The signed width of a beam's part below the centre; `ends` are relative to the centre.
double WidthBelowCentre(const AtEnds<Vec2>& ends, double radius) {
    const auto isAbove = [](Vec2 point) { return point.y > 1e-5; };
    if (isAbove(ends[0]) && isAbove(ends[1])) return 0;
    return (isAbove(ends[1]) ? radius : ends[1].x) - (isAbove(ends[0]) ? -radius : ends[0].x);
}

/// Whether an element of the homogeneous ring gets the reactions that the conventional method assumes.
bool IsReactingArc(const Mesh& mesh, const Element& element) {
    return element.IsBeam() && element.FacesGround() && mesh.IsArc(element);
}

/// The triangular reaction within 45° of the springline, on an arc of the homogeneous ring.
void AddSideReaction(const Model& model, int e, NodeField& loads) {
    const Mesh& mesh = model.mesh;
    const Element& beam = mesh.elements[e];
    const Curve& circle = mesh.CurveOf(beam);
    const double peak = PeakSideReaction(model, model.MaterialOf(e), circle.radius);
    const double reach = circle.radius * std::sin(kPi / 4);
    const auto sideReaction = [&](int end) {
        return peak * std::max(0.0, 1 - std::abs(mesh.Position(beam, end).y - circle.centre.y) / reach);
    };
    const AtEnds<double> side{sideReaction(0), sideReaction(1)};
    for (const int end : {0, 1}) {
        loads[beam.nodes[end]][0] -= model.Weight(beam) * ShareOfEnd(side, end) * mesh.Chord(beam).y;
    }
}

/// An arc of the homogeneous ring, with what the reaction from below needs to know of it.
struct BottomArc {
    int element;
    double weight;
    AtEnds<double> rock;          ///< the vertical pressure of the rock at its ends
    double below = 0, above = 0;  ///< the widths of its parts below and above the centre
};

/// The uniform reaction on the horizontal projection of the homogeneous ring's lower half. It carries
/// the lining's weight (π·Pg) and the net `downward` resultant of the distributed forces, such as the
/// water's, so that every vertical load stands on the ground, as the conventional method has it, and
/// the constraints only hold the ring in place. The ground does not pull: where the water lifts more
/// than the rock and the weight press down, the lower half gets no pressure at all, not even the
/// rock's, and the upper half the rest, from above.
void AddBottomReaction(const Model& model, const PressurePattern* pattern, double downward, NodeField& loads) {
    const Mesh& mesh = model.mesh;
    std::vector<BottomArc> arcs;
    double widthBelow = 0, widthAbove = 0, rockBelow = 0;
    for (int e = 0; e < std::ssize(mesh.elements); ++e) {
        const Element& beam = mesh.elements[e];
        if (!IsReactingArc(mesh, beam)) continue;
        const Curve& circle = mesh.CurveOf(beam);
        const AtEnds<Vec2> ends{mesh.Position(beam, 0) - circle.centre, mesh.Position(beam, 1) - circle.centre};
        BottomArc& arc = arcs.emplace_back(BottomArc{e, model.Weight(beam)});
        for (const int end : {0, 1}) arc.rock[end] = pattern ? pattern->At(mesh.Position(beam, end)).y : 0;
        arc.below = WidthBelowCentre(ends, circle.radius);
        arc.above = WidthBelowCentre({-1 * ends[0], -1 * ends[1]}, circle.radius);  // turned by half a circle
        widthBelow += arc.weight * arc.below;
        widthAbove += arc.weight * arc.above;
        rockBelow += arc.weight * arc.below * (arc.rock[0] + arc.rock[1]) / 2;
    }
    if (widthBelow <= 0) return;

    const double reaction = kPi * model.ground.liningWeight + downward / widthBelow;
    const double groundBelow = rockBelow / widthBelow + reaction;  // the whole pressure from below, the rock's too
    const bool lifts = groundBelow < 0 && widthAbove > 0;
    for (const BottomArc& arc : arcs) {
        const Element& beam = mesh.elements[arc.element];
        for (const int end : {0, 1}) {
            const double upward =
                lifts ? groundBelow * widthBelow / widthAbove * arc.above / 2 - ShareOfEnd(arc.rock, end) * arc.below
                      : reaction * arc.below / 2;
            loads[beam.nodes[end]][1] += arc.weight * upward;
        }
    }
}

/// The downward resultant of a field of loads.
double Downward(const NodeField& loads) {
    double sum = 0;
    for (const Vec3& load : loads) sum -= load[1];
    return sum;
}

}  // namespace

PressurePattern::PressurePattern(const Ground& ground, const Box& box)
    : m_vertical(ground.vertical), m_horizontal(ground.horizontal), m_box(box) {
    // A pattern is the general one with the values that it ignores put on a level or a straight line.
    Row &p = m_vertical, &q = m_horizontal;
    if (ground.pattern < 1 || ground.pattern > 3) return;
    if (ground.pattern <= 2) {
        p[1] = p[0];
        q[2] = q[0];
    }
    if (ground.pattern == 1) {
        p[2] = p[0];
        q[1] = q[0];
    }
    p[3] = (p[0] + p[1]) / 2;
    q[3] = (q[0] + q[1]) / 2;
}

Vec2 PressurePattern::At(Vec2 point) const {
    const Row &p = m_vertical, &q = m_horizontal;
    const double across = (point.x - m_box.corner.x) / m_box.size.x;
    const double down = 1 - (point.y - m_box.corner.y) / m_box.size.y;
    return {Parabola(q[0], q[3], q[1], down) + (q[2] - q[0]) * across,
            Parabola(p[0], p[3], p[1], across) + (p[2] - p[0]) * down};
}

NodeField NodalLoads(const Model& model) {
    NodeField loads(model.mesh.nodes.size()), distributed(loads.size());
    AddConcentratedLoads(model, loads);
    for (const EdgeRecord& force : model.distributedForces) {
        if (force.beam) AddDistributedForce(model, force, distributed);
    }
    for (std::size_t n = 0; n < loads.size(); ++n) loads[n] += distributed[n];
    const Box box = BoundingBox(model.mesh);
    const PressurePattern pattern(model.ground, box);
    for (const Element& element : model.mesh.elements) {
        if (box.HasArea() && element.IsBeam() && element.FacesGround()) {
            AddPressureAndWeight(model, pattern, element, loads);
        }
    }
    // The homogeneous ring has no ground springs; in their place it gets the reactions that the
    // conventional method assumes.
    if (model.control.IsHomogeneous()) {
        for (int e = 0; e < std::ssize(model.mesh.elements); ++e) {
            const Element& element = model.mesh.elements[e];
            if (element.IsBeam() && element.FacesGround() && model.mesh.IsArc(element))
                AddSideReaction(model, e, loads);
        }
        AddBottomReaction(model, box.HasArea() ? &pattern : nullptr, Downward(distributed), loads);
    }
    return loads;
}

}  // namespace beam

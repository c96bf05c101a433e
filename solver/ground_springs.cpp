/*
 * Lumps the ground's springs and the specified ones at the ends of lining elements, each scaled by
 * the contact share of its node. The constructor goes over the mesh once and keeps, for each node,
 * an outward normal, the first element there and a contact length. The later calls combine these
 * with the contact that the caller passes in, so one object serves any number of trial contacts.
 * It holds the model by reference: the model must outlive it, and a changed mesh needs a new
 * object.
 */
#include "solver/ground_springs.h"

#include <algorithm>

#include "solver/error.h"

namespace beam {
namespace {

/// Beam ends no farther apart than this, in m, meet.
constexpr double kSamePlace = 1e-5;
/// Ground coefficients below this, in kN/m³, count as no spring.
constexpr double kNoSpring = 1e-5;

/// The normal bisects the angle between the beams of `ring` that arrive at `place` and leave it.
/// They are found by position, which also bridges a joint element.
Vec2 OutwardNormal(const Mesh& mesh, ElementGroup ring, Vec2 place) {
    // Indexed by the end that lies at `place`: entry 0 is the beam that leaves, entry 1 the one
    // that arrives. Either stays null at the free end of an open line, and the normal then follows
    // the other beam alone.
    AtEnds<const Element*> neighbours{};
    for (const Element& beam : mesh.elements) {
        if (!beam.IsBeam() || beam.group != ring) continue;
        for (const int end : {0, 1}) {
            const Vec2 gap = mesh.Position(beam, end) - place;
            if (Dot(gap, gap) > Square(kSamePlace)) continue;
            // Where a middle column meets the lining, the lining decides.
            if (!neighbours[end] || (beam.FacesGround() && !neighbours[end]->FacesGround())) neighbours[end] = &beam;
        }
    }
    // Unit vectors are added so that a long beam weighs no more than a short one. Directions (1,
    // 0) and (0, 1) add up to (1, 1), which turned right gives the normal (0.71, −0.71).
    Vec2 tangent;
    for (const Element* beam : neighbours) {
        if (beam) tangent = tangent + Unit(mesh.Chord(*beam));
    }
    // At a cusp the two directions cancel, and the normal points out of its tip.
    return Length(tangent) > 1e-9 ? TurnedRight(Unit(tangent)) : Unit(mesh.Chord(*neighbours[1]));
}

}  // namespace

GroundSprings::GroundSprings(const Model& model)
    : m_model(model),
      m_normals(model.mesh.nodes.size()),
      m_firstElement(model.mesh.nodes.size(), -1),
      m_contactLengths(model.mesh.nodes.size()) {
    const Mesh& mesh = model.mesh;
    std::vector<double> lining(mesh.nodes.size());
    for (int e = 0; e < std::ssize(mesh.elements); ++e) {
        const Element& element = mesh.elements[e];
        // A node that only bolts touch keeps −1 and thus gets no specified spring.
        if (element.kind == ElementKind::kBolt) continue;
        for (const int node : element.nodes) {
            if (element.FacesGround()) lining[node] += Length(mesh.Chord(element)) / 2;
            // The length above is summed over all elements at the node, so it must come before
            // this exit; the normal is taken from the first element only.
            if (m_firstElement[node] >= 0) continue;
            m_firstElement[node] = e;
            m_normals[node] = OutwardNormal(mesh, element.group, mesh.nodes[node].position);
        }
    }
    // In homogeneous ground the Winkler springs are tokens at any share, so only nodes with
    // specified springs get a length, from the loop below.
    if (!model.control.IsHomogeneous()) m_contactLengths = lining;
    // Specified() is called just to learn which ends the records reach, so the default shares will
    // do. It reads the normals and first elements, which must be complete by now.
    const std::vector<Contact> contact(mesh.nodes.size());
    for (const EdgeRecord& record : model.springs) {
        for (const NodeSpring& spring : Specified(record, contact)) {
            const int node = mesh.elements[spring.element].nodes[spring.end];
            // Assigned, not added: a node named by two records still counts its lining once.
            m_contactLengths[node] = lining[node];
        }
    }
}

// Blends the two pairs by the share c: with normal coefficients 20000 pressed and 4000 pulled, c =
// 0.25 gives 5000 + 3000 = 8000. A pair counts as absent only if both its values are negligible.
NodeSpring GroundSprings::Winkler(int e, int end, std::span<const Contact> contact) const {
    const Element& element = m_model.mesh.elements[e];
    const int node = element.nodes[end];
    const auto pair = [&](double normal, double tangential) {
        const bool absent = m_model.control.IsHomogeneous() || (normal < kNoSpring && tangential < kNoSpring);
        return absent ? Vec3(kTokenSpring, kTokenSpring, 0) : Vec3(normal, tangential, 0);
    };
    const Row& k = m_model.ground.springs;
    const Vec3 pressed = pair(k[0], k[1]);
    const Vec3 pulled = m_model.control.partialSprings ? pair(0, 0) : pair(k[2], k[3]);
    const double c = contact[node].ground;
    return {e, end, m_normals[node], c * pressed + (1 - c) * pulled, Length(m_model.mesh.Chord(element)) / 2};
}

std::vector<NodeSpring> GroundSprings::Specified(const EdgeRecord& spring, std::span<const Contact> contact) const {
    // A record that names one node twice is a spring at that node; otherwise it lies along a beam.
    const bool atNode = spring.nodes[0] == spring.nodes[1];
    const int e = atNode ? m_firstElement[spring.nodes[0]] : spring.beam.value_or(-1);
    if (e < 0 || !m_model.mesh.elements[e].FacesGround()) return {};
    const Element& beam = m_model.mesh.elements[e];

    // The rotational stiffness acts whether or not the node presses outward.
    const auto engaged = [&](const Vec3& stiffness, int end) {
        return Vec3(contact[beam.nodes[end]].specified * stiffness.Planar(), stiffness[2]);
    };
    if (atNode) {
        const int end = beam.nodes[0] == spring.nodes[0] ? 0 : 1;
        // Axis (1, 0) and length 1: the values act along the global axes and are not multiplied by
        // any lining length.
        return {{e, end, {1, 0}, engaged(spring.values[0], end), 1}};
    }
    // Both ends get the mean over half the beam: 1000 and 3000 on a 2 m beam become 2000 over 1 m
    // at either end.
    const Vec3 mean = 0.5 * (spring.values[0] + spring.values[1]);
    const auto along = [&](int end) {
        return NodeSpring{e, end, m_normals[beam.nodes[end]], engaged(mean, end), Length(m_model.mesh.Chord(beam)) / 2};
    };
    // The spring at the record's first node comes first, even where the record runs against the
    // beam.
    return {along(spring.reversed ? 1 : 0), along(spring.reversed ? 0 : 1)};
}

std::vector<NodeSpring> GroundSprings::All(std::span<const Contact> contact) const {
    std::vector<NodeSpring> springs;
    // An upper bound: an element or a record yields at most two springs.
    springs.reserve(2 * (m_model.mesh.elements.size() + m_model.springs.size()));
    for (int e = 0; e < std::ssize(m_model.mesh.elements); ++e) {
        const Element& element = m_model.mesh.elements[e];
        if (!element.IsBeam() || !element.FacesGround()) continue;
        for (const int end : {0, 1}) springs.push_back(Winkler(e, end, contact));
    }
    for (const EdgeRecord& record : m_model.springs) {
        std::ranges::copy(Specified(record, contact), std::back_inserter(springs));
    }
    return springs;
}

void CheckGroundSprings(const Model& model) {
    // With partial springs Winkler() does not read the last two coefficients, so a negative value
    // there is let through.
    const int used = model.control.IsHomogeneous() ? 1 : model.control.partialSprings ? 2 : 4;
    for (int i = 0; i < used; ++i) {
        if (model.ground.springs[i] < 0) Fail("地层弹簧系数 ", kGroundSpringNames[i], " 不能为负");
    }
}

}  // namespace beam

/*
 * Meshes a ring section straight into a document and sums what a load puts on it. `MeshedRing`
 * attaches its section to its document before meshing, and `Apply` links a load to both section
 * and rock before the load is applied. `ResultantOf` then reads the edge forces that this left in
 * the load.
 */
#include "tests/support/meshed_ring.h"

void MeshRing(CKWDoc& doc, const CKWSTGeneralSect& section, int elementsPerSegment) {
    std::vector<KWPoint> points;
    for (int segment = 0; segment < section.GetSegmentCount(); ++segment) {
        const CKWSegmentArc& arc = *section.GetSegmentArc(segment);
        const double radius = std::round(arc.GetRadius() * 1000) / 1000;
        for (int i = 0; i < elementsPerSegment; ++i) {
            // The end point of a segment is left out, since the next segment starts there; adding
            // it would give two nodes in one place.
            points.push_back(Polar({}, radius, arc.GetStartAngle() + arc.GetIncludedAngle() * i / elementsPerSegment));
        }
    }

    const auto count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) doc.Add(std::make_unique<CKWNode>(i + 1, points[i]));
    for (int i = 0; i < count; ++i) {
        // The last element closes the ring: with 48 points, element 48 joins nodes 48 and 1.
        const int next = (i + 1) % count;
        CKWElement& element = doc.Add(std::make_unique<CKWElement>());
        element.SetEleNum(i + 1);
        element.SetNodes({i + 1, next + 1});
        element.SetPoints({points[i], points[next]});
    }
}

MeshedRing::MeshedRing(const SegmentLayoutParam& layout, int elementsPerSegment) : section(layout) {
    section.AttachToDocument(doc);
    MeshRing(doc, section, elementsPerSegment);
}

void MeshedRing::Apply(CKWLoad& load, double factor) {
    load.SetSection(&section);
    load.SetSurroundingRock(&rock);
    load.SetFactor(factor);
    load.ApplyToModel(doc, doc.CollectNodes());
}

KWPoint ResultantOf(const CKWLoad& load) {
    KWPoint sum;
    for (const CKWBndFrc* force : load.GetEdgeForces()) {
        const CKWBndFrc* next = force->GetNextFrc();
        const KWPoint edge = next->GetPosition() - force->GetPosition();
        // Takes the force as linear along the edge, so its mean times the length is exact: 10 and
        // 20 over 2 m give 30. In the local case `edge` itself brings the length in, so only the
        // other case multiplies by it.
        const auto mean = [&](int i) { return (force->GetFrcValue()[i] + next->GetFrcValue()[i]) / 2; };
        const bool local = force->GetCoordOption() == KWCoordOption::kLocal;
        sum = sum + (local ? -LeftOf(edge) * mean(0) - edge * mean(1) : KWPoint{mean(0), mean(1)} * Length(edge));
    }
    return sum;
}

/*
 * Keeps a ring's layout and its arcs in step. The layout leads: a new or changed one goes through
 * `RebuildSegments`, which places the segments and writes the results into one arc per row. The
 * section owns its arcs until `AttachToDocument` swaps each for a copy in the document, after
 * which it only refers to them. `m_arcsInDocument` then decides whether `Serialize` exchanges
 * references, which need `ResolveObjectIDs` after loading, or whole arc records.
 */
#include "module/model/ring_section.h"

#include <algorithm>
#include <cmath>

#include "module/model/lining_document.h"
#include "module/model/persistence.h"
#include "module/resources/strings.h"

namespace {

/// What stands before an arc's record in the section's own, or in place of it.
enum class ArcMark { kMissing = -1, kPresent = 1 };

// Gives zero only for a segment whose arc is missing; an index out of range has already thrown in
// `GetSegmentArc`, which uses `at`.
template <class Value>
Value ValueOrZero(const CKWSegmentArc* arc, Value (CKWSegmentArc::*get)() const) {
    return arc ? (arc->*get)() : Value{};
}

/// The direction in which a side lies.
double AxisOf(Side side) {
    // Right is a full turn rather than 0, so that taking up to a quarter turn off any axis never
    // gives a negative start angle.
    constexpr SideValues kAxes{.top = kPi / 2, .bottom = 3 * kPi / 2, .right = kTwoPi, .left = kPi};
    return kAxes[side];
}

}  // namespace

const CRuntimeClass CKWSTGeneralSect::kClass = ModelClass<CKWSTGeneralSect, CKWSection>("CKWSTGeneralSect");

CKWSegmentArc* AddSegmentArcCopyToDoc(CKWDoc& doc, const CKWSegmentArc& arc) {
    return &doc.Add(std::make_unique<CKWSegmentArc>(arc));
}

void CKWSTGeneralSect::Segment::Own(std::unique_ptr<CKWSegmentArc> newArc) {
    owned = std::move(newArc);
    arc = owned.get();
}

CKWSTGeneralSect::CKWSTGeneralSect(SegmentLayoutParam layout) : m_layout(std::move(layout)) { RebuildSegments(); }

// The clone owns its arcs even when this section's are in a document, because its
// `m_arcsInDocument` stays false. A missing arc still gets an entry, which keeps the indices
// aligned.
std::unique_ptr<CKWSTGeneralSect> CKWSTGeneralSect::Clone() const {
    auto clone = std::make_unique<CKWSTGeneralSect>();
    clone->m_layout = m_layout;
    for (const Segment& segment : m_segments) {
        Segment& copy = clone->m_segments.emplace_back();
        if (segment.arc) copy.Own(std::make_unique<CKWSegmentArc>(*segment.arc));
    }
    return clone;
}

int CKWSTGeneralSect::SetParameters(const SegmentLayoutParam& layout) {
    if (const int fault = ValidateSegments(layout)) return fault;
    m_layout = layout;
    RebuildSegments();
    return 0;
}

// Drops segments from the end, marking their arcs deleted first, since a document may still hold
// them. Segments added by growing have no arc until `RebuildSegments` makes one.
void CKWSTGeneralSect::ResizeSegments(std::size_t count) {
    for (; m_segments.size() > count; m_segments.pop_back()) {
        if (m_segments.back().arc) m_segments.back().arc->Delete();
    }
    m_segments.resize(count);
}

void CKWSTGeneralSect::RebuildSegments() {
    std::vector<SegmentLayoutRow>& rows = m_layout.rows;
    m_layout.positionAngle = DropWholeTurns(m_layout.positionAngle);
    const double boltSpacing = StdBoltAngle(rows);
    const std::vector<SegmentPlacement> placements = PlaceSegments(rows, m_layout.positionAngle);

    ResizeSegments(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (boltSpacing == 0 && i + 1 < rows.size()) rows[i].theta1 = std::abs(rows[i].theta1);
        // A new arc belongs to the section even when its neighbours are already in a document;
        // attaching again hands over just the new ones.
        if (!m_segments[i].arc) m_segments[i].Own(std::make_unique<CKWSegmentArc>());

        CKWSegmentArc& arc = *m_segments[i].arc;
        arc.SetRadius(GetCentreLineRadius());
        arc.SetStartAngle(placements[i].startAngle);
        arc.SetEndAngle(placements[i].endAngle);
        // The count has to come before the two bolt angles, because `SetBoltCount` sets both to 0.
        arc.SetBoltCount(rows[i].boltCount);
        arc.SetStartBoltAngle(placements[i].theta1);
        arc.SetEndBoltAngle(placements[i].theta2);
        arc.SetStdBoltAngle(boltSpacing);
    }
}

// Relies on there being at least as many rows as segments. A default section has no segments yet
// and so measures an empty span.
double CKWSTGeneralSect::GetStdBoltAngle() const {
    return StdBoltAngle(std::span(m_layout.rows).first(m_segments.size()));
}

int CKWSTGeneralSect::GetSegBoltCount(int segment) const {
    return ValueOrZero(GetSegmentArc(segment), &CKWSegmentArc::GetBoltCount);
}

double CKWSTGeneralSect::GetSegStartBoltAngle(int segment) const {
    return ValueOrZero(GetSegmentArc(segment), &CKWSegmentArc::GetStartBoltAngle);
}

double CKWSTGeneralSect::GetSegEndBoltAngle(int segment) const {
    return ValueOrZero(GetSegmentArc(segment), &CKWSegmentArc::GetEndBoltAngle);
}

double CKWSTGeneralSect::GetSegIncludedAngle(int segment) const {
    return ValueOrZero(GetSegmentArc(segment), &CKWSegmentArc::GetIncludedAngle);
}

bool CKWSTGeneralSect::IsEqual(const CKWSection& other) const {
    const auto* ring = dynamic_cast<const CKWSTGeneralSect*>(&other);
    if (!ring) return false;

    const auto sameRow = [](const SegmentLayoutRow& a, const SegmentLayoutRow& b) {
        return a.boltCount == b.boltCount && IsSameNumber(a.theta1, b.theta1);
    };
    const auto sameArc = [](const Segment& a, const Segment& b) {
        return a.arc && b.arc ? a.arc->IsEqual(*b.arc) : !a.arc && !b.arc;
    };
    return IsSameNumber(m_layout.innerRadius, ring->m_layout.innerRadius) &&
           IsSameNumber(m_layout.outerRadius, ring->m_layout.outerRadius) &&
           IsSameNumber(m_layout.positionAngle, ring->m_layout.positionAngle) &&
           std::ranges::equal(m_layout.rows, ring->m_layout.rows, sameRow) &&
           std::ranges::equal(m_segments, ring->m_segments, sameArc);
}

void CKWSTGeneralSect::AttachToDocument(LiningDocument& doc) {
    for (int number = 1; Segment & segment : m_segments) {
        if (segment.owned) {
            segment.owned->SetName(LoadString(IDS_SEGMENT) + Format("% d", number));
            segment.arc = AddSegmentArcCopyToDoc(doc, *segment.owned);
            segment.owned.reset();
        }
        // Counts the skipped segments too, so an arc added eighth is named 8 although the first
        // seven were attached earlier.
        ++number;
    }
    m_arcsInDocument = true;
    doc.UpdateDisplay();
}

// The arcs must be marked before the document is told to clean up. The layout stays, so
// `RebuildSegments` can make them again.
void CKWSTGeneralSect::DetachFromDocument(CKWDoc& doc) {
    ResizeSegments(0);
    if (m_arcsInDocument) doc.CleanDeletedObjects();
}

void CKWSTGeneralSect::ResolveObjectIDs(const CKWDoc& doc) {
    for (Segment& segment : m_segments) segment.arc.Resolve(doc.GetDrawList());
}

// Missing arcs are skipped, so a position in the result need not be a segment number.
std::vector<CKWCurve*> CKWSTGeneralSect::GetCurveList() const {
    std::vector<CKWCurve*> curves;
    for (const Segment& segment : m_segments) {
        if (segment.arc) curves.push_back(segment.arc.Get());
    }
    return curves;
}

NodeList CKWSTGeneralSect::GetSideBoundary(SideExtent extent, Side side, NodeSpan nodes) const {
    // For the top, a half runs from 0 to 180 degrees and the smaller extent from 45 to 135. The
    // nodes are sought on the whole centre circle, whatever the joints between segments.
    const double reach = extent == SideExtent::kHalf ? kPi / 2 : kPi / 4;
    NodeList boundary;
    OrderNodesOnCurve(nodes, CKWArc({}, GetCentreLineRadius(), AxisOf(side) - reach, AxisOf(side) + reach), boundary);
    return boundary;
}

// The radii may have been entered either way round: 3.0 and 2.7 still give an inner diameter of
// 5.4 and an outer radius of 3.0.
double CKWSTGeneralSect::GetInnerDiameter() const { return 2 * std::min(m_layout.innerRadius, m_layout.outerRadius); }

double CKWSTGeneralSect::GetOuterRadius() const { return std::max(m_layout.innerRadius, m_layout.outerRadius); }

double CKWSTGeneralSect::GetHalfThickness() const { return std::abs(m_layout.outerRadius - m_layout.innerRadius) / 2; }

void CKWSTGeneralSect::Serialize(CArchive& ar) {
    CKWSection::Serialize(ar);
    // The dialog shows the radii as diameters in millimetres, and the angle in degrees less 90.
    for (double* radius : {&m_layout.innerRadius, &m_layout.outerRadius}) {
        ExchangeInRange(ar, *radius, StoredRange{}.Shown(2 * kMmPerMetre), "管片直径");
    }
    ExchangeInRange(ar, m_layout.positionAngle, StoredRange{}.InDegrees(), "管片定位角");
    ar.Exchange(m_arcsInDocument);

    // The size passed is what a segment takes at the least: `theta1`, the bolt count, and the
    // arc's mark or identifier.
    const std::size_t count = ar.ExchangeIntCount(m_segments.size(), sizeof(double) + 2 * sizeof(int));
    if (ar.IsLoading()) {
        // Rows and segments get the same length here, which `GetStdBoltAngle` depends on.
        m_layout.rows.resize(count);
        m_segments = std::vector<Segment>(count);
    }
    for (SegmentLayoutRow& row : std::span(m_layout.rows).first(count)) {
        ExchangeFinite(ar, row.theta1);
        ar.Exchange(row.boltCount);
        ar.Require(row.boltCount >= 0 && row.boltCount <= kMaxSegmentBolts, "断面的螺栓数超出范围");
    }
    for (Segment& segment : m_segments) {
        if (m_arcsInDocument) {
            segment.arc.Serialize(ar);
        } else {
            SerializeOwnArc(ar, segment);
        }
    }
}

void CKWSTGeneralSect::SerializeOwnArc(CArchive& ar, Segment& segment) {
    ArcMark mark = segment.arc ? ArcMark::kPresent : ArcMark::kMissing;
    ar.Exchange(mark);
    // After any mark but `kPresent` no record is read, and the loaded segment stays without an
    // arc.
    if (mark != ArcMark::kPresent) return;
    if (ar.IsLoading()) segment.Own(std::make_unique<CKWSegmentArc>());
    segment.arc->Serialize(ar);
}

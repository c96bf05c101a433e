#pragma once

#include <memory>
#include <vector>

#include "module/model/section.h"
#include "module/model/segment_arc.h"
#include "module/model/segment_layout.h"
#include "platform/host/drawing/object_ref.h"

/// A circular ring of rectangular segments. It has one arc for each segment, which it owns until it is attached to a
/// document. Segments are counted from 0, and angles are in radians.
class CKWSTGeneralSect : public CKWSection {
public:
    DECLARE_RUNTIME_CLASS

    /// The default layout, without arcs yet.
    CKWSTGeneralSect() = default;
    /// Takes the layout unchecked.
    explicit CKWSTGeneralSect(SegmentLayoutParam layout);

    /// A section with a new default name and its own copies of the arcs.
    std::unique_ptr<CKWSTGeneralSect> Clone() const;

    const SegmentLayoutParam& GetParameters() const { return m_layout; }
    /// Takes the layout and returns 0, or returns the code of `ValidateSegments` and changes nothing.
    int SetParameters(const SegmentLayoutParam& layout);
    /// 0 for a layout that can be built; see `FindLayoutFault` for the other codes.
    static int ValidateSegments(const SegmentLayoutParam& layout) { return FindLayoutFault(layout.rows); }
    /// Fits the arcs to the layout. Those that stay keep their material and division count.
    void RebuildSegments();

    double GetPositionAngle() const { return m_layout.positionAngle; }
    /// The angle between neighbouring bolts; 0 for a ring without bolts.
    double GetStdBoltAngle() const;

    int GetSegmentCount() const { return static_cast<int>(m_segments.size()); }
    /// Null when the arc is missing; the four values below are then 0.
    CKWSegmentArc* GetSegmentArc(int segment) const { return m_segments.at(segment).arc.Get(); }
    int GetSegBoltCount(int segment) const;
    double GetSegStartBoltAngle(int segment) const;
    double GetSegEndBoltAngle(int segment) const;
    double GetSegIncludedAngle(int segment) const;

    SectionType GetSectionType() const override { return SectionType::kSegmentRing; }
    bool IsEqual(const CKWSection& other) const override;

    void AttachToDocument(LiningDocument& doc) override;
    void DetachFromDocument(CKWDoc& doc) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

    std::vector<CKWCurve*> GetCurveList() const override;
    NodeList GetSideBoundary(SideExtent extent, Side side, NodeSpan nodes) const override;
    bool UsesBottomEdgeSprings() const override { return true; }

    /// As it was entered, while the diameter and the outer radius go by which of the two radii is the smaller.
    double GetInnerRadius() const override { return m_layout.innerRadius; }
    double GetInnerDiameter() const override;
    double GetOuterRadius() const override;
    double GetCalcDiameter() const override { return m_layout.innerRadius + m_layout.outerRadius; }
    double GetHalfThickness() const override;
    double GetCrownHalfThickness() const override { return GetHalfThickness(); }
    double GetCentreLineBottom() const override { return -GetCentreLineRadius(); }
    double GetCentreLineHeight() const override { return GetCalcDiameter(); }
    double GetInnerCrownHeight() const override { return GetCentreLineRadius() + GetInnerDiameter() / 2; }

    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;

private:
    struct Segment {
        void Own(std::unique_ptr<CKWSegmentArc> newArc);

        CKWObjectRef<CKWSegmentArc> arc;
        std::unique_ptr<CKWSegmentArc> owned;  ///< the same arc, until a document takes it over
    };

    double GetCentreLineRadius() const { return GetCalcDiameter() / 2; }
    void ResizeSegments(std::size_t count);
    static void SerializeOwnArc(CArchive& ar, Segment& segment);

    SegmentLayoutParam m_layout;
    bool m_arcsInDocument = false;
    std::vector<Segment> m_segments;
};

/// Puts a copy of the arc into the document and its drawing tree, and returns the copy.
CKWSegmentArc* AddSegmentArcCopyToDoc(CKWDoc& doc, const CKWSegmentArc& arc);

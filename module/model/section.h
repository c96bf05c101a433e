#pragma once

#include <vector>

#include "module/model/node_order.h"
#include "module/model/side.h"
#include "module/model/workspace_item.h"
#include "platform/foundation/object.h"

class CKWDoc;
class LiningDocument;
class ReportPen;

enum class SectionType { kNone = -1, kSegmentRing = 0 };

/// The lining in the tunnel's cross-section, as loads and dialogs see it whatever its kind. Its centre is the origin,
/// and lengths are in metres.
class CKWSection : public CObject, public CKWWorkspaceItem {
public:
    DECLARE_RUNTIME_CLASS

    /// Uses up a number, which makes the name when none is given.
    explicit CKWSection(CString name = {});
    CKWSection(const CKWSection&) = delete;

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    virtual SectionType GetSectionType() const { return SectionType::kNone; }

    /// Compares the shape; not the name.
    virtual bool IsEqual(const CKWSection&) const { return true; }
    bool IsDifferent(const CKWSection& other) const { return !IsEqual(other); }

    /// Hands the section's curves to the document, which owns them from then on.
    virtual void AttachToDocument(LiningDocument&) {}
    void ReattachToDocument(LiningDocument& doc) { AttachToDocument(doc); }
    /// Destroys the section's curves.
    virtual void DetachFromDocument(CKWDoc&) {}
    /// Finds the curves once the whole document has been read. Throws an archive error when they are not there.
    virtual void ResolveObjectIDs(const CKWDoc&) {}

    /// The centre line, as a chain that runs anticlockwise.
    virtual std::vector<CKWCurve*> GetCurveList() const { return {}; }
    /// Those of `nodes` that lie on one side of the centre line, anticlockwise.
    virtual NodeList GetSideBoundary(SideExtent, Side, NodeSpan /*nodes*/) const { return {}; }
    /// Whether the ground springs of the bottom lie along its edges, rather than stand at its nodes.
    virtual bool UsesBottomEdgeSprings() const { return false; }

    virtual double GetInnerRadius() const { return 0; }
    virtual double GetInnerDiameter() const { return 0; }
    virtual double GetOuterRadius() const { return 0; }
    /// The diameter of the centre line.
    virtual double GetCalcDiameter() const { return 0; }
    virtual double GetHalfThickness() const { return 0; }
    virtual double GetCrownHalfThickness() const { return 0; }

    /// The y of the centre line's lowest point: the datum of water heads and of the next two heights.
    virtual double GetCentreLineBottom() const { return 0; }
    virtual double GetCentreLineHeight() const { return 0; }
    virtual double GetInnerCrownHeight() const { return 0; }

    /// Goes on in the paragraph that the caller has begun.
    virtual void WriteReport(ReportPen&) const {}
    void Serialize(CArchive& ar) override;

    CString GetItemText() const override { return m_name; }
    int GetContextMenuId() const override;
    int GetDefaultCommandId() const override;

private:
    CString m_name;
};

#pragma once

#include <vector>

#include "module/model/load_type.h"
#include "module/model/node_order.h"
#include "module/model/object_list.h"
#include "module/model/workspace_item.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/mesh/side_force.h"

class CKWDoc;
class CKWSection;
class CKWSurroundingRock;
class ReportPen;

/// A load on the ring. It keeps characteristic values, and shows them, times its partial factor, as boundary objects
/// on the mesh. The document owns those objects; the section and the rock belong to the analysis model.
class CKWLoad : public CObject, public CKWWorkspaceItem {
public:
    DECLARE_RUNTIME_CLASS

    /// Uses up a number, which makes the name when none is given.
    explicit CKWLoad(CString name = {});
    CKWLoad(const CKWLoad&) = delete;

    const CString& GetName() const { return m_name; }
    virtual LoadType GetLoadType() const { return LoadType::kNone; }

    const CKWSection* GetSection() const { return m_section; }
    virtual void SetSection(const CKWSection* section) { m_section = section; }
    const CKWSurroundingRock* GetSurroundingRock() const { return m_rock; }
    void SetSurroundingRock(const CKWSurroundingRock* rock) { m_rock = rock; }

    /// The partial factor that acts, with which every value of the load is computed: the one that the load keeps, 1
    /// in place of one that is not strictly between 0 and 2, and 1 whatever it keeps while partial factors do not act.
    double GetFactor() const { return m_factorsAct ? AcceptFactor(m_factor) : 1; }
    /// The factor to keep, and to save, whether or not it acts.
    virtual void SetFactor(double factor) { m_factor = AcceptFactor(factor, 0); }
    /// Whether partial factors act, as the design code says; the factor that the load keeps stays as it is. Follow
    /// with `UpdateModel` to give the boundary objects their new values.
    void SetFactorsAct(bool act) { m_factorsAct = act; }

    /// Puts a water load at the level of this work-condition entry, and names it for that level. Other loads have no
    /// levels. The new level may need objects that the old one did not: follow with `ApplyToModel`.
    virtual void SetCondition(LoadType) {}

    /// Creates on `nodes` whatever boundary objects the load still lacks, and gives all of them their values.
    virtual void ApplyToModel(CKWDoc&, NodeSpan /*nodes*/) {}
    /// Brings the boundary objects that exist up to date.
    virtual void UpdateModel(CKWDoc&) {}
    /// Marks the boundary objects deleted; it is for the caller to purge them.
    virtual void RemoveFromModel() { m_arrowLines.DeleteObjects(); }
    /// Lets go of the mesh, which is about to be deleted.
    virtual void Reset(CKWDoc&) { RemoveFromModel(); }
    virtual bool HasModelObjects() const { return false; }

    /// The distributed forces on element edges, each part of the load in element order. Every one has a next force at
    /// the other end of its edge. Side forces and springs are not among them.
    virtual std::vector<CKWBndFrc*> GetEdgeForces() const { return {}; }

    virtual void WriteReport(ReportPen&) const {}

    void Serialize(CArchive& ar) override;
    /// Finds the boundary objects once the whole document has been read. Throws an archive error when an identifier
    /// names no object, or one of another kind.
    virtual void ResolveObjectIDs(const CKWDoc& doc);

    CString GetItemText() const override { return m_name; }

    /// Those of `nodes` that lie on the section's centre line, anticlockwise; none without a section.
    NodeList OrderSectionNodes(NodeSpan nodes) const;
    /// The nodes of the half ring on one side. Those of the right side may come twice.
    NodeList CollectSideNodes(NodeSpan nodes, Side side) const;

protected:
    void SetName(CString name) { m_name = std::move(name); }

    /// Creates a side force, still without values, beside `nodes`, and the line on which its arrows stand.
    CKWDrwBndFrcFS* AddSideForce(CKWDoc& doc, NodeSpan nodes, Side side);

private:
    const CKWSection* m_section = nullptr;
    const CKWSurroundingRock* m_rock = nullptr;
    ObjectList<CKWLine> m_arrowLines;
    double m_factor = 1;
    bool m_factorsAct = true;
    CString m_name;
};

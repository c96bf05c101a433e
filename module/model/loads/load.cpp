/*
 * Holds what the loads share: name, kept factor, arrow lines and the choice of nodes on the ring.
 * Nodes are first put in order along the section's centre line, and sides are then cut out of that
 * ordered list.
 */
#include "module/model/loads/load.h"

#include "module/model/loads/boundary_builders.h"
#include "module/model/persistence.h"
#include "module/model/section.h"
#include "platform/host/document/drawing_document.h"

namespace {

NameCounter g_loadCounter;

}  // namespace

const CRuntimeClass CKWLoad::kClass = ModelClass<CKWLoad>("CKWLoad");

CKWLoad::CKWLoad(CString name) : m_name(std::move(name)) {
    const int number = g_loadCounter.Next();
    if (m_name.empty()) m_name = Format("荷载%d", number);
}

void CKWLoad::Serialize(CArchive& ar) {
    ar.Exchange(m_name);
    // One counter serves all loads, yet it is written into the record of each; without it the
    // fields that follow would be misread.
    g_loadCounter.Serialize(ar);
    ExchangeInRange(ar, m_factor, {0, 2}, "荷载分项系数");
    m_arrowLines.Serialize(ar);
}

void CKWLoad::ResolveObjectIDs(const CKWDoc& doc) { m_arrowLines.Resolve(doc.GetDrawList()); }

NodeList CKWLoad::OrderSectionNodes(NodeSpan nodes) const {
    return m_section ? OrderNodesOnCurves(nodes, m_section->GetCurveList()) : NodeList{};
}

NodeList CKWLoad::CollectSideNodes(NodeSpan nodes, Side side) const {
    const NodeList ordered = OrderSectionNodes(nodes);
    const std::optional<ExtremeNodes> extremes = GetExtremeNodes(ordered);
    // Without a section the ordered list is empty. That case has to end here, because `m_section`
    // is used unchecked below.
    if (!extremes) return {};

    NodeList sideNodes = m_section->GetSideBoundary(SideExtent::kHalf, side, ordered);
    if (side != Side::kRight) return sideNodes;

    // The right side takes in the stretches that lead from its extreme to the top and from the bottom to the list's
    // end.
    const auto walk = [&](std::size_t from, std::size_t last) {
        // The node at `last` is included. From 2 to 5 the walk visits 2, 3, 4 and 5; if `last` is
        // not met, it runs to the end of the list.
        for (std::size_t position = from; position < ordered.size(); ++position) {
            if (IsOffStraightRun(ordered, position, side)) sideNodes.push_back(ordered[position]);
            if (position == last) break;
        }
    };
    walk(extremes->right, extremes->top);
    // The list's size matches no position, so this walk goes on to the final node.
    if (m_section->UsesBottomEdgeSprings()) walk(extremes->bottom, ordered.size());
    return sideNodes;
}

CKWDrwBndFrcFS* CKWLoad::AddSideForce(CKWDoc& doc, NodeSpan nodes, Side side) {
    const SideForceObjects objects = AddSideForceObjects(doc, nodes, side);
    // The line is kept here for `RemoveFromModel`; the force itself is the caller's to keep track
    // of.
    m_arrowLines.Append(objects.arrowLine);
    return objects.force;
}

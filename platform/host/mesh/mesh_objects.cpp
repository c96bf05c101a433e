/*
 * Gives mesh nodes and elements their drawing, property rows and archive form. Each Serialize runs
 * the base class first and then exchanges its fields in a fixed order; that order is the stored
 * layout, so moving a call makes existing archives unreadable.
 */
#include "platform/host/mesh/mesh_objects.h"

#include <fmt/format.h>

#include "platform/host/drawing/exchange.h"
#include "platform/host/drawing/properties.h"

const CRuntimeClass CKWNode::kClass = CRuntimeClass::Of<CKWNode, CKWDrwGeneral>("CKWNode");
const CRuntimeClass CKWElement::kClass = CRuntimeClass::Of<CKWElement, CKWDrwGeneral>("CKWElement");

void CKWNode::Describe(CKWCanvas& canvas) const { canvas.Dot(m_position); }

std::vector<KWProperty> CKWNode::GetProperties() const {
    return {{"节点号", std::to_string(m_number)}, {"坐标", FormatPoint(m_position)}};
}

void CKWNode::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ar.Exchange(m_number);
    // Zero passes, being the value of a node that has not been numbered yet.
    ar.Require(m_number >= 0, "节点号无效");
    ExchangeFinite(ar, m_position);
}

void CKWElement::Describe(CKWCanvas& canvas) const {
    // A line element is an open path, while the plane shapes close back to their first point.
    if (m_shape == KWElementShape::kLine) {
        canvas.Polyline(m_points);
    } else {
        canvas.Polygon(m_points);
    }
}

std::vector<KWProperty> CKWElement::GetProperties() const {
    return {{"单元号", std::to_string(m_number)}, {"节点号", fmt::to_string(fmt::join(m_nodes, ", "))}};
}

void CKWElement::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ar.Exchange(m_number);
    ar.Require(m_number >= 0, "单元号无效");
    ExchangeEnum(ar, m_shape, KWElementShape::kLine, KWElementShape::kQuadrangle);
    ExchangeNumbers(ar, m_nodes);
    ExchangeFinite(ar, m_points);
}

#pragma once

#include "platform/host/mesh/boundary.h"

enum class KWSideOrientation { kNone = 0, kVertical = 1, kHorizontal = 2 };

/// A pressure on one whole side of a structure, shown on a line beside it. Its own value (x, y) holds at the lower or
/// left end and that of its next force at the other. It is not of the class id `kForce`: it loads no single edge.
class CKWDrwBndFrcFS : public CKWBndFrc {
public:
    DECLARE_RUNTIME_CLASS

    /// The element edges of the side, two node numbers to each.
    void SetEdges(std::vector<int> nodeNumbers) { m_edges = std::move(nodeNumbers); }

    /// Places the arrows beside `bounds`, the bounds of the side's nodes: on the vertical line x = `lineCoordinate`,
    /// or the horizontal line y = `lineCoordinate`.
    void SetSide(KWSideOrientation orientation, const KWRect& bounds, double lineCoordinate);

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWDrwBndFrcFS>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kSideForce; }
    CString GetKindName() const override { return "侧面分布力"; }
    bool StandsAtNode() const override { return false; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    std::vector<int> m_edges;
    KWSideOrientation m_orientation = KWSideOrientation::kNone;
    KWRect m_bounds{0, 0, 0, 0};
    double m_lineCoordinate = 0;
};

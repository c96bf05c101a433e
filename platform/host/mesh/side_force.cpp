/*
 * Draws, lists and stores the load on a whole side of a structure. SetSide fixes the line on which
 * the arrows stand; Describe spans it between the ends of the bounds and hands the values of this
 * force and the next to DrawLoadBlock. Without a next force or an orientation nothing is drawn.
 */
#include "platform/host/mesh/side_force.h"

#include "platform/host/drawing/exchange.h"
#include "platform/host/mesh/symbols.h"

const CRuntimeClass CKWDrwBndFrcFS::kClass = CRuntimeClass::Of<CKWDrwBndFrcFS, CKWBndFrc>("CKWDrwBndFrcFS");

void CKWDrwBndFrcFS::SetSide(KWSideOrientation orientation, const KWRect& bounds, double lineCoordinate) {
    m_orientation = orientation;
    m_bounds = bounds.IsEmpty() ? KWRect{0, 0, 0, 0} : bounds;
    m_lineCoordinate = lineCoordinate;
}

void CKWDrwBndFrcFS::Describe(CKWCanvas& canvas) const {
    const CKWBndFrc* next = GetNextFrc();
    if (!next || m_orientation == KWSideOrientation::kNone) return;

    const bool vertical = m_orientation == KWSideOrientation::kVertical;
    // Bounds from (0, 0) to (10, 6) with a vertical line at x = 12 give an arrow line from (12, 0)
    // to (12, 6).
    const KWPoint from = vertical ? KWPoint{m_lineCoordinate, m_bounds.ymin} : KWPoint{m_bounds.xmin, m_lineCoordinate};
    const KWPoint to = vertical ? KWPoint{m_lineCoordinate, m_bounds.ymax} : KWPoint{m_bounds.xmax, m_lineCoordinate};
    // In that example (12, 3) - (5, 3) = (7, 0), so the arrows stand to the right of the line,
    // whichever way they point.
    const KWPoint awayFromStructure = Lerp(from, to, 0.5) - m_bounds.Center();

    const tagKWDRAWSETTING& setting = canvas.GetSetting();
    // The third component has no part in the arrow.
    const auto arrow = [&](const CKWBndFrc& end) {
        return ArrowOf({end.GetFrcValue()[0], end.GetFrcValue()[1]}, setting);
    };
    DrawLoadBlock(canvas, {from, arrow(*this)}, {to, arrow(*next)}, CountSymbols(Distance(from, to), setting.size),
                  awayFromStructure);
}

std::vector<KWProperty> CKWDrwBndFrcFS::GetProperties() const {
    const bool vertical = m_orientation == KWSideOrientation::kVertical;
    std::vector<KWProperty> properties{{vertical ? "下端" : "左端", FormatComponents(m_value, KWCoordOption::kGlobal)}};
    if (const CKWBndFrc* next = GetNextFrc()) {
        properties.push_back(
            {vertical ? "上端" : "右端", FormatComponents(next->GetFrcValue(), KWCoordOption::kGlobal)});
    }
    return properties;
}

void CKWDrwBndFrcFS::Serialize(CArchive& ar) {
    CKWBndFrc::Serialize(ar);
    ExchangeNumbers(ar, m_edges);
    ExchangeEnum(ar, m_orientation, KWSideOrientation::kNone, KWSideOrientation::kHorizontal);
    ExchangeFinite(ar, m_bounds, m_lineCoordinate);
}

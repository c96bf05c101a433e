/*
 * Gives the basic shapes their geometry, drawing, property texts and storage. `Describe` passes a
 * shape to whichever canvas it is given, so painting and measuring share one description. Lines
 * and arcs also convert between a point and a length along the curve, with `GetPointAt` and
 * `Project`. Each `Serialize` runs its base's part first, and its order of fields is the order in
 * the archive.
 */
#include "platform/host/drawing/shapes.h"

#include <algorithm>

#include "platform/foundation/angle.h"
#include "platform/host/drawing/exchange.h"
#include "platform/host/drawing/properties.h"

// The second type argument repeats the base in the class declaration, so the two must change
// together.
const CRuntimeClass CKWCurve::kClass = CRuntimeClass::Of<CKWCurve, CKWDrwGeneral>("CKWCurve");
const CRuntimeClass CKWLine::kClass = CRuntimeClass::Of<CKWLine, CKWCurve>("CKWLine");
const CRuntimeClass CKWArc::kClass = CRuntimeClass::Of<CKWArc, CKWCurve>("CKWArc");
const CRuntimeClass CKWCircle::kClass = CRuntimeClass::Of<CKWCircle, CKWDrwGeneral>("CKWCircle");
const CRuntimeClass CKWPolyLine::kClass = CRuntimeClass::Of<CKWPolyLine, CKWDrwGeneral>("CKWPolyLine");
const CRuntimeClass CKWSimpleText::kClass = CRuntimeClass::Of<CKWSimpleText, CKWDrwGeneral>("CKWSimpleText");

// `along` is a length from the start, not a fraction, and is not clamped.
KWPoint CKWLine::GetPointAt(double along) const { return m_from + Direction(m_to - m_from) * along; }

double CKWLine::Project(KWPoint point) const {
    // Beyond an end, that end is the answer: on a line from (0, 0) to (10, 0), the point (12, 3)
    // gives 10.
    return std::clamp(Dot(point - m_from, Direction(m_to - m_from)), 0.0, GetLength());
}

void CKWLine::Describe(CKWCanvas& canvas) const { canvas.Line(m_from, m_to); }

std::vector<KWProperty> CKWLine::GetProperties() const {
    return {{"起点", FormatPoint(m_from)}, {"终点", FormatPoint(m_to)}, {"长度", FormatNumber(GetLength())}};
}

void CKWLine::Serialize(CArchive& ar) {
    CKWCurve::Serialize(ar);
    ExchangeFinite(ar, m_from, m_to);
}

void CKWArc::SetCenter(KWPoint center) {
    m_center = center;
    Update();
}

void CKWArc::SetRadius(double radius) {
    m_radius = radius;
    Update();
}

void CKWArc::SetStartAngle(double angle) {
    m_startAngle = angle;
    Update();
}

void CKWArc::SetEndAngle(double angle) {
    m_endAngle = angle;
    Update();
}

double CKWArc::GetSweepAngle() const {
    const double sweep = NormalizeAngle(m_endAngle - m_startAngle);
    // From 350° to 10° the sweep is 20°. Equal angles would give 0, which stands for a full turn
    // here.
    return sweep < g_zero ? kTwoPi : sweep;
}

KWPoint CKWArc::GetPointAt(double along) const {
    // A length divided by the radius is an angle: at radius 2, a length of π is a quarter turn.
    // Radius 0 is handled apart to avoid the division.
    return m_radius == 0 ? m_center : Polar(m_center, m_radius, m_startAngle + along / m_radius);
}

double CKWArc::Project(KWPoint point) const {
    const KWPoint ray = point - m_center;
    const double angle = NormalizeAngle(std::atan2(ray.y, ray.x) - m_startAngle);
    const double sweep = GetSweepAngle();

    // A point just short of the start is the start, also on a full circle, where it is the end as well.
    const double shortOfStart = kTwoPi - angle;
    // Outside the sweep the nearer end wins. On an arc from 0° to 90°, a point at 300° is 60°
    // short of the start but 210° past the end, so it gives 0; one at 120° gives the end. With
    // radius 0 the first test holds and the result is 0.
    if (shortOfStart * m_radius < g_tolerance || shortOfStart < angle - sweep) return 0;
    return m_radius * std::min(angle, sweep);
}

void CKWArc::Describe(CKWCanvas& canvas) const { canvas.Arc(m_center, m_radius, m_startAngle, GetSweepAngle()); }

std::vector<KWProperty> CKWArc::GetProperties() const {
    return {{"圆心", FormatPoint(m_center)},
            {"半径", FormatNumber(m_radius)},
            {"起始角", FormatDegrees(Degrees(m_startAngle))},
            {"终止角", FormatDegrees(Degrees(m_endAngle))}};
}

void CKWArc::Serialize(CArchive& ar) {
    CKWCurve::Serialize(ar);
    ExchangeFinite(ar, m_center, m_radius, m_startAngle, m_endAngle);
}

void CKWCircle::Describe(CKWCanvas& canvas) const {
    if (m_fillMode == KWFillMode::kFilled) {
        canvas.Disc(m_center, m_radius);
    } else {
        canvas.Circle(m_center, m_radius);
    }
}

std::vector<KWProperty> CKWCircle::GetProperties() const {
    return {{"圆心", FormatPoint(m_center)}, {"半径", FormatNumber(m_radius)}};
}

void CKWCircle::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ExchangeFinite(ar, m_center, m_radius);
    // The limits go from low to high, and `kFilled` is the lower value.
    ExchangeEnum(ar, m_fillMode, KWFillMode::kFilled, KWFillMode::kOutline);
}

void CKWPolyLine::Describe(CKWCanvas& canvas) const {
    // The flag alone closes the shape, so the first point need not be repeated at the end of the
    // list.
    if (m_closed) {
        canvas.Polygon(m_points);
    } else {
        canvas.Polyline(m_points);
    }
}

std::vector<KWProperty> CKWPolyLine::GetProperties() const {
    return {{"顶点数", std::to_string(m_points.size())}, {"闭合", m_closed ? "是" : "否"}};
}

void CKWPolyLine::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ExchangeFinite(ar, m_points);
    ar.Exchange(m_closed);
}

void CKWSimpleText::Describe(CKWCanvas& canvas) const { canvas.Text(m_text); }

std::vector<KWProperty> CKWSimpleText::GetProperties() const {
    // A fact is shown on one line, where a line break would join the words around it.
    CString content = m_text.text;
    // "C30\r\n1.25" becomes "C30 1.25". This works on a copy, so the text itself keeps its breaks.
    std::ranges::replace(content, '\n', ' ');
    std::erase(content, '\r');
    return {{"内容", content},
            {"位置", FormatPoint(m_text.position)},
            {"字高", FormatNumber(m_text.height)},
            {"旋转角", FormatDegrees(m_text.rotation)},
            {"字体", m_text.fontName}};
}

void CKWSimpleText::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ar.Exchange(m_text.text, m_text.fontName);
    ExchangeFinite(ar, m_text.position, m_text.height, m_text.rotation);
}

/*
 * Implements an arc that also carries a segment's bolts, joint, material and division count.
 * Setters that affect the picture end in `Update`, which discards the bolt symbols so that `Draw`
 * makes them again. The symbol sizes are shared by all arcs yet stored with each, so loading an
 * arc sets them for the whole program. The property page lives from `PreparePropertyDlg` to
 * `EndPropertyDlg`.
 */
#include "module/model/segment_arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "module/model/persistence.h"
#include "module/model/segment_arc_page.h"
#include "module/model/segment_layout.h"
#include "module/resources/strings.h"
#include "platform/host/drawing/gl_canvas.h"

namespace {

constexpr double kCos45 = std::numbers::sqrt2 / 2;

double g_boltSymbolSize = 0.08;
double g_jointSymbolSize = 0.08 * kCos45;

/// The page of the property sheet that is open. The sheet is modal, so there is never a second.
std::unique_ptr<CKWSegmentArcPropertyPage> g_page;

// A negative size is stored as its magnitude, which keeps to the rule that `Serialize` checks.
void SetSymbolSize(double& stored, double size) {
    if (!IsSameNumber(stored, size)) stored = std::abs(size);
}

}  // namespace

// The record leaves out CKWArc on purpose: a test for that kind finds the plain arcs of a drawing, and no segments.
const CRuntimeClass CKWSegmentArc::kClass = ModelClass<CKWSegmentArc, CObject>("CKWSegmentArc");

void CKWSegmentArc::SetJointAtStart(bool joint) {
    m_jointAtStart = joint;
    Update();
}

// Neither this number nor the division count is drawn, so their setters need no `Update`. A number
// of 0 or less becomes 1.
void CKWSegmentArc::SetMaterialNo(int number) { m_materialNo = std::max(number, 1); }

void CKWSegmentArc::SetDivisionCount(int count) { m_divisionCount = std::max(count, 0); }

// Clears the bolt angles, which belonged to the old count; callers set them afterwards.
void CKWSegmentArc::SetBoltCount(int count) {
    m_boltCount = std::max(count, 0);
    m_startBoltAngle = m_endBoltAngle = 0;
    Update();
}

void CKWSegmentArc::SetStartBoltAngle(double angle) {
    m_startBoltAngle = IfBolted(angle);
    Update();
}

void CKWSegmentArc::SetEndBoltAngle(double angle) {
    m_endBoltAngle = IfBolted(angle);
    Update();
}

void CKWSegmentArc::SetStdBoltAngle(double angle) {
    m_stdBoltAngle = std::max(angle, 0.0);
    Update();
}

// A segment from 350 to 20 degrees gives -330, and one added turn makes it 30. Equal ends are
// ambiguous: with bolts they mean a ring of a single segment and give a full turn, without bolts
// they give 0.
double CKWSegmentArc::GetIncludedAngle() const {
    double span = GetEndAngle() - GetStartAngle();
    if (span < 0) span += kTwoPi;
    const bool hasBolts = m_boltCount > 0 || (m_startBoltAngle != 0 && m_endBoltAngle != 0);
    return std::abs(span) < g_zero && hasBolts ? kTwoPi : span;
}

// With a start angle of 10 degrees, a start bolt angle of 5 and a spacing of 20, three bolts lie
// at 15, 35 and 55. The end bolt angle plays no part.
std::vector<KWPoint> CKWSegmentArc::GetBoltPositions() const {
    std::vector<KWPoint> positions;
    for (int bolt = 0; bolt < m_boltCount; ++bolt) {
        positions.push_back(
            Polar(GetCenter(), GetRadius(), GetStartAngle() + m_startBoltAngle + bolt * m_stdBoltAngle));
    }
    return positions;
}

bool CKWSegmentArc::IsEqual(const CKWSegmentArc& other) const {
    const bool sameArc = Coincide(GetCenter(), other.GetCenter()) && IsSameNumber(GetRadius(), other.GetRadius()) &&
                         IsSameNumber(GetStartAngle(), other.GetStartAngle()) &&
                         IsSameNumber(GetEndAngle(), other.GetEndAngle());
    const bool sameBolts = m_boltCount == other.m_boltCount && m_elemsBetweenBolts == other.m_elemsBetweenBolts &&
                           IsSameNumber(m_startBoltAngle, other.m_startBoltAngle) &&
                           IsSameNumber(m_endBoltAngle, other.m_endBoltAngle) &&
                           IsSameNumber(m_stdBoltAngle, other.m_stdBoltAngle);
    // Material number and division count are not compared, so arcs that differ only in these are
    // equal.
    return sameArc && sameBolts && m_jointAtStart == other.m_jointAtStart && m_newCentre == other.m_newCentre;
}

double CKWSegmentArc::GetBoltSymbolSize() { return g_boltSymbolSize; }

void CKWSegmentArc::SetBoltSymbolSize(double size) { SetSymbolSize(g_boltSymbolSize, size); }

double CKWSegmentArc::GetJointSymbolSize() { return g_jointSymbolSize; }

void CKWSegmentArc::SetJointSymbolSize(double size) { SetSymbolSize(g_jointSymbolSize, size); }

CKWStrokes CKWSegmentArc::MakeBoltSymbols() const {
    // Scaling by the cosine of 45 degrees makes the diagonal as long as the circle's radius, so
    // the ends of the cross touch the circle.
    const KWPoint diagonal = KWPoint{kCos45, kCos45} * g_boltSymbolSize;
    CKWStrokes strokes;
    for (const KWPoint bolt : GetBoltPositions()) {
        strokes.AddArc(bolt, g_boltSymbolSize, 0, kTwoPi);
        strokes.AddLine(bolt - diagonal, bolt + diagonal);
        strokes.AddLine(bolt + LeftOf(diagonal), bolt - LeftOf(diagonal));
    }
    return strokes;
}

void CKWSegmentArc::Update() {
    m_boltSymbols.Reset();
    CKWArc::Update();
}

void CKWSegmentArc::Draw(const tagKWDRAWSETTING& setting) {
    if (!HasBounding(setting)) return;
    CKWArc::Draw(setting);

    // Another document may have changed the size, and this one's arcs are not updated for that.
    if (std::exchange(m_compiledBoltSize, g_boltSymbolSize) != g_boltSymbolSize) m_boltSymbols.Reset();
    CKWGLCanvas(setting).SetPen({.color = GetColor()});
    m_boltSymbols.Draw([this] { MakeBoltSymbols().Draw(); });

    // The joint is built on each call with the current size, so it needs no counterpart to
    // `m_compiledBoltSize`.
    if (m_jointAtStart) {
        CKWCircle joint(GetStartPoint(), g_jointSymbolSize);
        joint.SetFillMode(KWFillMode::kFilled);
        joint.SetColor(kBlack);
        joint.Draw(setting);
    }
}

void CKWSegmentArc::GDI_Draw(const tagKWDRAWSETTING& setting) {
    if (!HasBounding(setting)) return;
    CKWArc::GDI_Draw(setting);
    // The strokes are made afresh here, independently of what `Draw` keeps.
    MakeBoltSymbols().GDI_Draw(setting, GetColor());
}

CString CKWSegmentArc::GetTipText(const tagKWDRAWSETTING&) const {
    return Format(LoadString(IDS_SEGMENT_TIP), GetCenter().x, GetCenter().y, GetRadius(), Degrees(GetStartAngle()),
                  Degrees(GetEndAngle()), m_materialNo, m_divisionCount);
}

void CKWSegmentArc::PreparePropertyDlg(const tagKWDRAWSETTING& setting, CPropertySheet& sheet,
                                       std::span<CKWDrwGeneral* const> selection) {
    CKWArc::PreparePropertyDlg(setting, sheet, selection);
    g_page = std::make_unique<CKWSegmentArcPropertyPage>();
    // An empty selection means that the dialog edits this arc alone.
    if (selection.empty()) {
        g_page->SetSegmentArc(*this);
    } else {
        g_page->SetSegmentArcList(selection);
    }
    // The sheet is given a bare pointer, so `g_page` has to keep the page alive until the dialog
    // ends.
    sheet.AddPage(g_page.get());
    sheet.SetActivePage(g_page.get());
}

void CKWSegmentArc::EndPropertyDlg(const tagKWDRAWSETTING& setting, bool ok) {
    CKWArc::EndPropertyDlg(setting, ok);
    // Edits reach the arcs only on OK, and before the page is destroyed; cancelling just drops it.
    if (ok && g_page) g_page->ApplyToSegmentArcs();
    g_page.reset();
}

void CKWSegmentArc::Serialize(CArchive& ar) {
    CKWArc::Serialize(ar);
    // Read into locals first, so the shared sizes change only after every check has passed.
    double boltSize = g_boltSymbolSize;
    double jointSize = g_jointSymbolSize;
    ar.Exchange(m_jointAtStart, m_newCentre, m_materialNo, m_divisionCount, m_boltCount);
    ExchangeFinite(ar, m_stdBoltAngle, m_startBoltAngle, m_endBoltAngle, boltSize, jointSize);
    ar.Exchange(m_elemsBetweenBolts);
    ar.Require(m_materialNo >= 1 && m_divisionCount >= 0, "管片的材料号或单元剖分数超出范围");
    ar.Require(m_boltCount >= 0 && m_boltCount <= kMaxSegmentBolts, "管片的螺栓数超出范围");

    // The sizes reach the arcs of every open document, so those of a damaged file must not.
    ar.Require(boltSize >= 0 && jointSize >= 0, "螺栓或接头的显示大小无效");
    // Saving puts the same values back; after loading several arcs, the last one read decides.
    g_boltSymbolSize = boltSize;
    g_jointSymbolSize = jointSize;
}

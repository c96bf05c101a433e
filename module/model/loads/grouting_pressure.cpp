/*
 * Puts one uniform pressure on the edges between the picked nodes and remembers the pick. While
 * forces exist, a further `ApplyToModel` changes only their values, so a new pick needs
 * `RemoveFromModel` first.
 */
#include "module/model/loads/grouting_pressure.h"

#include "module/model/persistence.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "platform/foundation/units.h"
#include "platform/host/document/drawing_document.h"

namespace {

constexpr COLORREF kGroutColor = RGB(80, 215, 96);

int g_nextForceNumber = 1;

}  // namespace

const CRuntimeClass CLdGroutingPressure::kClass = ModelClass<CLdGroutingPressure, CKWLoad>("CLdGroutingPressure");

CLdGroutingPressure::CLdGroutingPressure()
    : EdgeLoad(LoadString(IDS_GROUTING_PRESSURE), IDR_GROUTING_PRESSURE_MENU, ID_VIEW_GROUTING_PRESSURE) {}

void CLdGroutingPressure::SetSection(const CKWSection* section) {
    EdgeLoad::SetSection(section);
    // Only the loss of the section drops the pick; a change to another section leaves it.
    if (!section) m_pickedNodes = ObjectList<CKWNode>::Missing();
}

void CLdGroutingPressure::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    if (!m_forces.IsEmpty()) return;
    const NodeList ordered = OrderSectionNodes(nodes);
    // With a pressure of 0 no forces are created, but the pick is still kept below.
    if (!ordered.empty() && m_pressure != 0) {
        m_forces.Create(doc, ordered, kGroutColor);
        // A pick that holds no edge does not replace an earlier one.
        if (m_forces.IsEmpty()) return;
        m_forces.Name(LoadString(IDS_GROUTING_PRESSURE), g_nextForceNumber);
    }
    m_pickedNodes.Assign(ordered);
}

void CLdGroutingPressure::ComputeValues() {
    // Turns MPa into kPa, with the same sign as the ground water: 0.3 MPa with a factor of 1 gives
    // -300 kPa.
    m_forces.SetUniform({-kKilopascalsPerMegapascal * m_pressure * GetFactor()});
}

void CLdGroutingPressure::Reset(CKWDoc& doc) {
    EdgeLoad::Reset(doc);
    // `RemoveFromModel` alone keeps the pick. Here the nodes themselves are about to go, so the
    // list must not hold on to them.
    m_pickedNodes = ObjectList<CKWNode>::Missing();
}

void CLdGroutingPressure::WriteReport(ReportPen& pen) const { pen.Body(Format("灌浆压力强度：%.3f MPa", m_pressure)); }

void CLdGroutingPressure::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    ExchangeFinite(ar, m_pressure);  // typed as a design value, kept divided by the factor
    m_forces.Serialize(ar);
    m_pickedNodes.Serialize(ar);
}

void CLdGroutingPressure::ResolveObjectIDs(const CKWDoc& doc) {
    EdgeLoad::ResolveObjectIDs(doc);
    m_pickedNodes.Resolve(doc.GetDrawList());
}

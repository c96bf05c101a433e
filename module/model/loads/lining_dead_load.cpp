/*
 * Shows the lining's weight as a uniform downward force on the ring's edges. The design value
 * decides whether forces are created and how large they are; the unit weight goes only to the
 * report and the file.
 */
#include "module/model/loads/lining_dead_load.h"

#include "module/model/persistence.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"

namespace {

constexpr COLORREF kDeadLoadColor = RGB(80, 215, 96);

int g_nextForceNumber = 1;

}  // namespace

const CRuntimeClass CLdLiningDeadLoad::kClass = ModelClass<CLdLiningDeadLoad, CKWLoad>("CLdLiningDeadLoad");

CLdLiningDeadLoad::CLdLiningDeadLoad(double unitWeight, double designValue)
    : EdgeLoad(LoadString(IDS_LINING_DEAD_LOAD), IDR_LINING_DEAD_LOAD_MENU, ID_VIEW_LINING_DEAD_LOAD),
      m_unitWeight(unitWeight),
      m_designValue(designValue) {}

void CLdLiningDeadLoad::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    // The default design value is 0, so a load built without arguments creates no forces.
    if (!m_forces.IsEmpty() || m_designValue == 0) return;
    // The global axes are what make the second component in `ComputeValues` vertical; the two must
    // change together.
    m_forces.Create(doc, OrderSectionNodes(nodes), kDeadLoadColor, KWCoordOption::kGlobal);
    m_forces.Name(LoadString(IDS_LINING_DEAD_LOAD), g_nextForceNumber);
}

// With a factor of 1.2 and a design value of 10 the force is {0, -12}, straight down.
void CLdLiningDeadLoad::ComputeValues() { m_forces.SetUniform({0, -GetFactor() * m_designValue}); }

void CLdLiningDeadLoad::WriteReport(ReportPen& pen) const {
    pen.Body(Format("衬砌重度：%.3f kN/m3", m_unitWeight));
    pen.Body(Format("衬砌自重设计值：%.3f kN/m2", m_designValue));
}

void CLdLiningDeadLoad::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    ExchangeFinite(ar, m_unitWeight, m_designValue);
    m_forces.Serialize(ar);
}

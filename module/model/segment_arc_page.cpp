/*
 * Shows and edits one segment arc or a selection of them on a property page. A setter fills
 * `m_arcs`, OnInitDialog copies the first arc's values into the page's members, and the declared
 * fields display those members. On the way back OnKillActive notes which editable fields are
 * blank, and ApplyToSegmentArcs uses these notes to leave the matching values of the arcs alone.
 * OnApply tells the active document about the arcs once they have been written.
 */
#include "module/model/segment_arc_page.h"

#include <algorithm>

#include "module/model/segment_layout.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"
#include "platform/host/document/drawing_document.h"

void CKWSegmentArcPropertyPage::SetSegmentArc(CKWSegmentArc& arc) {
    m_multiple = false;
    m_arcs = {&arc};
}

void CKWSegmentArcPropertyPage::SetSegmentArcList(std::span<CKWDrwGeneral* const> selection) {
    // Set even for a selection of one arc, so blank fields are then allowed as well.
    m_multiple = true;
    m_arcs.clear();
    for (CKWDrwGeneral* object : selection) {
        // Other kinds of object in the selection yield null here and are left out.
        if (auto* arc = dynamic_cast<CKWSegmentArc*>(object)) m_arcs.push_back(arc);
    }
}

Fields CKWSegmentArcPropertyPage::DeclareFields() {
    // For a selection the arcs' own bounds take the place of the range check.
    const auto count = [this](int id, const char* label, int& member, int min, int max) -> Field {
        Field field = Integer(id, label, "", member);
        return m_multiple ? std::move(field).AllowBlank() : std::move(field).Range(min, max);
    };
    const auto angle = [this](int id, const char* label, double& member) -> Field {
        // The members stay in radians and only the display is in degrees: π/12 shows as 15.
        return Number(id, label, "度", member).InDegrees().AllowBlank(m_multiple).ReadOnly();
    };
    return {Group("管片属性", {
                                  count(IDC_MATERIAL_NO, "材料号:", m_materialNo, 1, 999999),
                                  count(IDC_DIVISION_COUNT, "单元剖分总数:", m_divisionCount, 1, 99999),
                                  count(IDC_BOLT_COUNT, "螺栓总数:", m_boltCount, 0, kMaxSegmentBolts).ReadOnly(),
                                  angle(IDC_START_BOLT_ANGLE, "起始螺栓角:", m_startBoltAngle),
                                  angle(IDC_END_BOLT_ANGLE, "中止螺栓角:", m_endBoltAngle),
                                  angle(IDC_STD_BOLT_ANGLE, "标准螺栓角:", m_stdBoltAngle),
                                  angle(IDC_INCLUDED_ANGLE, "管片夹角:", m_includedAngle),
                                  Check(IDC_JOINT_AT_START, "起点是结头", m_jointAtStart).Disabled(),
                              })};
}

// The first arc is the yardstick: a single arc that differs from it is enough to blank the field.
template <class Value>
void CKWSegmentArcPropertyPage::BlankIfMixed(int id, Value (CKWSegmentArc::*get)() const) {
    const auto isLikeFirst = [&](const CKWSegmentArc* arc) { return IsSameNumber((arc->*get)(), (m_arcs[0]->*get)()); };
    if (!std::ranges::all_of(m_arcs, isLikeFirst)) SetBlank(id);
}

void CKWSegmentArcPropertyPage::OnInitDialog() {
    // `at` throws if the selection held no segment arc.
    const CKWSegmentArc& arc = *m_arcs.at(0);
    m_materialNo = arc.GetMaterialNo();
    m_divisionCount = arc.GetDivisionCount();
    m_boltCount = arc.GetBoltCount();
    m_startBoltAngle = arc.GetStartBoltAngle();
    m_endBoltAngle = arc.GetEndBoltAngle();
    m_stdBoltAngle = arc.GetStdBoltAngle();
    m_includedAngle = arc.GetIncludedAngle();
    m_jointAtStart = arc.IsJointAtStart();
    m_initialised = true;
    // Must come before the blanking below, because it writes the members into all the fields and
    // would fill the blank ones again.
    UpdateData(false);

    BlankIfMixed(IDC_MATERIAL_NO, &CKWSegmentArc::GetMaterialNo);
    BlankIfMixed(IDC_DIVISION_COUNT, &CKWSegmentArc::GetDivisionCount);
    BlankIfMixed(IDC_BOLT_COUNT, &CKWSegmentArc::GetBoltCount);
    BlankIfMixed(IDC_START_BOLT_ANGLE, &CKWSegmentArc::GetStartBoltAngle);
    BlankIfMixed(IDC_END_BOLT_ANGLE, &CKWSegmentArc::GetEndBoltAngle);
    BlankIfMixed(IDC_INCLUDED_ANGLE, &CKWSegmentArc::GetIncludedAngle);
}

void CKWSegmentArcPropertyPage::OnSetActive() {
    // Showing the members again would fill the blank fields.
    if (!m_multiple) CPropertyPage::OnSetActive();
}

bool CKWSegmentArcPropertyPage::OnKillActive() {
    // Noted here because ApplyToSegmentArcs looks only at these flags, not at the fields.
    m_materialBlank = IsBlank(IDC_MATERIAL_NO);
    m_divisionBlank = IsBlank(IDC_DIVISION_COUNT);
    return CPropertyPage::OnKillActive();
}

bool CKWSegmentArcPropertyPage::OnApply() {
    if (!ApplyToSegmentArcs()) return false;
    if (CKWDoc* doc = g_GetActiveDocument()) {
        // A vector of derived pointers does not convert to one of base pointers, so a new one is
        // built from the range.
        doc->OnPropertyChanged(std::vector<CKWDrwGeneral*>(m_arcs.begin(), m_arcs.end()));
    }
    return true;
}

bool CKWSegmentArcPropertyPage::ApplyToSegmentArcs() {
    // Before OnInitDialog the members hold their initial zeros, which must not reach the arcs.
    // There is nothing to refuse, so this counts as success.
    if (!m_initialised) return true;
    // The default arc just passes: 5° + 10° - 15° = 0. An arc without bolts passes too, since its
    // three angles read as 0. Both refusals stand before the loop, so a refused page has changed
    // no arc.
    if (Degrees(m_startBoltAngle + m_endBoltAngle - m_stdBoltAngle) > g_zero) {
        AfxMessageBox(Format(LoadString(IDS_BOLT_ANGLES_TOO_WIDE), Degrees(m_stdBoltAngle)), Severity::kError);
        return false;
    }
    if (!m_multiple && m_arcs.front()->GetLock()) {
        AfxMessageBox(IDS_OBJECT_LOCKED, Severity::kInformation);
        return false;
    }
    for (CKWSegmentArc* arc : m_arcs) {
        if (!m_materialBlank) arc->SetMaterialNo(m_materialNo);
        if (!m_divisionBlank) arc->SetDivisionCount(m_divisionCount);
        arc->SetJointAtStart(m_jointAtStart);
    }
    return true;
}

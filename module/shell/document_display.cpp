// The document's small services, and the commands on what it shows.

#include <algorithm>

#include "module/model/segment_arc.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/display_setting_dialog.h"
#include "module/shell/document.h"
#include "platform/foundation/message.h"

namespace {

// The order is a preference: FitToResults takes the first kind here that can be shown, so segments
// come before joints and joints before bolts.
constexpr MemberKind kMemberKinds[] = {MemberKind::kSegment, MemberKind::kJoint, MemberKind::kBolt};

template <class Kind>
bool Is(const CKWDrwGeneral& object) {
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

// The one display group that an object belongs to. The first matching test wins, and an object of
// none of these kinds falls under kShowOthers, so UpdateDisplay always has a bit to test.
DisplayMask BitOf(const CKWDrwGeneral& object) {
    if (Is<CKWSegmentArc>(object)) return kShowSegments;
    if (Is<CKWLine>(object) || Is<CKWArc>(object)) return kShowSectionDrawing;
    if (Is<CKWNode>(object)) return kShowNodes;
    if (Is<CKWElement>(object)) return kShowElements;
    if (Is<CKWBndFrc>(object)) return kShowLoads;
    if (Is<CKWBndSpr>(object)) return kShowGroundSprings;
    return kShowOthers;
}

// Hands `holds` back unchanged, so a check can report its failure and return in one expression.
bool Guard(bool holds, int messageId) {
    if (!holds) AfxMessageBox(messageId, Severity::kError);
    return holds;
}

}  // namespace

bool PostDisplay::CanShow(const CBeamFEMPost* results, RingPosition ring, MemberKind kind) {
    // Bolts go only with the positions from kBetweenAB on, and segments and joints only with those
    // before it. A position before kBetweenAB with kBolt compares false with true and is refused.
    // This rests on the order of the RingPosition values.
    if ((ring >= RingPosition::kBetweenAB) != (kind == MemberKind::kBolt)) return false;
    // Without results one pair is still allowed, which gives FitToResults something to fall back
    // on.
    if (!results) return ring == RingPosition::kRingB && kind == MemberKind::kSegment;
    return std::ranges::any_of(results->GetElements(), [&](const ResultElement& element) {
        return element.ring == ring && element.kind == kind;
    });
}

bool PostDisplay::CanShow(const CBeamFEMPost* results, RingPosition ring) {
    return std::ranges::any_of(kMemberKinds, [&](MemberKind kind) { return CanShow(results, ring, kind); });
}

// Settles the position first, because the kind is then chosen among those that this position has.
// With null results, a bolt at kBetweenAB becomes a segment of ring B. If nothing can be shown
// even there, the kind stays as it was.
void PostDisplay::FitToResults(const CBeamFEMPost* results) {
    if (!CanShow(results, m_nPostPosition)) m_nPostPosition = RingPosition::kRingB;
    if (CanShow(results, m_nPostPosition, m_nPostMemberType)) return;
    const auto* first =
        std::ranges::find_if(kMemberKinds, [&](MemberKind kind) { return CanShow(results, m_nPostPosition, kind); });
    if (first != std::end(kMemberKinds)) m_nPostMemberType = *first;
}

void CQZInterPellunSTDoc::UpdateDisplay(UpdateHint hint) {
    for (CKWDrwGeneral* object : GetObjects()) object->SetVisible(m_nDisplayMask & BitOf(*object));
    UpdateAllViews(hint);
}

// Refreshes the views even when the mask is the same as before; OnReadResults relies on that when
// it passes the present mask.
void CQZInterPellunSTDoc::SetDisplayMask(DisplayMask mask) {
    m_nDisplayMask = mask;
    UpdateDisplay();
}

NodeList CQZInterPellunSTDoc::CollectNodes() const { return GetObjects<CKWNode>(); }

SectionSize CQZInterPellunSTDoc::GetSectionBH() const {
    return {.b = m_pModel->m_segmentJoint.THICK, .h = m_pModel->m_segmentJoint.h};
}

bool CQZInterPellunSTDoc::CheckSection() const { return Guard(m_pModel->GetSection(), IDS_NO_SECTION); }

bool CQZInterPellunSTDoc::CheckWorkCondition() const {
    return Guard(m_pModel->GetCurrentWorkCondition(), IDS_NO_CONDITION_FOR_LOAD);
}

bool CQZInterPellunSTDoc::CheckMesh() const { return Guard(!CollectNodes().empty(), IDS_NO_MESH); }

void CQZInterPellunSTDoc::MapDisplayCommands() {
    const auto mapToggle = [this](int id, DisplayMask bits) {
        // A toggle of several bits is on only when all of them are set. With bits 110 and mask 010
        // it counts as off, so the command gives 110, and the next use clears both.
        const auto isOn = [this, bits] { return (m_nDisplayMask & bits) == bits; };
        // `isOn` and `bits` are copied into the handler, since the locals of mapToggle are gone by
        // the time a command arrives.
        MapCommand(id, [=, this] { SetDisplayMask(isOn() ? m_nDisplayMask & ~bits : m_nDisplayMask | bits); });
        MapUpdate(id, [=](CCmdUI& ui) { ui.SetCheck(isOn()); });
    };
    mapToggle(ID_SHOW_MODEL, kShowModel);
    mapToggle(ID_SHOW_SEGMENTS, kShowSegments);
    mapToggle(ID_SHOW_NODES, kShowNodes);
    mapToggle(ID_SHOW_ELEMENTS, kShowElements);
    mapToggle(ID_SHOW_LOADS, kShowLoads);
    mapToggle(ID_SHOW_GROUND_SPRINGS, kShowGroundSprings);
    mapToggle(ID_SHOW_SECTION, kShowSectionDrawing);

    MapCommand(ID_SHOW_NODES_ONLY, [this] { SetDisplayMask(kShowNodes); });
    MapCommand(ID_SHOW_ELEMENTS_ONLY, [this] { SetDisplayMask(kShowElements); });
    MapCommand(ID_DISPLAY_SETTINGS, &CQZInterPellunSTDoc::OnDisplaySettings);
}

void CQZInterPellunSTDoc::OnDisplaySettings() {
    CDlgDisplaySetting dialog;
    dialog.m_unit = GetUnitInfo();
    dialog.m_size = GetSizeInfo();
    dialog.m_boltSize = CKWSegmentArc::GetBoltSymbolSize();
    dialog.m_jointSize = CKWSegmentArc::GetJointSymbolSize();
    if (dialog.DoModal() != IDOK) return;

    CKWSegmentArc::SetBoltSymbolSize(dialog.m_boltSize);
    CKWSegmentArc::SetJointSymbolSize(dialog.m_jointSize);
    SetUnitInfo(dialog.m_unit);
    SetSizeInfo(dialog.m_size);
    SetModifiedFlag();
    // Comes last, so that the views are regenerated with the new symbol sizes, units and sizes.
    UpdateDisplay(UpdateHint::kRegenerate);
}

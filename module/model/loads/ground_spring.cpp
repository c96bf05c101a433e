/*
 * Models the rock's elastic resistance as groups of springs, one group for each side and a second
 * kind for the bottom. `ApplyToModel` first creates the groups that are still empty and then sets
 * the stiffness of the springs, while `UpdateModel` only sets the stiffness. The table `g_groups`
 * links a group to its side, its name and its running number.
 */
#include "module/model/loads/ground_spring.h"

#include <algorithm>

#include "module/model/loads/boundary_builders.h"
#include "module/model/persistence.h"
#include "module/model/section.h"
#include "module/report/report_pen.h"
#include "module/resources/commands.h"
#include "module/resources/strings.h"
#include "platform/host/document/drawing_document.h"

namespace {

// The table is shared by the loads of this class, so a second load does not start its numbering
// afresh. Both bottom groups refer to the same side and thus to the same coefficient.
struct GroupRule {
    Side side;
    int nameId;
    int nextNumber = 1;  ///< of the springs' names; it goes on for as long as the module is loaded
};

/// By `CLdGroundSpring::Group`.
GroupRule g_groups[]{
    {Side::kTop, IDS_SPRING_TOP},   {Side::kBottom, IDS_SPRING_BOTTOM}, {Side::kBottom, IDS_SPRING_BOTTOM_NODE},
    {Side::kLeft, IDS_SPRING_LEFT}, {Side::kRight, IDS_SPRING_RIGHT},
};

}  // namespace

const CRuntimeClass CLdGroundSpring::kClass = ModelClass<CLdGroundSpring, CKWLoad>("CLdGroundSpring");

CLdGroundSpring::CLdGroundSpring()
    : RingLoad(LoadString(IDS_GROUND_SPRING), IDR_GROUND_SPRING_MENU, ID_VIEW_GROUND_SPRING) {}

void CLdGroundSpring::CreateModelObjects(CKWDoc& doc, NodeSpan nodes) {
    // One pass creates bottom springs of one kind only, on edges or on nodes, as the section
    // demands.
    const Group bottom = GetSection()->UsesBottomEdgeSprings() ? kBottom : kBottomNodes;
    for (const Group group : {kLeft, kRight, kTop, bottom}) {
        // A side without resistance gets no springs. If its coefficient is raised from 0 later,
        // `ApplyToModel` must run, because `UpdateModel` creates nothing. If it is lowered to 0,
        // the springs stay, with a stiffness of 0.
        if (m_springs[group].IsEmpty() && m_rockInfo.resistance[g_groups[group].side] != 0) {
            CreateGroup(group, doc, nodes);
        }
    }
}

void CLdGroundSpring::CreateGroup(Group group, CKWDoc& doc, NodeSpan nodes) {
    const NodeList sector = GetSection()->GetSideBoundary(SideExtent::kQuarter, g_groups[group].side, nodes);
    // The group stays empty here, so a later call with other nodes can still fill it.
    if (sector.empty()) return;

    std::vector<CKWBndSpr*> springs;
    if (group == kBottomNodes) {
        for (const CKWNode* node : sector) springs.push_back(AddNodeSpring(doc, *node));
    } else {
        springs = AddEdgeSprings(doc, sector);
    }
    m_springs[group].Assign(springs);
    NameSpringGroup(group);
}

void CLdGroundSpring::NameSpringGroup(Group group) {
    m_springs[group].Name(LoadString(g_groups[group].nameId), g_groups[group].nextNumber);
}

void CLdGroundSpring::ComputeValues() {
    if (!GetSection()) return;
    for (int group = 0; group < kGroupCount; ++group) {
        const double stiffness = GetFactor() * m_rockInfo.resistance[g_groups[group].side];
        // A node spring gets the stiffness in both components, an edge spring only in the first.
        // With a factor of 1 and a resistance of 500 these are {500, 500} and {500, 0}.
        const KWBndValue value{stiffness, group == kBottomNodes ? stiffness : 0};
        for (CKWBndSpr* spring : m_springs[group].GetObjects()) {
            spring->SetSprValue(value);
            // A spring's next one gets the same value, which keeps the resistance uniform between
            // the two.
            if (CKWBndSpr* next = spring->GetNextSpr()) next->SetSprValue(value);
        }
    }
}

void CLdGroundSpring::RemoveFromModel() {
    for (auto& springs : m_springs) springs.DeleteObjects();
}

bool CLdGroundSpring::HasModelObjects() const {
    return !std::ranges::all_of(m_springs, &ObjectList<CKWBndSpr>::IsEmpty);
}

void CLdGroundSpring::WriteReport(ReportPen& pen) const {
    pen.Body(Format("顶部单位弹性抗力：%.3f kN/m3", m_rockInfo.resistance.top));
    pen.Body(Format("左侧单位弹性抗力：%.3f kN/m3", m_rockInfo.resistance.left));
    pen.Body(Format("底部单位弹性抗力：%.3f kN/m3", m_rockInfo.resistance.bottom));
    pen.Body(Format("右侧单位弹性抗力：%.3f kN/m3", m_rockInfo.resistance.right));
}

void CLdGroundSpring::Serialize(CArchive& ar) {
    CKWLoad::Serialize(ar);
    m_rockInfo.Serialize(ar, /*withFirmness=*/false);
    // The five lists are stored in the order of `Group`, empty ones too. To reorder the
    // enumeration is to change the file layout.
    for (auto& springs : m_springs) springs.Serialize(ar);
}

void CLdGroundSpring::ResolveObjectIDs(const CKWDoc& doc) {
    RingLoad::ResolveObjectIDs(doc);
    for (auto& springs : m_springs) springs.Resolve(doc.GetDrawList());
}

/*
 * Keeps a load as a list of edge forces that stand in the document. Create fills the list for a
 * new load and Resolve for a stored one, and only then do names and values have forces to go to.
 */
#include "module/model/loads/edge_forces.h"

#include "module/model/loads/boundary_builders.h"

void EdgeForces::Create(CKWDoc& doc, NodeSpan nodes, COLORREF color, KWCoordOption axes) {
    // Without nodes the present list stays as it is.
    if (nodes.empty()) return;
    m_forces.Assign(AddEdgeForces(doc, nodes, axes));
    for (CKWBndFrc* force : GetForces()) force->SetColor(color);
}

void EdgeForces::Name(const CString& name) {
    int number = 1;
    Name(name, number);
}

bool EdgeForces::IsNamedAfter(const CString& name) const {
    const std::vector<CKWBndFrc*> forces = GetForces();
    // An empty list counts as named, and `name` may stand anywhere in the first force's name.
    return forces.empty() || forces.front()->GetName().find(name) != CString::npos;
}

void EdgeForces::SetPressures(const Rule& rule) {
    for (CKWBndFrc* force : GetForces()) {
        const EdgePressure pressure = rule(force->GetPosition(), force->GetNextFrc()->GetPosition());
        SetEndValues(*force, {pressure.first}, {pressure.second});
    }
}

void EdgeForces::SetUniform(const KWBndValue& value) {
    for (CKWBndFrc* force : GetForces()) SetEndValues(*force, value, value);
}

void EdgeForces::Resolve(const CKWDrawList& list) {
    m_forces.Resolve(list);
    for (const CKWBndFrc* force : GetForces()) {
        // SetPressures follows GetNextFrc without a test and relies on this check.
        if (force->GetClassID() != KWClassId::kForce || force->GetFrcType() != KWBndType::kDistributed ||
            !force->GetNextFrc()) {
            throw CArchiveException(Format("文件内容有误：所引用的对象 %d 不是单元边上的分布荷载", force->GetID()));
        }
    }
}

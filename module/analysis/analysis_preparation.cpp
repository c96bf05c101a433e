// From the model to the solver's input.

#include <cmath>
#include <set>
#include <sstream>

#include <QCryptographicHash>

#include "module/analysis/analysis_model.h"
#include "module/analysis/data_file.h"
#include "module/model/lining_document.h"
#include "module/model/loads/rock_pressure.h"
#include "module/model/loads/seismic_load.h"
#include "module/model/ring_section.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

namespace {

/// A force in +x on the element that amounts to `pressure` on its height.
CKWBndFrc HorizontalPressureOn(const CKWElement& element, double pressure) {
    const KWPoint along = Direction(element.GetPoints().back() - element.GetPoints().front());
    // The pressure acts on the height only, so it is spread over the longer chord: 10 on an
    // element 2 m long that rises 1 m gives |along.y| = 0.5 and 5 per metre, in total 10 again.
    const KWPoint perLength{pressure * std::abs(along.y), 0};
    const auto atNode = [&](int node) {
        CKWBndFrc force;
        force.SetNodeNum(node);
        // Components in the element's own axes: to the right of its direction, then against it.
        // These are the axes of a record that names the later node first, as the data file's
        // distributed forces do.
        force.SetFrcValue({Dot(perLength, -LeftOf(along)), Dot(perLength, -along), 0});
        return force;
    };
    CKWBndFrc force = atNode(element.GetNodes().front());
    force.SetNextFrc(std::make_unique<CKWBndFrc>(atNode(element.GetNodes().back())));
    return force;
}

}  // namespace

template <class Load>
const Load* CKWProfOrnModel::GetIncludedLoad(LoadType type) const {
    // Null both for a load outside the current condition and for one that the model lacks, so
    // callers need a single test.
    return IsLoadInCurrentCondition(type) ? GetLoad<Load>(type) : nullptr;
}

bool CKWProfOrnModel::CheckBeforeAnalysis() const {
    if (!ContainsWorkCondition(m_current)) {
        AfxMessageBox(m_current ? IDS_BAD_CURRENT_CONDITION : IDS_NO_CONDITION_FOR_ANALYSIS, Severity::kError);
        return false;
    }

    CString undefined;
    for (const LoadType type : CKWLoadWorkCondition::kEntryTypes) {
        if (type == LoadType::kDeadLoad || !m_current->IsIncluded(type)) continue;
        const CKWLoad* load = GetLoad(type);
        if (!load || !load->HasModelObjects()) undefined += "\n\t" + GetLoadTypeName(type);
    }
    if (undefined.empty()) return true;

    AfxMessageBox(LoadString(IDS_UNDEFINED_LOADS) + undefined + "\n\n" + LoadString(IDS_DEFINE_LOADS_FIRST),
                  Severity::kError);
    return false;
}

// Unlike the digest, this may change the document: constraints are added or deleted to suit the
// calculation model.
void CKWProfOrnModel::PrepareAnalysisInput(BeamAnalysisInput& input) {
    CollectInput(input);
    PrepareConstraints(input);
}

// Hashes the data file that the present model would give, so equal input gives an equal digest.
// Constraints are taken as they stand, without the additions and deletions of PrepareConstraints,
// which lets this be const. The result is empty without a work condition or when an AnalysisError
// is thrown.
CString CKWProfOrnModel::DigestAnalysisInput() const try {
    if (!m_current) return {};
    BeamAnalysisInput input;
    CollectInput(input);
    std::ranges::copy(m_document->GetObjects<CKWBndDsp>(), std::back_inserter(input.constraints));

    std::ostringstream records;
    WriteBeamDataFile(records, input);
    // A load that is included but not yet defined leaves no trace in the data file.
    for (const LoadType type : CKWLoadWorkCondition::kEntryTypes) records << m_current->IsIncluded(type);
    return QCryptographicHash::hash(records.str(), QCryptographicHash::Sha1).toHex().toStdString();
} catch (const AnalysisError&) {
    return {};
}

void CKWProfOrnModel::CollectInput(BeamAnalysisInput& input) const {
    const auto* ring = dynamic_cast<const CKWSTGeneralSect*>(m_section.get());
    input.control = m_controlParams;
    // The model counts bolts and the solver wants degrees: with bolts 22.5° apart, a turn of 2
    // becomes 45. Only the copy is changed, so a second run does not multiply again. A section of
    // another type gives 0.
    input.control.DALF *= ring ? Degrees(ring->GetStdBoltAngle()) : 0;
    input.segmentArcs = m_document->GetObjects<CKWSegmentArc>();
    input.segmentJoint = m_segmentJoint;
    // The load's factor goes in here because the writer derives the own weight from this value:
    // 0.3 m at 25 kN/m³ with a factor of 1.2 gives 9 kN/m².
    input.segmentJoint.unitWeight *= GetDeadLoadFactor();
    input.groundSpring = m_groundSpring;

    const auto* rock = GetIncludedLoad<CLdSRockPressure>(LoadType::kRockPressure);
    if (rock) {
        const RockDesignPressures pressures = rock->GetDesignPressures();
        input.load.Pew = pressures.vertical;
        input.load.Qew = pressures.horizontal;
    }
    // Has to follow the rock's pressures, since it copies one of them.
    if (m_controlParams.IsHomogeneous()) {
        // This ring has no springs to stand on: the rock above is carried by an equal pressure from below, and
        // the solver itself gives their reaction to the lining's weight and to the distributed forces, such as the
        // water's. All are then in balance, and the constraints only hold the ring in place.
        input.load.Pew[2] = input.load.Pew[0];
    }

    CollectForces(input.load);
}

void CKWProfOrnModel::CollectForces(BeamLoadData& load) const {
    // The lining's weight is already there as its unit weight.
    std::set<const CKWBndFrc*> leftOut;
    // Forces are left out by their owner: those of the dead load and those of loads outside the
    // current condition. A force that no load owns stays in.
    for (const CKWLoad* owner : GetLoads()) {
        const LoadType type = owner->GetLoadType();
        if (type != LoadType::kDeadLoad && IsLoadInCurrentCondition(type)) continue;
        for (const CKWBndFrc* force : owner->GetEdgeForces()) leftOut.insert(force);
    }

    for (const CKWBndFrc* force : m_document->GetObjects<CKWBndFrc>()) {
        if (force->GetClassID() != KWClassId::kForce || leftOut.contains(force)) continue;
        const bool isDistributed = force->GetFrcType() == KWBndType::kDistributed;
        (isDistributed ? load.distributedForces : load.concentratedForces).push_back(*force);
    }

    const auto* seismic = GetIncludedLoad<CLdSeismicLoad>(LoadType::kSeismic);
    if (!seismic || seismic->GetDesignRockPressure() == 0) return;
    for (const CKWElement* element : m_document->GetObjects<CKWElement>()) {
        load.distributedForces.push_back(HorizontalPressureOn(*element, seismic->GetDesignRockPressure()));
    }
}

void CKWProfOrnModel::PrepareConstraints(BeamAnalysisInput& input) {
    const std::vector<CKWBndDsp*> constraints = m_document->GetObjects<CKWBndDsp>();
    // True when nothing needs to change: a homogeneous ring that has constraints, or another model
    // that has none, for which an empty list is assigned.
    if (m_controlParams.IsHomogeneous() != constraints.empty()) {
        input.constraints.assign(constraints.begin(), constraints.end());
        return;
    }

    if (constraints.empty()) {
        AfxMessageBox("匀质圆环法需要加垂直固定位移约束才能计算！\n\n提示：固定位移约束将被自动添加！",
                      Severity::kInformation);
        AddAutoDisplacementConstraints(input);
    } else {
        AfxMessageBox("只有匀质圆环法需要加固定位移约束计算！\n\n提示：固定位移约束将被自动删除！",
                      Severity::kInformation);
        // The input's list is not filled on this path, so it keeps no pointer to a deleted
        // constraint.
        for (CKWBndDsp* constraint : constraints) constraint->Delete();
    }
    ShowChange();
}

void CKWProfOrnModel::AddAutoDisplacementConstraints(BeamAnalysisInput& input) {
    const NodeList nodes = OrderNodesOnCurves(m_document->CollectNodes(), m_section->GetCurveList());
    const std::optional<ExtremeNodes> extremes = GetExtremeNodes(nodes);
    if (!extremes) return;

    const auto hold = [&](const char* name, std::size_t position, int direction) {
        auto constraint = std::make_unique<CKWBndDsp>();
        constraint->SetName(name);
        constraint->SetColor(kGreen);
        constraint->SetNodeNum(nodes[position]->GetNodeNum());
        constraint->SetPosition(nodes[position]->GetPosition());
        constraint->SetConstraintType(direction);
        input.constraints.push_back(&m_document->Add(std::move(constraint)));
    };
    // Vertical holds at the two sides stop the ring from sinking and turning, horizontal ones at
    // top and bottom from drifting sideways. The sides can still move outwards and the top
    // downwards, so the ring is free to become an oval.
    hold("左侧位移约束", extremes->left, CKWBndDsp::kVertical);
    hold("右侧位移约束", extremes->right, CKWBndDsp::kVertical);
    hold("顶部位移约束", extremes->top, CKWBndDsp::kHorizontal);
    hold("底部位移约束", extremes->bottom, CKWBndDsp::kHorizontal);
}

/*
 * Copies the solver's global blocks into tables of its own and exchanges these with an archive.
 * ReadSolverResults replaces the whole object, the digest included, so the digest must be set
 * after it. Serialize has to run before SerializeMesh, which checks the result tables against the
 * mesh.
 */
#include "module/analysis/results.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "module/analysis/solver_calls.h"
#include "module/model/persistence.h"
#include "solver/beam.h"

const CRuntimeClass CBeamFEMPost::kClass = ModelClass<CBeamFEMPost>("CBeamFEMPost");

namespace {

/// A count, and then records that hold nothing but doubles.
template <class Record>
void ExchangeTable(CArchive& ar, std::vector<Record>& table) {
    using Values = std::array<double, sizeof(Record) / sizeof(double)>;
    table.resize(ar.ExchangeCount(table.size(), sizeof(Record)));
    for (Record& record : table) {
        ar.ExchangeBytes(&record, sizeof record);
        // The cast views the record as plain doubles, six for ElementEndForces, so a member of
        // another type would be misread here. A single NaN or infinity rejects the archive.
        for (const double value : std::bit_cast<Values>(record)) {
            ar.Require(std::isfinite(value), "计算结果中有无效的数值");
        }
    }
}

}  // namespace

double ElementEndForces::AtStart(ForceComponent component) const {
    return std::array{Ni, Qi, Mi}.at(static_cast<int>(component));
}

// The nodes push on an element from opposite sides, hence the minus: under plain compression Ni is
// 100 and Nj is -100, and both ends report 100.
double ElementEndForces::AtEnd(ForceComponent component) const {
    return -std::array{Nj, Qj, Mj}.at(static_cast<int>(component));
}

void CBeamFEMPost::ReadSolverResults() {
    // Tested before anything is cleared, so a refusal leaves the earlier results intact.
    if (!AnalysisState::Instance().AreResultsValid()) throw std::logic_error("the solver holds no results");
    const beam::MeshBlock& mesh = beam::meshBlock;
    const auto& U = beam::resultsBlock.U;
    const auto& FE = beam::resultsBlock.FE;
    const auto& REF = beam::resultsBlock.REF;

    *this = {};
    for (int n = 0; n < beam::countsBlock.NNOD; ++n) {
        m_nodes.push_back({mesh.XY[0][n], mesh.XY[1][n]});
        m_displacements.push_back({U[0][n], U[1][n], U[2][n]});
        m_reactions.push_back({REF[0][n], REF[1][n]});
    }
    for (int e = 0; e < beam::countsBlock.NNEL; ++e) {
        // The solver counts nodes from 1, so its node 1 becomes index 0.
        m_elements.push_back({mesh.NODI[e] - 1, mesh.NODJ[e] - 1, static_cast<RingPosition>(beam::elementsBlock.ITY[e]),
                              static_cast<MemberKind>(beam::elementsBlock.IMD[e])});
        m_endForces.push_back({FE[0][e], FE[1][e], FE[2][e], FE[3][e], FE[4][e], FE[5][e]});
    }
}

int CBeamFEMPost::FindElementOfRingB(int elementNumber) const {
    // The solver keeps the order of the document's elements; with three rings it puts ring A before them.
    const auto first = std::ranges::find(m_elements, RingPosition::kRingB, &ResultElement::ring);
    // If there is no ring B, `first` is the end and the distance 0, so any number is turned away
    // before an element is read. With 40 elements of ring A in front, number 3 leads to index 42.
    if (elementNumber < 1 || elementNumber > m_elements.end() - first) return -1;
    const auto element = first + (elementNumber - 1);
    const bool isSegment = element->ring == RingPosition::kRingB && element->kind == MemberKind::kSegment;
    return isSegment ? static_cast<int>(element - m_elements.begin()) : -1;
}

void CBeamFEMPost::Serialize(CArchive& ar) {
    ExchangeTable(ar, m_displacements);
    ExchangeTable(ar, m_endForces);
    ExchangeTable(ar, m_reactions);
}

void CBeamFEMPost::SerializeMesh(CArchive& ar) {
    ExchangeTable(ar, m_nodes);
    m_elements.resize(ar.ExchangeCount(m_elements.size(), sizeof(ResultElement)));
    for (ResultElement& element : m_elements) {
        ar.Exchange(element.nodeI, element.nodeJ, element.ring, element.kind);
        // A node number from the archive is checked here because later users index the nodes with
        // it directly.
        for (const int node : {element.nodeI, element.nodeJ}) {
            ar.Require(node >= 0 && node < std::ssize(m_nodes), "计算结果的单元引用了不存在的节点");
        }
    }
    ar.Require(m_displacements.size() == m_nodes.size() && m_reactions.size() == m_nodes.size() &&
                   m_endForces.size() == m_elements.size(),
               "计算结果与其网格不符");
    ar.Exchange(m_inputDigest);
}

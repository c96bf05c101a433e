/*
 * Finds the elements with the extreme axial forces and moments in a document's results and has the
 * current design code reinforce the section for them. ComputeExtremes leads the way: it takes an
 * index, turns it into forces and a section size, tries a design and keeps the outcome in
 * `m_extremes`, which Serialize exchanges with the archive. The design code is looked up at each
 * call, so after a change of code the kept extremes are out of date until ComputeExtremes runs
 * again.
 */
#include "module/analysis/post_model.h"

#include <algorithm>

#include "module/analysis/analysis_document.h"
#include "module/analysis/results.h"
#include "module/design/design_code.h"
#include "module/model/persistence.h"
#include "module/resources/strings.h"
#include "platform/foundation/message.h"

const CRuntimeClass CKWPostModel::kClass = ModelClass<CKWPostModel>("CKWPostModel");

std::optional<int> CKWPostModel::FindExtremeElement(Extreme which) const {
    const CBeamFEMPost* results = m_document ? m_document->GetResults() : nullptr;
    if (!results || results->GetEndForces().empty()) return std::nullopt;

    const std::vector<ElementEndForces>& forces = results->GetEndForces();
    const bool axial = which == Extreme::kLargestN || which == Extreme::kSmallestN;
    const bool largest = which == Extreme::kLargestN || which == Extreme::kLargestM;
    // The chosen member serves as the key of the search, and its sign counts: among moments of 40,
    // -90 and 15 the smallest is -90, at index 1.
    const auto value = axial ? &ElementEndForces::Ni : &ElementEndForces::Mi;
    const auto found =
        largest ? std::ranges::max_element(forces, {}, value) : std::ranges::min_element(forces, {}, value);
    return static_cast<int>(found - forces.begin());
}

CKWPostModel::DesignInput CKWPostModel::GetDesignInput(int elementIndex) const {
    const ElementEndForces& forces = m_document->GetResults()->GetEndForces().at(elementIndex);
    return {{.M = forces.Mi, .N = forces.Ni}, m_document->GetSectionBH()};
}

std::optional<PeijinResult> CKWPostModel::TryDesign(const DesignInput& input) const {
    PeijinResult result;
    // The order matters: Design is asked only when the covers fit, and the status is read only
    // after Design has succeeded in filling the result.
    const bool designed = CDesignCode::GetCurrent().FitsCovers(input.size) &&
                          Design(input.forces, input.size, result) && result.status != Verdict::kNotMet;
    return designed ? std::optional(result) : std::nullopt;
}

void CKWPostModel::ComputeExtremes() {
    if (!m_document) return;
    m_extremes = {};
    for (const Extreme which : kAllExtremes) {
        const std::optional<int> index = FindExtremeElement(which);
        // The search fails only for want of results, hence already in the first round, and all
        // four entries stay as cleared above.
        if (!index) return;

        const DesignInput input = GetDesignInput(*index);
        const std::optional<PeijinResult> design = TryDesign(input);
        const SteelAreas steel = design ? design->Areas() : SteelAreas{};
        // A failed design still records the forces and the element, with both areas 0.
        m_extremes.at(static_cast<int>(which)) = {.M = input.forces.M,
                                                  .N = input.forces.N,
                                                  .As = static_cast<float>(steel.As),
                                                  .As2 = static_cast<float>(steel.As2),
                                                  .element = *index + 1,
                                                  .designed = design.has_value()};
    }
    // The section is the same for all four extremes, so the message comes once, after the loop.
    if (!CDesignCode::GetCurrent().FitsCovers(m_document->GetSectionBH())) {
        AfxMessageBox(IDS_COVER_TOO_THICK, Severity::kError);
    }
}

bool CKWPostModel::Design(SectionForces forces, SectionSize size, PeijinResult& result) const {
    return CDesignCode::GetCurrent().Design(forces, size, result);
}

CrackWidthResult CKWPostModel::CheckCrackWidth(SectionForces forces, SectionSize size, SteelAreas steel) const {
    return CDesignCode::GetCurrent().CheckCrackWidth(forces, size, steel);
}

CrackResistResult CKWPostModel::CheckCrackResistance(SectionForces forces, SectionSize size, SteelAreas steel) const {
    return CDesignCode::GetCurrent().CheckCrackResistance(forces, size, steel);
}

void CKWPostModel::Serialize(CArchive& ar) {
    for (ExtremeResult& extreme : m_extremes) {
        ar.Exchange(extreme.M, extreme.N, extreme.As, extreme.As2, extreme.element);
        // The five fields take 8 + 8 + 4 + 4 + 4 = 28 bytes in memory; the padding brings a record
        // to 32.
        ar.Pad(4);
    }
}

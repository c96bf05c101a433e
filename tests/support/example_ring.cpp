/*
 * Builds lining documents without dialogs and reads their forces back. `BuildExampleRing` adds its
 * loads on top of `BuildMeshedRing`, and `ChangeCondition` alters the records of single loads in
 * the current work condition. `RangeOf` needs the results of a solver run in the document, and
 * `Agrees` compares such a range with a reference.
 */
#include "tests/support/example_ring.h"

#include <algorithm>

#include "module/analysis/ring_mesh.h"
#include "module/model/loads/ex_water_pressure.h"
#include "module/model/loads/ground_spring.h"
#include "module/model/loads/in_water_pressure.h"
#include "module/model/loads/rock_pressure.h"
#include "module/model/ring_section.h"

void BuildMeshedRing(CQZInterPellunSTDoc& doc) {
    doc.GetModel().SetSection(std::make_unique<CKWSTGeneralSect>(SegmentLayoutParam{}));
    GenerateRingMesh(doc);
    doc.GetModel().ReapplyLoads();
}

void BuildExampleRing(CQZInterPellunSTDoc& doc) {
    // The coefficient method takes 0.25 and 0.075 of γ·D = 26 · 5.3 kPa.
    constexpr double kTop = 34.45;
    constexpr double kSide = 10.335;

    // The mesh comes first, because `AddLoad` applies each load to the nodes that the document
    // holds at that moment.
    BuildMeshedRing(doc);
    AddLoad<CLdGroundSpring>(doc, [](auto&) {});
    AddLoad<CLdSRockPressure>(doc, [&](CLdSRockPressure& load) {
        load.SetPressures({-kTop, -kTop, 0, 0, kSide, kSide, -kSide, -kSide});
        load.SetMethod(LoadType::kRockCoefficient);
    });
    AddLoad<CLdInWaterPressure>(doc, [](auto&) {});
    AddLoad<CLdExWaterPressure>(doc, [](auto&) {});
}

void ChangeCondition(CQZInterPellunSTDoc& doc, std::initializer_list<std::pair<LoadType, LoadCombEntry>> entries) {
    CKWProfOrnModel& model = doc.GetModel();
    // Copied before `RemoveAllWorkConditions`, while there is still a current condition to copy.
    // Loads not named in `entries` keep their records.
    auto condition = std::make_unique<CKWLoadWorkCondition>(*model.GetCurrentWorkCondition());
    for (const auto& [type, entry] : entries) condition->SetEntryRecord(type, entry);
    model.RemoveAllWorkConditions();
    model.ReplaceCurrentWorkCondition(model.AddWorkCondition(std::move(condition), false));
}

ForceRange RangeOf(const CQZInterPellunSTDoc& doc, ForceComponent component) {
    const CBeamFEMPost* results = doc.GetResults();
    if (!results) throw std::logic_error("the document has no results");
    std::vector<double> forces;
    // Numbers start at 1, and the first one without an element in ring B, shown by a negative
    // index, ends the loop.
    for (int number = 1; results->FindElementOfRingB(number) >= 0; ++number) {
        forces.push_back(results->GetEndForces()[results->FindElementOfRingB(number)].AtStart(component));
    }
    const auto [min, max] = std::ranges::minmax(forces);
    return {min, max};
}

testing::AssertionResult Agrees(ForceRange actual, ForceRange expected, double share) {
    // One tolerance serves both ends, so an end near zero is not held to a share of itself: −31.4
    // … 36.2 with 0.01 allows 0.362 at either end.
    const double tolerance = share * std::max(std::abs(expected.min), std::abs(expected.max));
    const bool agrees =
        std::abs(actual.min - expected.min) <= tolerance && std::abs(actual.max - expected.max) <= tolerance;
    return testing::AssertionResult(agrees)
           << actual.min << " … " << actual.max << " against " << expected.min << " … " << expected.max;
}

std::string BytesOf(CQZInterPellunSTDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBytes();
}

/*
 * Builds one list of loads with fixed inputs for tests to share. Each call makes new objects and
 * hands their ownership to the caller, so a test may change its loads without touching another
 * list. The order of the add calls is the order of the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "module/model/loads/ex_water_pressure.h"
#include "module/model/loads/ground_spring.h"
#include "module/model/loads/grouting_pressure.h"
#include "module/model/loads/in_water_pressure.h"
#include "module/model/loads/lining_dead_load.h"
#include "module/model/loads/rock_pressure.h"
#include "module/model/loads/seismic_load.h"
#include "module/model/loads/temperature_load.h"

/// The eight loads in the order of their types. Each creates all the objects that it can, and no two of its numbers
/// are the same.
inline std::vector<std::unique_ptr<CKWLoad>> MakeAllLoads() {
    std::vector<std::unique_ptr<CKWLoad>> loads;
    // The cast gives back the concrete type, so its own setters can be called on the result. The
    // reference survives growth of the vector, which moves the pointers but not the loads, so rock
    // stays valid.
    const auto add = [&]<class Load>(std::unique_ptr<Load> load) -> Load& {
        return static_cast<Load&>(*loads.emplace_back(std::move(load)));
    };
    auto& rock = add(std::make_unique<CLdSRockPressure>());
    rock.SetPressures({-10, -20, 30, 40, 50, 60, -70, -80});
    rock.SetMethod(LoadType::kRockDirect);
    add(std::make_unique<CLdInWaterPressure>()).SetParameters({10, WaterLevel::kCheck, 6, 7, 8, 9});
    add(std::make_unique<CLdExWaterPressure>()).SetParameters({});
    add(std::make_unique<CLdGroutingPressure>());
    add(std::make_unique<CLdSeismicLoad>()).SetParameters({100, 0.2, 3, 4, 6, FlowState::kPressurized});
    add(std::make_unique<CLdTempertureLoad>()).SetParameters({1, 2, 3, 4, 5, 6, 7e6, 0.2, 1234});
    add(std::make_unique<CLdLiningDeadLoad>(25, 20));
    add(std::make_unique<CLdGroundSpring>())
        .SetParameters({3, 20, 0.3, 9e3, 7, 0.5, {1, 2, 3, 4}, {0.6, 0.7, 0.8, 0.9}});
    return loads;
}

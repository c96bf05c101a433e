/*
 * Translates load codes into their counterparts and display texts through three independent
 * switches without shared state, each answering a code outside its set with nothing or an empty
 * string instead of an error.
 */
#include "module/model/load_type.h"

#include "module/resources/strings.h"

// The cases form two swapped pairs, so a second call undoes the first: kInWater gives
// kInWaterCheck, which gives kInWater again.
std::optional<LoadType> GetOtherWaterLevel(LoadType type) {
    switch (type) {
    case LoadType::kInWater: return LoadType::kInWaterCheck;
    case LoadType::kInWaterCheck: return LoadType::kInWater;
    case LoadType::kExWater: return LoadType::kExWaterCheck;
    case LoadType::kExWaterCheck: return LoadType::kExWater;
    default: return std::nullopt;
    }
}

// The plain water codes get the design-level texts, even where the code stands for a water load of
// either level.
CString GetLoadTypeName(LoadType type) {
    switch (type) {
    case LoadType::kRockPressure: return LoadString(IDS_ROCK_PRESSURE);
    case LoadType::kInWater: return LoadString(IDS_IN_WATER_DESIGN);
    case LoadType::kExWater: return LoadString(IDS_EX_WATER_DESIGN);
    case LoadType::kGrouting: return LoadString(IDS_GROUTING_PRESSURE);
    case LoadType::kSeismic: return LoadString(IDS_SEISMIC_LOAD);
    case LoadType::kTemperature: return LoadString(IDS_TEMPERATURE_LOAD);
    case LoadType::kDeadLoad: return LoadString(IDS_LINING_DEAD_LOAD);
    case LoadType::kGroundSpring: return LoadString(IDS_GROUND_SPRING);
    case LoadType::kInWaterCheck: return LoadString(IDS_IN_WATER_CHECK);
    case LoadType::kExWaterCheck: return LoadString(IDS_EX_WATER_CHECK);
    default: return {};
    }
}

// kRockPressure itself names no method and gets an empty text here, although IsRockPressure
// accepts it.
CString GetRockPressureMethodName(LoadType method) {
    switch (method) {
    case LoadType::kRockDirect: return "直接输入法";
    case LoadType::kRockCoefficient: return "系数法";
    case LoadType::kRockProtodyakonov: return "普氏法";
    case LoadType::kRockTerzaghi: return "泰沙基法";
    case LoadType::kRockDeepShallow: return "深浅埋隧洞";
    default: return {};
    }
}

// The ids of the module's icons and sketches.
#pragma once

enum : int {
    IDI_WORK_CONDITION = 6800,
    IDI_CURRENT_WORK_CONDITION = 6801,
    IDI_MODEL = 6802,
    IDI_WIZARD_STEP = 6803,
    IDB_SEGMENT_LAYOUT = 6811,
    IDI_DOCUMENT = 6860,  ///< the host has it
    IDB_JACK = 6975,
    IDB_REINFORCED_SECTION = 6993,
};

enum : int {
    IDB_ROCK_DIRECT = 7801,
    IDB_ROCK_COVER,
    IDB_ROCK_COEFFICIENT,
    IDB_TEMPERATURE_LOAD,
    IDB_SEISMIC_LOAD,
    IDB_IN_WATER,
    IDB_EX_WATER,
};

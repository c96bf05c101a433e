// The shared blocks as a caller without our header sees them: by name, size and offset.
#include <cstring>
#include <dlfcn.h>

#include "tests/solver/outcome.h"

namespace {

// Sizes are in bytes and are checked at compile time, so a member added, removed or widened stops
// the build before a test reads a wrong offset. Two members of equal size that change places pass
// here and are left to the test below.
static_assert(sizeof beam::countsBlock == 48 && sizeof beam::controlBlock == 152 && sizeof beam::curvesBlock == 30000);
static_assert(sizeof beam::boltsBlock == 1804 && sizeof beam::jointsBlock == 1804);
static_assert(sizeof beam::resultsBlock == 312036 && sizeof beam::meshBlock == 154020);
static_assert(sizeof beam::elementsBlock == 12000 && sizeof beam::groundBlock == 104);
static_assert(sizeof beam::propertiesBlock == 1456);

template <class T>
struct Entry {
    const char* block;
    // In bytes from the start of the block, whatever `T` is.
    int offset;
    // `T` also sets how much is read: 4 bytes for an `int`, 8 for a `double`.
    T value;
};

template <class T>
void ExpectEntries(std::initializer_list<Entry<T>> entries) {
    for (const auto& entry : entries) {
        // The lookup goes by symbol name at run time, so it finds a block only while the program
        // exports it under exactly that name.
        const auto* block = static_cast<const char*>(dlsym(RTLD_DEFAULT, entry.block));
        ASSERT_NE(block, nullptr) << entry.block;
        T value;
        // A copy works at any alignment: 180004 + 8000 = 188004 is not a multiple of 8, so a
        // `double` there should not be read through a cast pointer.
        std::memcpy(&value, block + entry.offset, sizeof value);
        EXPECT_NEAR(value, entry.value, 1e-9) << entry.block << " + " << entry.offset;
    }
}

TEST(Blocks, HoldTheRunAtTheirOffsets) {
    // The inputs mostly differ from one another, so that a value in its neighbour's place shows.
    // The stagger 223000 is 22°30′00″ and comes back as 22.5 at byte 16 of PREC.
    ASSERT_EQ(Solve({.model = 6,
                     .arrangement = 2,
                     .steps = 2,
                     .stagger = 223000,
                     .supports = {{2, 0, {0, 1, 2}, {0, 0, 0.001}}},
                     .forces = {{3, 4, {1, 2, 3}}},
                     .distributedForces = {{5, 6, {1, 2, 3, 4, 5, 6}}},
                     .springs = {{7, 8, {11, 12, 13, 14, 15, 16}}}}),
              "");
    // clang-format off
    ExpectEntries<int>({
        {"A", 0, 360}, {"A", 4, 408}, {"A", 8, 1079},
        {"A1", 0, 6}, {"A1", 4, 1}, {"A1", 8, 1}, {"A1", 12, 2}, {"A1", 32, 13}, {"A1", 36, 11}, {"A1", 132, 2},
        {"A1", 148, 3}, {"A2", 24000, 14}, {"A4", 0, 72}, {"A4", 4, 4}, {"A6", 0, 24}, {"A6", 8, 15},
        {"B", 160000 + 4 * 121, 0}, {"B", 164000 + 4 * 121, 364}, {"B", 172004, 127}, {"B", 176004, 128},
        {"B", 228036, 125}, {"B", 234036, 126},
        {"C", 16000, 113}, {"C", 22000, 2}, {"C", 28000, 1}, {"C", 126016 + 4 * 121, 2}, {"C", 154016, 20000},
        {"C2", 0, 2}, {"C2", 6000 + 4 * 407, 3}});
    // Tables lie column after column: 240036 + 5 * 12000 passes five columns of 1500 doubles and
    // lands on 6, the last of the distributed force's six values.
    ExpectEntries<double>({
        {"A", 16, -kExampleRadius}, {"A", 40, 2 * kExampleRadius}, {"A2", 0, kExampleRadius},
        {"B", 16000 + 8 * 121, 0.001}, {"B", 24000 + 8 + 2 * 12000, Force(2, kMi)}, {"B", 96000 + 8 * 56, Reaction(57).x},
        {"B", 180004 + 8000, 12}, {"B", 240036 + 5 * 12000, 6},
        {"C", 8000 + 8 * 120, kExampleRadius}, {"C", 34016 + 16000 + 8 * 121, 0.0005}, {"C", 94016 + 8000 + 8 * 123, 2},
        {"C", 130016 + 16000 + 8 * 121, 0.001},
        {"D1", 8, 10.335}, {"D1", 40, 5000}, {"D1", 96, 7.5},
        {"PREC", 0, 0.1}, {"PREC", 16, 22.5}, {"PREC", 24, beam::kPi}, {"PREC", 56, 3e7}, {"PREC", 296, 0.00225},
        {"PREC", 536, 0.3}, {"PREC", 1256 + 8, 1e4}, {"PREC", 1256 + 96, 8e4}, {"PREC", 1432, 0.8}, {"PREC", 1448, 1}});
    // clang-format on
    EXPECT_GT(beam::controlBlock.NBLOCK, 1);
}

}  // namespace

// Whole SEGMENT calls, files included. In an optimised build the example ring should take at most 3 ms, and three
// staggered rings near the node limit at most 150 ms, in a process of under 20 MiB.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "solver/beam.h"
#include "tests/solver/deck.h"
#include "tests/support/sandbox.h"

namespace {

void Segment(benchmark::State& state, Deck deck, double waterHead) {
    static const Sandbox sandbox;
    if (waterHead > 0) deck.AddWater(waterHead, -0.6);
    WriteText(kDataFile, deck.Text());
    for (auto _ : state) {
        if (const std::string reason = SolveFile(); !reason.empty()) return state.SkipWithError(reason.c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["nodes"] = beam::countsBlock.NNOD;
    state.counters["peak MiB"] = usage.ru_maxrss / 1024.0;
}

Deck ThreeRings(int model, int divisions) {
    return {.model = model, .arrangement = 3, .stagger = 150000, .geometry = SegmentedRing(divisions)};
}

BENCHMARK_CAPTURE(Segment, ExampleRing, Deck{}, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Segment, ThreeRings, ThreeRings(3, 14), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Segment, ThreeRingsWithJointElements, ThreeRings(6, 13), 0)->Unit(benchmark::kMillisecond);
// The hardest contact: the ring hangs on a few nodes, and takes some 200 solves to settle.
BENCHMARK_CAPTURE(Segment, SubmergedInRock, Deck{.groundSprings = {1e6, 1e6 / 3, 0, 0}}, 30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

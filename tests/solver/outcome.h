#pragma once

/// What a run left in the shared blocks and in its files. Nodes and elements go by their numbers.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "solver/algebra.h"
#include "solver/beam.h"
#include "tests/solver/deck.h"

enum Freedom { kUx, kUy, kUrot };
enum EndForce { kNi, kQi, kMi, kNj, kQj, kMj };

inline constexpr double kExampleEA = 3e7 * 0.3, kExampleEI = 3e7 * 0.00225;

inline int NodeCount() { return beam::countsBlock.NNOD; }
inline int ElementCount() { return beam::countsBlock.NNEL; }
inline double Displacement(int node, Freedom freedom) { return beam::resultsBlock.U[freedom][node - 1]; }
inline double Force(int element, EndForce force) { return beam::resultsBlock.FE[force][element - 1]; }
inline beam::Vec2 Position(int node) { return {beam::meshBlock.XY[0][node - 1], beam::meshBlock.XY[1][node - 1]}; }
inline beam::Vec2 Reaction(int node) {
    return {beam::resultsBlock.REF[0][node - 1], beam::resultsBlock.REF[1][node - 1]};
}
inline std::pair<int, int> Ends(int element) {
    return {beam::meshBlock.NODI[element - 1], beam::meshBlock.NODJ[element - 1]};
}

/// One end force of every beam of a ring.
inline std::vector<double> RingForces(EndForce force, beam::ElementGroup ring = beam::ElementGroup::kMiddleRing) {
    std::vector<double> forces;
    for (int e = 0; e < ElementCount(); ++e) {
        if (beam::elementsBlock.ITY[e] != ring || beam::elementsBlock.IMD[e] != beam::ElementKind::kBeam) continue;
        forces.push_back(Force(e + 1, force));
    }
    return forces;
}

inline auto AllNear(const std::vector<double>& expected, double tolerance) {
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

inline std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

/// The lines of the result file with the given suffix.
inline std::vector<std::string> Output(const std::string& suffix) { return LinesOf(kDataFile + suffix); }

/// The same structure without pressures, weight or the homogeneous ring's factors.
inline Deck Unloaded(Deck deck) {
    deck.vertical = deck.horizontal = {};
    deck.liningWeight = deck.momentIncrease = 0;
    deck.bendingFactor = 1;
    return deck;
}

/// 4 m along x in four beams that face no ground, clamped at node 1. Node 3 is a joint in the models
/// that have joints; node 5 is the tip.
inline Deck Cantilever(int model) {
    return Unloaded(
        {.model = model,
         .geometry = CurveRecord(0, 0) + LineRecord(' ', 2, {0, 0, 2, 0}) + LineRecord('E', 2, {2, 0, 4, 0}, true),
         .supports = {{1, 0, {0, 0, 0}}}});
}

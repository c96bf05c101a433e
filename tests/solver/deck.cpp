/*
 * Turns geometry and `Deck` values into the fixed-column records that the solver reads, and runs
 * the solver on them through files in the working directory. Small formatters build single
 * records, and `Deck::Text` joins them in a fixed order of sections, each closed by a record
 * flagged "E". `SolveText` writes the data file before `SolveFile` runs it, while `Generate` only
 * meshes a geometry. Both runs leave their results in the solver's shared blocks, from which
 * `AddWater` takes the mesh at once to derive its loads.
 */
#include "tests/solver/deck.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "solver/beam.h"

namespace {

/// One record for each item, the last flagged "E"; a record of blanks where there are none.
template <class Item>
std::string Section(const char* heading, const std::vector<Item>& items, auto fields) {
    std::string text = fmt::format("* {}\n{}", heading, items.empty() ? "E\n" : "");
    // The last item is told by its address, not its value, so an equal item earlier in the list
    // does not end the section. This needs the loop to go by reference.
    for (const Item& item : items) text += fmt::format("{}    {}\n", &item == &items.back() ? 'E' : ' ', fields(item));
    return text;
}

// Nothing stands between the numbers; the width of 14 alone keeps them apart. 34.45 becomes "
// 3.445000E+01".
std::string Reals(const auto& values) { return fmt::format("{:14.6E}", fmt::join(values, "")); }

// Calls `record` once for each piece and passes 'E' only to the last. A count of 0 gives no text,
// and so no end flag either.
std::string EqualPieces(int count, auto record) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += record(i == count ? 'E' : ' ');
    return text;
}

}  // namespace

std::string CurveRecord(int number, double radius, double startAngle, double x, double y) {
    // A radius of 0 stands for a curve of straight pieces, written as kind 2. The start angle
    // comes last in the record, though it precedes x and y in the parameters.
    return fmt::format("     {:5}{:5}{:10.3f}{:10.3f}{:10.3f}{:10.1f}\n", number, radius == 0 ? 2 : 1, radius, x, y,
                       startAngle);
}

std::string ArcRecord(char flag, int bolts, int divisions, double sweep, double firstMargin, double lastMargin,
                      bool joint, int material) {
    // The joint field is inverted: 0 with a joint, 1 without. The material stands before it,
    // although it is the last parameter.
    return fmt::format("{}    {:5}{:5}{:5}{:5}{:10.1f}{:10.1f}{:10.1f}{:5}\n", flag, bolts, divisions, material,
                       joint ? 0 : 1, sweep, firstMargin, lastMargin, 4);
}

std::string LineRecord(char flag, int divisions, std::array<double, 4> fromAndTo, bool joint) {
    return fmt::format("{}    {:5}{:5}{:5}{:5}{:10.3f}{:5}\n", flag, 0, divisions, 1, joint ? 0 : 1,
                       fmt::join(fromAndTo, ""), 0);
}

std::string SegmentedRing(int divisions, double radius) {
    // Eight sweeps of 450000, which is 45°00′00″, close the full circle.
    return CurveRecord(1, radius) +
           EqualPieces(8, [&](char flag) { return ArcRecord(flag, 3, divisions, 450000, 100000, 50000); });
}

std::string QuarteredRing(int divisions, bool joints) {
    return CurveRecord(1, kExampleRadius) +
           EqualPieces(4, [&](char flag) { return ArcRecord(flag, 0, divisions, 900000, 0, 0, joints); });
}

std::string Deck::Text() const {
    const auto reals = [](const auto& values) { return Reals(values); };
    const auto edge = [](const Edge& e) { return fmt::format("{:5}{:5}{}", e.from, e.to, Reals(e.values)); };
    const std::array control{model,          arrangement,    symmetry,      generate,     steps,
                             partialSprings, jointBehaviour, iterateJoints, tableInterval};
    // The sections carry no key that these helpers rely on, so their order must stay. With
    // `generate` at 0 the geometry is left out, and the mesh then comes from the listing beside
    // the data file.
    return fmt::format("*** Example ring ***\nE    {:6}\n", fmt::join(control, "")) +
           Section("Segments", materials, reals) + Section("Joints", joints, reals) +
           fmt::format("E    {:12.3E}\n",
                       fmt::join(std::array{boltAlong, boltAcross, bendingFactor, momentIncrease, width}, "")) +
           fmt::format("E{:19}{}\n", "", Reals(std::array{0.0, stagger})) + (generate ? geometry : "") +
           Section("BOND", supports,
                   [](const Support& s) {
                       // Five decimals are kept, so a prescribed value below 0.000005 is written
                       // as zero.
                       return fmt::format("{:5}{:5}{:5}{:10.5f}", s.node, s.lastNode, fmt::join(s.code, ""),
                                          fmt::join(s.value, ""));
                   }) +
           fmt::format("* LOAD\nE    {}\nE    {}\nE    {:12.4E}{:12.4E}\n", Reals(vertical), Reals(horizontal),
                       fmt::join(groundSprings, ""), liningWeight) +
           Section("FORC", forces,
                   [](const Force& f) { return fmt::format("{:5}{:5}{}", f.node, f.lastNode, Reals(f.value)); }) +
           Section("DISTRIBUTED FORC", distributedForces, edge) + Section("SPECIFIED SPRING", springs, edge);
}

Deck& Deck::AddWater(double head, double factor) {
    // The loads refer to node numbers, so `geometry` must be final before this call.
    Generate(geometry);
    const auto& y = beam::meshBlock.XY[1];
    // `head` counts from the invert and y from the centre, taken to lie at y = 0: with a radius of
    // 2.65, a head of 5.3 gives the level 2.65, the crown.
    const double level = head - beam::curvesBlock.CUR[0][0];
    for (int e = 0; e < beam::countsBlock.NNEL; ++e) {
        const int first = beam::meshBlock.NODI[e], second = beam::meshBlock.NODJ[e];
        const double firstDepth = level - y[first - 1], secondDepth = level - y[second - 1];
        // An element with either end above the water gets no pressure at all. The tolerance keeps
        // an end that lies at the surface, give or take rounding, under water.
        const double unitWeight = std::min(firstDepth, secondDepth) < -1e-9 ? 0 : 9.8 * factor;
        // The edge runs from the second node back to the first, so the second depth comes first.
        // Depths of 1 and 2 m with factor 1 give 9.8 and 19.6 kPa, written as 19.6, then 9.8. On a
        // ring numbered anticlockwise, the left of this direction is outwards, where internal
        // water presses.
        distributedForces.push_back({second, first, {unitWeight * secondDepth, 0, 0, unitWeight * firstDepth, 0, 0}});
    }
    return *this;
}

std::string Generate(const std::string& geometry, double mergeDistance) {
    WriteText("QPD.DAT", geometry);
    // `AUTO` takes no merge distance as an argument, so it must be in the shared block before the
    // call.
    beam::propertiesBlock.DTOL = mergeDistance;
    int in = 30, listing = 31, echo = 32, curves = 0, mode = 1;
    AUTO(&in, &listing, &echo, &curves, &mode);
    return BeamLastError();
}

std::string SolveFile(int backAnalysis, int pattern) {
    // Set anew for each run, since a `Generate` with another merge distance leaves its own value
    // in the shared block.
    beam::propertiesBlock.DTOL = 0.1;
    SEGMENT(kDataFile, std::strlen(kDataFile), kMeasurementFile, std::strlen(kMeasurementFile), &backAnalysis,
            &pattern);
    return BeamLastError();
}

std::string SolveText(const std::string& text, int backAnalysis, int pattern) {
    WriteText(kDataFile, text);
    return SolveFile(backAnalysis, pattern);
}

// Binary mode passes "\r\n" and "\n" on unchanged. The temporary stream closes at the end of the
// statement, so the file is complete before the solver opens it.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

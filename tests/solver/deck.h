#pragma once

/// Input for the solver as values, for tests and benchmarks. A default `Deck` is the example ring:
/// eight segments on a radius of 2.65 m, in compression-only ground, under rock pressure and its own
/// weight.

#include <array>
#include <string>
#include <vector>

inline constexpr double kExampleRadius = 2.65;

/// Geometry records. Angles are DDMMSS.
std::string CurveRecord(int number, double radius, double startAngle = 0, double x = 0, double y = 0);
std::string ArcRecord(char flag, int bolts, int divisions, double sweep, double firstMargin = 0, double lastMargin = 0,
                      bool joint = true, int material = 1);
std::string LineRecord(char flag, int divisions, std::array<double, 4> fromAndTo, bool joint = false);
/// The example's eight segments of three bolts.
std::string SegmentedRing(int divisions = 5, double radius = kExampleRadius);
/// Four quarters without bolts; node 1 is the crown, and the numbers run anticlockwise.
std::string QuarteredRing(int divisions, bool joints = false);

struct Deck {
    struct Support {
        int node, lastNode;
        std::array<int, 3> code;
        std::array<double, 3> value{};
    };
    struct Force {
        int node, lastNode;
        std::array<double, 3> value;
    };
    struct Edge {
        int from, to;
        std::array<double, 6> values;
    };
    using Row = std::array<double, 4>;

    int model = 3, arrangement = 1, symmetry = 0, generate = 1, steps = 1, partialSprings = 1;
    int jointBehaviour = 1, iterateJoints = 0, tableInterval = 1;
    std::vector<std::array<double, 3>> materials{{3e7, 0.00225, 0.3}};
    std::vector<Row> joints{{1e5, 1e5, 1e5, 8e4}, {1e4, 1e5, 8e4, 6e4}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    double boltAlong = 1e5, boltAcross = 1e5, bendingFactor = 0.8, momentIncrease = 0.3, width = 1;
    double stagger = 0;  ///< DDMMSS
    std::string geometry = SegmentedRing();
    std::vector<Support> supports;
    Row vertical{34.45, 34.45, 0, 34.45};
    Row horizontal{10.335, 10.335, 10.335, 10.335};
    Row groundSprings{15000, 5000, 7500, 2500};
    double liningWeight = 7.5;
    std::vector<Force> forces;
    std::vector<Edge> distributedForces, springs;

    std::string Text() const;

    /// Adds the pressure of water that stands `head` above the invert, as the lining module hands it
    /// over. `factor` is 1 for internal water and minus the reduction factor for external water.
    Deck& AddWater(double head, double factor);
};

/// Meshes `geometry` with `AUTO` and returns the reason of a failure.
std::string Generate(const std::string& geometry, double mergeDistance = 0.1);

inline constexpr char kDataFile[] = "ring.DAT";
inline constexpr char kMeasurementFile[] = "test.baa";

/// Runs `SEGMENT` on the data file in the working directory and returns the reason of a failure.
std::string SolveFile(int backAnalysis = 0, int pattern = 3);
/// Writes the data file first.
std::string SolveText(const std::string& text, int backAnalysis = 0, int pattern = 3);
inline std::string Solve(const Deck& deck, int backAnalysis = 0, int pattern = 3) {
    return SolveText(deck.Text(), backAnalysis, pattern);
}

void WriteText(const std::string& path, const std::string& text);

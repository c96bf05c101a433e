/*
 * Reads measured values, ties each measured point to a beam and a fraction along it, and sets the
 * computed value beside the measured one. ReadMeasurements does the locating once, against the
 * mesh; Predict later uses the stored beam index and fraction to interpolate nodal results or to
 * cut the beam there. The model and results given to Predict and WriteComparison must therefore
 * number their elements as that mesh did.
 */
#include "solver/measurements.h"

#include <numeric>

#include "solver/error.h"
#include "solver/loads.h"

namespace beam {
namespace {

constexpr double kForceScale = 0.1, kMomentScale = 0.001, kPressureScale = 10;

// Indexed by set number, so the order must stay that of Quantity.
constexpr std::array<std::string_view, kQuantities> kHeadings{
    " CONVERGENT DEFORMATION(m) ALONG SEGMENT",
    " AXIAL FORCE(Tf/Ring) ALONG SEGMENT",
    " BENDING MOMENT(Tf.m/Ring) ALONG SEGMENT",
    " NORMAL RESULTANT(Tf/m/Ring) ACTED ON LINING",
};

/// How far along a beam a point lies, if it lies on it. On an arc only the point's direction from
/// the centre counts, since gauges sit on the faces of the lining and not on its axis.
std::optional<double> FractionAlong(const Mesh& mesh, const Element& beam, Vec2 point) {
    const Vec2 first = mesh.Position(beam, 0), second = mesh.Position(beam, 1);
    if (!mesh.IsArc(beam)) {
        const double length = Distance(first, second);
        // The detour over the point bounds its offset: on a beam of length 2, a point opposite the
        // middle passes up to about 1 mm off the axis. The negated comparison also rejects NaN.
        if (!(Distance(first, point) + Distance(point, second) - length < 1e-6)) return std::nullopt;
        return Distance(first, point) / length;
    }
    const Vec2 centre = mesh.CurveOf(beam).centre;
    // The remainder keeps the turn within half a circle either way, so an arc across the ±180° cut
    // works: from 170° to -170° is 20°, not -340°, and a point at 180° gets the fraction 0.5.
    const auto turnTo = [&](Vec2 to) { return std::remainder(Angle(to - centre) - Angle(first - centre), 2 * kPi); };
    const double fraction = turnTo(point) / turnTo(second);
    // The margin keeps a point at a beam's end from being lost to rounding, so a fraction may lie
    // a hair outside 0 to 1. A point at the centre has no direction and is refused.
    if (!(fraction >= -1e-9 && fraction <= 1 + 1e-9) || Distance(point, centre) == 0) return std::nullopt;
    return fraction;
}

/// `given` is (x, y), or with a curve number the angle in degrees from +x and the radius.
Station Locate(const RecordReader& reader, const Mesh& mesh, int group, int curve, Vec2 given) {
    const Vec2 point =
        curve == 0 ? given : mesh.curves[curve - 1].centre + given.y * Direction(given.x * kRadiansPerDegree);
    for (int e = 0; e < std::ssize(mesh.elements); ++e) {
        const Element& beam = mesh.elements[e];
        if (!beam.IsBeam() || static_cast<int>(beam.group) != group) continue;
        // The first match wins, so a point on a node shared by two beams belongs to the one with
        // the lower index.
        if (const auto fraction = FractionAlong(mesh, beam, point)) return {point, e, *fraction};
    }
    reader.RejectField("X、Y", "所指的测点不在第 " + ToText(group) + " 组（ITY）的任何单元上");
}

Measurement ReadMeasurement(RecordReader& reader, const Mesh& mesh, Quantity quantity) {
    Measurement measurement{quantity};
    const bool twoPoints = quantity == Quantity::kConvergence;
    int curve = 0;
    Vec2 first, second;
    Layout layout{
        {"K", 3, 5, &curve}, {"ITY", 7, 9, &measurement.group}, {"X", 11, 20, &first.x, 4}, {"Y", 22, 31, &first.y, 4}};
    // The measured value stands after the last coordinate, so a second point moves it from column
    // 33 to column 55.
    if (twoPoints) {
        layout.insert(
            layout.end(),
            {{"X2", 33, 42, &second.x, 4}, {"Y2", 44, 53, &second.y, 4}, {"实测值", 55, 64, &measurement.value, 4}});
    } else {
        layout.push_back({"实测值", 33, 42, &measurement.value, 4});
    }
    reader.Read(layout);
    // Must precede Locate, which uses the number as a one-based index into the curves; 0 means
    // plain coordinates.
    reader.RequireRange(curve, "K", 0, std::ssize(mesh.curves));
    measurement.station = Locate(reader, mesh, measurement.group, curve, first);
    if (twoPoints) {
        measurement.otherStation = Locate(reader, mesh, measurement.group, curve, second);
        // Shortening takes the unit vector between the two points, which coinciding points do not
        // have.
        reader.Require(Distance(measurement.station.point, measurement.otherStation.point) > 0, "X2、Y2",
                       "与第一个测点重合");
    }
    return measurement;
}

template <class Value>
Value Interpolate(const Mesh& mesh, const Station& station, const std::vector<Value>& atNodes) {
    const auto [first, second] = mesh.elements[station.beam].nodes;
    return (1 - station.fraction) * atNodes[first] + station.fraction * atNodes[second];
}

// Positive when the points approach. For points at (0, 0) and (10, 0) that move by +0.002 and
// -0.003 in x, the result is 0.005. The direction is that of the undeformed line.
double Shortening(const Mesh& mesh, const Station& from, const Station& to, const NodeField& displacements) {
    const Vec3 approach = Interpolate(mesh, from, displacements) - Interpolate(mesh, to, displacements);
    return Dot(Unit(to.point - from.point), approach.Planar());
}

struct SectionForces {
    double thrust, moment;
};

/// From the equilibrium of the stretch between the beam's first end and the station, on the beam as the model
/// builds it: an arc only where the model has curved beams. In the homogeneous ring the end moments carry the
/// increase that a segment takes from the joint beside it, and so does the whole moment between them.
SectionForces ForcesAt(const Model& model, const Station& station, const Results& results) {
    const Element& beam = model.mesh.elements[station.beam];
    const Vec3& end = results.endForces[station.beam][0];
    const double increase = model.control.IsHomogeneous() ? 1 + model.ring.momentIncrease : 1;
    // The increase is taken off before the shear and thrust terms are added and put back on the
    // sum. With a factor of 1.3, an end moment of 130 and a shear term of 20, the result is 1.3 ×
    // (100 - 20) = 104, not 110.
    const double n = end[0], q = end[1], m = end[2] / increase;
    if (!model.IsCurved(beam)) {
        return {n, increase * (m - q * station.fraction * Length(model.mesh.Chord(beam)))};
    }
    const double radius = model.mesh.CurveOf(beam).radius, angle = station.fraction * model.mesh.ArcAngle(beam);
    // The end force is turned to the section's direction, and its lever arms about the section
    // give the moment. With n = 100, q = 0, a radius of 3 and 60°, the thrust is 50 and the moment
    // term n adds is 150.
    return {n * std::cos(angle) + q * std::sin(angle),
            increase * (m + n * radius * (1 - std::cos(angle)) - q * radius * std::sin(angle))};
}

/// The normal part of the ground's pressures and its reaction; 0 on a straight beam.
double NormalPressure(const Model& model, const Station& station, const Results& results) {
    const Element& beam = model.mesh.elements[station.beam];
    if (!model.mesh.IsArc(beam)) return 0;
    const Box box = BoundingBox(model.mesh);
    // A box without area would make the pattern divide by zero, so the pressure is then taken as
    // 0.
    const Vec2 pressure = box.HasArea() ? PressurePattern(model.ground, box).At(station.point) : Vec2{};
    const Vec2 normal = Unit(station.point - model.mesh.CurveOf(beam).centre);
    // The pressures act on projections, which brings in each component of the normal twice: once
    // for the projected length, once for the direction. At 45° each pressure counts half.
    return pressure.x * Square(normal.x) + pressure.y * Square(normal.y) +
           Interpolate(model.mesh, station, results.reactions).x;
}

}  // namespace

MeasurementSets ReadMeasurements(RecordReader& reader, const Mesh& mesh) {
    std::array<int, kQuantities> counts{};
    const Layout layout{
        {"N1", 3, 6, &counts[0]}, {"N2", 8, 11, &counts[1]}, {"N3", 13, 16, &counts[2]}, {"N4", 18, 21, &counts[3]}};
    reader.Read(layout);
    // Checked one by one before the sum, where a negative count could hide an excess in another
    // set.
    for (int set = 0; set < kQuantities; ++set) reader.RequireNotNegative(counts[set], layout[set].name);
    CheckLimit(std::accumulate(counts.begin(), counts.end(), 0), kMaxMeasurements, "测点");

    MeasurementSets sets;
    for (int set = 0; set < kQuantities; ++set) {
        for (int i = 0; i < counts[set]; ++i) {
            sets[set].push_back(ReadMeasurement(reader, mesh, static_cast<Quantity>(set)));
        }
    }
    return sets;
}

double Predict(const Measurement& measurement, const Model& model, const Results& results) {
    const Station& station = measurement.station;
    switch (measurement.quantity) {
    case Quantity::kConvergence:
        return Shortening(model.mesh, station, measurement.otherStation, results.displacements);
    case Quantity::kAxialForce: return kForceScale * ForcesAt(model, station, results).thrust;
    case Quantity::kMoment: return kMomentScale * ForcesAt(model, station, results).moment;
    case Quantity::kNormalPressure: break;
    }
    return kPressureScale * NormalPressure(model, station, results);
}

void WriteComparison(OutputFile& out, OutputFile& plot, const MeasurementSets& sets, const Model& model,
                     const Results& results) {
    // All four counts are written, zeros included, but convergences get no rows below, since a row
    // holds a single point.
    for (const auto& set : sets) plot.Integer(12, std::ssize(set));
    plot.EndRecord();

    out.ShowRecords(true);
    for (int set = 0; set < kQuantities; ++set) {
        if (sets[set].empty()) continue;
        out.EndRecord().Record(kHeadings[set]).Record("  No.   Predicted     Measured");
        int number = 0;
        for (const Measurement& measurement : sets[set]) {
            const std::array values{Predict(measurement, model, results), measurement.value};
            out.Integer(5, ++number).FixedAll(12, 4, values).EndRecord();
            if (measurement.quantity == Quantity::kConvergence) continue;
            const Vec2 point = measurement.station.point;
            plot.Integer(4, measurement.group).Fixed(12, 4, point.x).Fixed(12, 4, point.y);
            plot.FixedAll(12, 4, values).EndRecord();
        }
    }
    // Ends the echo to the standard output that was switched on before the tables.
    out.ShowRecords(false);
}

}  // namespace beam

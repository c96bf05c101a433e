#include "solver/simplex.h"

#include <algorithm>
#include <cmath>

#include "solver/algebra.h"

namespace beam {
namespace {

using Objective = std::function<double(const Point&)>;

constexpr int kMostIterations = 501;

/// The search ends when the vertices' values differ by less than a fraction of the best one, kept
/// between two bounds. The upper bound alone would leave a weakly determined parameter, such as the
/// ground's stiffness, as much as a third off even with perfect measurements.
constexpr double kSpreadFraction = 1e-3, kLeastSpread = 1e-12, kMostSpread = 1e-5;

/// The edge of the first simplex, as a fraction of each starting coordinate: pressures and
/// stiffnesses differ by orders of magnitude, so no one length would suit both.
constexpr double kStep = 0.2;
constexpr std::string_view kStepText = ".20E+0";
/// Takes the place of a starting coordinate of 0.
constexpr double kScaleOfZero = 100;

/// from + t·(to − from)
Point Between(Point from, const Point& to, double t) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] += t * (to[i] - from[i]);
    return from;
}

class Simplex {
public:
    struct Vertex {
        Point point;
        double value;
    };

    /// A regular simplex, in coordinates scaled by those of its first vertex.
    Simplex(const Objective& objective, const Vertex& start) : m_objective(objective), m_vertices{start} {
        const double n = static_cast<double>(start.point.size());
        const double across = kStep * (std::sqrt(n + 1) - 1) / (n * std::sqrt(2));
        const double along = across + kStep / std::sqrt(2);
        for (std::size_t k = 0; k < start.point.size(); ++k) {
            Point point = start.point;
            for (std::size_t i = 0; i < point.size(); ++i) {
                point[i] += (i == k ? along : across) * (point[i] == 0 ? kScaleOfZero : std::abs(point[i]));
            }
            m_vertices.push_back(Evaluate(point));
        }
        Sort();
    }

    const Vertex& Best() const { return m_vertices.front(); }

    /// Moves the worst vertex through the centroid of the others, and returns that centroid.
    Point Iterate() {
        Point centroid = Best().point;
        for (std::size_t i = 1; i + 1 < m_vertices.size(); ++i) {
            centroid = Between(centroid, m_vertices[i].point, 1.0 / (i + 1));
        }
        Vertex& worst = m_vertices.back();
        const Vertex reflected = Evaluate(Between(worst.point, centroid, 2));
        if (reflected.value < Best().value) {
            const Vertex expanded = Evaluate(Between(centroid, reflected.point, 2));
            worst = expanded.value < Best().value ? expanded : reflected;
        } else if (reflected.value <= m_vertices[m_vertices.size() - 2].value) {
            worst = reflected;
        } else {
            if (reflected.value <= worst.value) worst = reflected;
            Contract(centroid);
        }
        Sort();
        return centroid;
    }

    double Mean() const {
        double sum = 0;
        for (const Vertex& vertex : m_vertices) sum += vertex.value;
        return sum / m_vertices.size();
    }

    double SpreadAbout(double value) const {
        double sum = 0;
        for (const Vertex& vertex : m_vertices) sum += Square(vertex.value - value);
        return std::sqrt(sum) / (m_vertices.size() - 1);
    }

private:
    Vertex Evaluate(const Point& point) const { return {point, m_objective(point)}; }
    void Sort() { std::ranges::stable_sort(m_vertices, {}, &Vertex::value); }

    void Contract(const Point& centroid) {
        const Vertex contracted = Evaluate(Between(m_vertices.back().point, centroid, 0.5));
        if (contracted.value < m_vertices.back().value) {
            m_vertices.back() = contracted;
            return;
        }
        for (std::size_t i = 1; i < m_vertices.size(); ++i) {
            m_vertices[i] = Evaluate(Between(m_vertices[i].point, Best().point, 0.5));
        }
    }

    const Objective& m_objective;
    std::vector<Vertex> m_vertices;  ///< from the best to the worst
};

void TracePoint(OutputFile& trace, const Point& point) {
    trace.Groups(point.size(), 10, [&](int i) { trace.Blanks(i % 10 == 0 ? 5 : 0).Fixed(12, 4, point[i]); });
}

void TraceIteration(OutputFile& trace, int iteration, double mean, double spread, const Point& best) {
    trace.Blanks(1).Integer(4, iteration).Fixed(12, 4, mean).Fixed(12, 4, spread).EndRecord();
    TracePoint(trace, best);
}

void TraceStart(OutputFile& trace, const Simplex::Vertex& start) {
    trace.EndRecord().Record(" No.       FUNC.FUNC. CHANGE      X1=           X2=           X3=           X4=");
    TraceIteration(trace, 0, 0, 0, start.point);
    trace.EndRecord().Text("      FUNCTION STARTING VALUE").Number(12, FormatExponent(start.value, 6)).EndRecord();
    trace.Record("      THE X AYYRAY IS").Blanks(5).EndRecord();
    trace.Text("      STEP=").Record(kStepText);
}

}  // namespace

Point SimplexSearch(const Objective& objective, const Point& start, OutputFile& trace) {
    const Simplex::Vertex first{start, objective(start)};
    TraceStart(trace, first);
    Simplex simplex(objective, first);
    for (int iteration = 1; !start.empty() && iteration <= kMostIterations; ++iteration) {
        const double spread = simplex.SpreadAbout(objective(simplex.Iterate()));
        TraceIteration(trace, iteration, simplex.Mean(), spread, simplex.Best().point);
        const double enough = std::clamp(kSpreadFraction * simplex.Best().value, kLeastSpread, kMostSpread);
        if (spread < enough || std::ranges::min(simplex.Best().point) < 0) break;
    }
    trace.Blanks(20).Record("THESE ARE FINAL ANSWERS");
    TracePoint(trace, simplex.Best().point);
    return simplex.Best().point;
}

}  // namespace beam

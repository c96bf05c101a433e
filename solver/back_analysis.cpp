#include "solver/back_analysis.h"

#include <optional>

#include "solver/analysis.h"
#include "solver/error.h"
#include "solver/joint_law.h"
#include "solver/simplex.h"

namespace beam {
namespace {

constexpr char kSimplexTraceName[] = "simp.out";
constexpr char kJointTraceName[] = "QPD.U03";

constexpr int kParameterLines = 5, kFirstJointLine = 3;
/// The search works on the parameters times this.
constexpr double kSearchScale = 100;
/// The misfit of a trial that cannot be analysed: the search turns away from it.
constexpr double kUnusable = 1e30;

void ReadParameterLine(RecordReader& reader, int line, std::vector<Parameter>& parameters) {
    std::array<std::string, 4> names;
    Row starts{};
    std::array<int, 4> varied{};
    Layout layout;
    for (int c = 0, at = 2; c < 4; ++c, at += 17) {
        layout.insert(layout.end(), {{"参数名", at, at + 5, &names[c]},
                                     {"参数初值", at + 6, at + 13, &starts[c]},
                                     {"反演标志", at + 15, at + 16, &varied[c]}});
    }
    reader.Read(layout);
    for (int c = 0; c < 4; ++c) {
        if (varied[c] != 0) parameters.push_back({line, c, starts[c]});
    }
}

void SetTrialValues(Search search, const std::vector<Parameter>& parameters, const Point& trial, Model& model) {
    const std::array groundRows{&model.ground.vertical, &model.ground.horizontal, &model.ground.springs};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto [line, column, start] = parameters[i];
        const double value = trial[i] / kSearchScale;
        if (search == Search::kLoads && line < kFirstJointLine) (*groundRows[line])[column] = value;
        if (search == Search::kJoints && line >= kFirstJointLine) {
            model.joints[column][2 + line - kFirstJointLine] = value;
        }
    }
}

Results AnalyseQuietly(Structure& structure) {
    return Analyse(structure, [](int, const Results&) {});
}

/// Σ (predicted − measured)² / Σ predicted², added up over the sets.
double MeasurementMisfit(Structure& structure, const MeasurementSets& sets) {
    const Results results = AnalyseQuietly(structure);
    double misfit = 0;
    for (const auto& set : sets) {
        double error = 0, size = 0;
        for (const Measurement& measurement : set) {
            const double predicted = Predict(measurement, structure.GetModel(), results);
            error += Square(predicted - measurement.value);
            size += Square(predicted);
        }
        misfit += size > 0 ? error / size : error;
    }
    return misfit;
}

/// Σ (Y − Y1)² over the steps, with the last joint's rotation T in mrad, its moment Y in MN·m and
/// the moment Y1 that `curve` gives at T.
double JointCurveMisfit(Structure& structure, const JointLaw& curve, OutputFile& trace) {
    const Model& model = structure.GetModel();
    std::optional<int> joint;
    for (int e = 0; e < std::ssize(model.mesh.elements); ++e) {
        if (model.mesh.elements[e].kind == ElementKind::kJoint) joint = e;
    }
    double misfit = 0;
    trace.Record("    I           T          Y          Y1");
    Analyse(structure, [&](int step, const Results& results) {
        const double rotation = joint ? structure.Deformation(*joint, results.displacements)[2] : 0;
        const double computed = joint ? 1e-3 * results.endForces[*joint][0][2] : 0;
        const double expected = 1e-3 * model.ring.width * curve.Respond({0, 0, rotation}, {}).force[2];
        trace.Integer(4, step).FixedAll(12, 4, std::array{1e3 * rotation, computed, expected}).EndRecord();
        misfit += Square(computed - expected);
    });
    return misfit;
}

}  // namespace

MeasurementFile ReadMeasurementFile(const std::string& path, OutputFile& echo, const Mesh& mesh) {
    LineReader lines(path);
    RecordReader reader(lines, echo);
    MeasurementFile file;
    for (int line = 0; line < kParameterLines; ++line) ReadParameterLine(reader, line, file.parameters);
    file.sets = ReadMeasurements(reader, mesh);
    return file;
}

Results BackAnalyse(Search search, const MeasurementFile& file, Model& model, Structure& structure) {
    const JointLaw curve(model.joints, JointBehaviour::kNonlinear);
    OutputFile simplexTrace(kSimplexTraceName);
    std::optional<OutputFile> jointTrace;
    if (search == Search::kJoints) jointTrace.emplace(kJointTraceName);

    Point start;
    for (const Parameter& parameter : file.parameters) start.push_back(kSearchScale * parameter.start);
    const auto misfit = [&](const Point& trial) {
        SetTrialValues(search, file.parameters, trial, model);
        try {
            const double value =
                jointTrace ? JointCurveMisfit(structure, curve, *jointTrace) : MeasurementMisfit(structure, file.sets);
            return value < kUnusable ? value : kUnusable;
        } catch (const FileError&) {
            throw;  // No other trial can do without the file.
        } catch (const SolverError&) {
            if (trial == start) throw;
            return kUnusable;
        }
    };
    SetTrialValues(search, file.parameters, SimplexSearch(misfit, start, simplexTrace), model);
    simplexTrace.Close();
    if (jointTrace) jointTrace->Close();
    return AnalyseQuietly(structure);
}

}  // namespace beam

#include "solver/back_analysis.h"

#include <algorithm>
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

/// Whether the search sets the parameters of `line` on its trials: the loads and ground springs, or the joint's values.
bool Sets(Search search, int line) { return (line >= kFirstJointLine) == (search == Search::kJoints); }

void SetTrialValues(Search search, const std::vector<Parameter>& parameters, const Point& trial, Model& model) {
    const std::array groundRows{&model.ground.vertical, &model.ground.horizontal, &model.ground.springs};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto [line, column, start] = parameters[i];
        const double value = trial[i] / kSearchScale;
        if (!Sets(search, line)) continue;
        if (search == Search::kLoads) (*groundRows[line])[column] = value;
        if (search == Search::kJoints) model.joints[column][2 + line - kFirstJointLine] = value;
    }
}

/// Refuses a search in which every trial would be the start: none of its varied parameters is set, or the joint
/// curve that it fits has no joint element to follow. Its misfit could not change, and the start values would pass
/// for an answer. Lines without any flag ask for the comparison alone.
void RequireActingParameters(Search search, const MeasurementFile& file, const Model& model) {
    if (file.parameters.empty()) return;
    const bool joints = search == Search::kJoints;
    if (std::ranges::none_of(file.parameters,
                             [&](const Parameter& parameter) { return Sets(search, parameter.line); })) {
        Fail("测量文件 ", file.path, " 中要反演的参数都是",
             joints ? "荷载和地层弹簧（第 1 至 3 个参数行）" : "接头参数（第 4、5 个参数行）", "，而",
             joints ? "反演接头参数（IBACK = 1）只改变第 4、5 个" : "反演荷载和地层弹簧（IBACK = 2）只改变第 1 至 3 个",
             "参数行：没有要反演的参数对本模型起作用");
    }
    if (joints && !model.control.HasJointElements()) {
        Fail("反演接头参数（IBACK = 1）拟合接头单元的弯矩与转角，而本模型（IMODL = ", model.control.model,
             "）没有接头单元（IMODL 为 5 或 6 时才有）：测量文件 ", file.path, " 中要反演的参数对所拟合的曲线不起作用");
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

/// Fails a search whose every trial had the misfit of one that cannot be analysed, or that had no measurement to
/// compare with: it found nothing, and the start values would pass for its answer.
void RequireCompared(bool compared, Search search, const MeasurementFile& file) {
    if (search == Search::kJoints) {
        if (!compared) {
            Fail("没有一次试算能与接头单元的弯矩—转角曲线相比较：每次试算或是无法分析，或是误差大得无法计算");
        }
        return;
    }
    const bool measured = std::ranges::any_of(file.sets, [](const auto& set) { return !set.empty(); });
    if (!measured) Fail("测量文件 ", file.path, " 中没有测量值，要反演的参数无从比较");
    if (!compared) {
        Fail("没有一次试算能与测量文件 ", file.path,
             " 中的测量值相比较：每次试算或是无法分析，或是误差大得无法计算，请检查测量值及其单位");
    }
}

}  // namespace

MeasurementFile ReadMeasurementFile(const std::string& path, OutputFile& echo, const Mesh& mesh) {
    LineReader lines(path);
    RecordReader reader(lines, echo);
    MeasurementFile file;
    for (int line = 0; line < kParameterLines; ++line) ReadParameterLine(reader, line, file.parameters);
    file.sets = ReadMeasurements(reader, mesh);
    file.path = path;
    return file;
}

Results BackAnalyse(Search search, const MeasurementFile& file, Model& model, Structure& structure) {
    RequireActingParameters(search, file, model);
    const JointLaw curve(model.joints, JointBehaviour::kNonlinear);
    OutputFile simplexTrace(kSimplexTraceName);
    std::optional<OutputFile> jointTrace;
    if (search == Search::kJoints) jointTrace.emplace(kJointTraceName);

    Point start;
    for (const Parameter& parameter : file.parameters) start.push_back(kSearchScale * parameter.start);
    bool compared = false;
    const auto misfit = [&](const Point& trial) {
        SetTrialValues(search, file.parameters, trial, model);
        try {
            const double value =
                jointTrace ? JointCurveMisfit(structure, curve, *jointTrace) : MeasurementMisfit(structure, file.sets);
            compared = compared || value < kUnusable;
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
    if (!start.empty()) RequireCompared(compared, search, file);
    return AnalyseQuietly(structure);
}

}  // namespace beam

#include "solver/run.h"

#include <array>
#include <filesystem>

#include "solver/analysis.h"
#include "solver/back_analysis.h"
#include "solver/data_file.h"
#include "solver/error.h"
#include "solver/mesh_listing.h"
#include "solver/result_tables.h"
#include "solver/ring_assembly.h"
#include "solver/ring_generator.h"
#include "solver/shared_blocks.h"

namespace beam {
namespace {

// In the working directory.
constexpr char kScratchName[] = "QPD.TMP";
constexpr char kDumpName[] = "QPD.U99";
constexpr char kGeometryName[] = "QPD.DAT";
constexpr char kGeometryListingName[] = "QPD.O1";
constexpr char kGeometryEchoName[] = "QPD.O2";

/// The files that every analysis writes beside its data file. They are emptied at once, so that a
/// run that fails leaves no tables of an earlier one.
struct Outputs {
    explicit Outputs(const std::string& path)
        : tables(path + ".out"),
          model(path + ".axy"),
          comparison(path + ".ard"),
          plot(path + ".grp"),
          echo(path + ".lst") {}

    void Close() {
        for (OutputFile* file : Files()) file->Close();
    }

    /// A run that fails, whatever the reason, keeps none of its tables: they are not whole together, and what they hold
    /// would pass for the results of a model that has none.
    void Discard() {
        for (OutputFile* file : Files()) file->Discard();
    }

    std::array<OutputFile*, 5> Files() { return {&tables, &model, &comparison, &plot, &echo}; }

    OutputFile tables, model, comparison, plot, echo;
};

/// Generates the ring, lists it and publishes it. A homogeneous ring has no joints, and a single
/// ring no use for its bolts.
GeneratedRing GenerateAndList(RecordReader& reader, const Control& control, const std::string& listingPath) {
    OutputFile listing(listingPath);
    GeneratedRing ring = GenerateRing(reader, propertiesBlock.DTOL);
    PublishGeometry(ring.mesh, ring.keyAngle);
    if (control.IsHomogeneous()) ring.mesh.jointNodes.clear();
    WriteMeshListing(listing, ring.mesh, /*labelled=*/false);
    listing.Close();
    if (control.RingCount() == 1) ring.mesh.boltNodes.clear();
    return ring;
}

Model ReadModel(RecordReader& reader, const std::string& listingPath) {
    Model model;
    ReadProperties(reader, model);
    if (model.control.generateMesh) {
        GeneratedRing ring = GenerateAndList(reader, model.control, listingPath);
        model.mesh = std::move(ring.mesh);
        model.keyAngle = ring.keyAngle;
    } else {
        model.mesh = ReadMeshListing(listingPath);
        WriteMeshListing(reader.Echo(), model.mesh, /*labelled=*/true);
    }
    CheckBeams(model);
    if (model.control.HasJointElements()) InsertJointElements(model.mesh);
    ReadSupportsAndLoads(reader, model);
    if (model.control.RingCount() > 1) {
        AddSideRings(model);
        CheckBeams(model);
    }
    return model;
}

/// A plain analysis does not read the measurement file, so it is no fault if none can be made.
void CreateIfMissing(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) FileHandle(std::fopen(path.c_str(), "ab"));
}

/// The analysis proper, once its tables are open.
void AnalyseInto(const std::string& path, const std::string& measurementPath, Search search, int pressurePattern,
                 LineReader& lines, Outputs& outputs) {
    CreateIfMissing(measurementPath);
    ScratchFile scratch(kScratchName, kSkylineBlockTerms);
    RecordReader reader(lines, outputs.echo);
    Model model = ReadModel(reader, path + ".cor");
    model.ground.pattern = pressurePattern;
    Structure structure(model, scratch);

    MeasurementFile measured;
    Results results;
    if (search == Search::kNone) {
        if (model.control.tableInterval != 0) WriteModelListing(outputs.model, model);
        results = Analyse(structure, [&](int step, const Results& sofar) {
            WriteStepTables(outputs.tables, outputs.plot, model, step, sofar);
        });
    } else {
        model.control.tableInterval = 0;
        measured = ReadMeasurementFile(measurementPath, outputs.echo, model.mesh);
        results = BackAnalyse(search, measured, model, structure);
    }
    WriteComparison(outputs.tables, outputs.comparison, measured.sets, model, results);
    outputs.Close();

    OutputFile dump(kDumpName);
    WriteDisplacementDump(dump, results.lastIncrement);
    dump.Close();
    PublishAnalysis(structure, results);
}

}  // namespace

void RunAnalysis(const std::string& path, const std::string& measurementPath, int backAnalysis, int pressurePattern) {
    ResetBlocks(backAnalysis, pressurePattern);
    if (backAnalysis < 0 || backAnalysis > 2) Fail("IBACK 必须是 0、1 或 2");

    LineReader lines(path);
    Outputs outputs(path);
    try {
        AnalyseInto(path, measurementPath, static_cast<Search>(backAnalysis), pressurePattern, lines, outputs);
    } catch (...) {
        outputs.Discard();
        throw;
    }
}

int RunMeshGenerator() {
    LineReader lines(kGeometryName);
    OutputFile echo(kGeometryEchoName);
    RecordReader reader(lines, echo);
    // The geometry file has no control record: joints and bolts count as in the last analysis.
    const Control control{.model = controlBlock.IMODL, .arrangement = controlBlock.IRIN};
    const Mesh mesh = GenerateAndList(reader, control, kGeometryListingName).mesh;
    echo.Close();
    if (!control.IsHomogeneous()) jointsBlock.JODE = static_cast<int>(mesh.jointNodes.size());
    if (control.RingCount() > 1) boltsBlock.JOBE = static_cast<int>(mesh.boltNodes.size());
    return static_cast<int>(mesh.curves.size());
}

}  // namespace beam

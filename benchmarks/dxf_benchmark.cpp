#include <benchmark/benchmark.h>

#include "dxf/exchange.h"
#include "platform/foundation/file.h"
#include "platform/host/document/drawing_document.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/frame/commands.h"
#include "tests/support/measured_run.h"
#include "tests/support/sandbox.h"

namespace {

/// Lines, arcs, circles and texts in equal shares, a hundred to a layer.
void FillDrawing(CKWDoc& document, int count) {
    for (int i = 0; i < count; ++i) {
        const KWPoint at{i % 300 * 1.1, i / 300 * 1.1};
        std::unique_ptr<CKWDrwGeneral> object;
        if (i % 4 == 0) object = std::make_unique<CKWLine>(at, at + KWPoint{1, 1});
        if (i % 4 == 1) object = std::make_unique<CKWArc>(at, 0.5, 0.1, 2);
        if (i % 4 == 2) object = std::make_unique<CKWCircle>(at, 0.5);
        if (i % 4 == 3) {
            auto text = std::make_unique<CKWSimpleText>();
            text->SetPosition(at);
            text->SetText(Format("管片 %d", i));
            object = std::move(text);
        }
        object->SetLayerName(Format("图层 %d", i / 100));
        document.GetLayerManager().AddLayer(object->GetLayerName(), true, kBlue);
        document.Add(std::move(object));
    }
}

/// The aim is 100,000 entities in under two seconds.
void ImportDxf(benchmark::State& state) {
    const TempDirectory folder;
    CKWDoc source;
    FillDrawing(source, static_cast<int>(state.range()));
    dxf::Export(source, folder / "large.dxf");

    for (auto _ : state) {
        CKWDoc document;
        dxf::Import(document, folder / "large.dxf");
        if (std::ssize(document.GetDrawList()) != state.range()) state.SkipWithError("entities were lost");
    }
}
BENCHMARK(ImportDxf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// One multi-line text of as many `piece`s as the argument, imported into the example as the user does it: the
/// program starts, reads the drawing, fits it into the view and draws it. It needs a display.
void ImportMultiLineText(benchmark::State& state, std::string_view piece) {
    static const Sandbox sandbox;
    const TempDirectory folder;
    WriteFileAtomically(folder / "ring.vqs", ReadFile(PELLUN_SOURCE_DIR "/examples/ring.vqs"));
    std::string text;
    for (int i = 0; i < state.range(); ++i) text += piece;
    WriteFileAtomically(folder / "AcadIn.Dxf",
                        "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n1\n" + text + "\n0\nENDSEC\n0\nEOF\n");

    double peakBytes = 0;
    for (auto _ : state) {
        const RunCost cost = MeasureRun("pellun", folder.Path(),
                                        {"ring.vqs", "--command", std::to_string(ID_FILE_IMPORT_DXF)}, folder / "log");
        if (cost.status != 0) return state.SkipWithError(("the program failed: " + ReadFile(folder / "log")).c_str());
        state.SetIterationTime(cost.seconds);
        peakBytes = std::max(peakBytes, cost.peakBytes);
    }
    state.counters["peak MiB"] = peakBytes / (1 << 20);
}

/// From a text of 3 kB to one of 1.2 MB. Each line is drawn on its own, so that many lines cost more than their bytes
/// on one line, but in proportion to their number: the aim for 400,000 lines is 2 s and 400 MiB.
void TextSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int pieces : {1'000, 16'000, 100'000, 400'000}) benchmark->Arg(pieces);
    benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(ImportMultiLineText, Lines, "A\\P")->Apply(TextSizes);
BENCHMARK_CAPTURE(ImportMultiLineText, OneLine, "AAA")->Apply(TextSizes);

}  // namespace

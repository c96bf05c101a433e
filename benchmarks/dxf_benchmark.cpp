#include <benchmark/benchmark.h>

#include "dxf/exchange.h"
#include "platform/host/document/drawing_document.h"
#include "platform/host/drawing/shapes.h"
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

}  // namespace

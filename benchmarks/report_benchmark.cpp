/*
 * Times the report command in the running application, with start-up and analysis done once
 * beforehand and left out of the measurement. `main` creates the sandbox and the Qt application
 * first, since the benchmark body builds its window program inside them.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include "module/resources/commands.h"
#include "module/shell/dialogs/report_setting_dialog.h"
#include "platform/foundation/file.h"
#include "platform/host/frame/application.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/example_ring.h"
#include "tests/support/message_recorder.h"
#include "tests/support/sandbox.h"

namespace {

/// From the command to the file, with both full tables. The aim is one second and 2 MB. It needs a display.
void ReportOfTheExample(benchmark::State& state) {
    const TempDirectory folder;
    WriteFileAtomically(folder / "ring.vqs", ReadFile(kExampleFile));
    MessageRecorder messages;
    CKWApp app({"Sorvik", "QZDxf"});
    app.Start(folder / "ring.vqs");
    app.RunCommand(ID_ANALYSE);

    // The script is set up inside the loop, before the command whose dialog it answers, so its
    // cost is part of each iteration.
    for (auto _ : state) {
        const DialogScript fullTables([](DialogDriver& dialog) {
            dialog.Click(CDlgReportSetting::IDC_ALL_FORCES);
            dialog.Click(CDlgReportSetting::IDC_ALL_REINFORCEMENT);
            dialog.Ok();
        });
        app.RunCommand(ID_GENERATE_REPORT);
    }
    // Throws if no report was written.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "ring_计算书.doc"));
}
BENCHMARK(ReportOfTheExample)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark's own flags out of `argv` before Qt reads it.
    benchmark::Initialize(&argc, argv);
    const Sandbox sandbox;
    // Qt requires this attribute before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

#include <filesystem>

#include <benchmark/benchmark.h>

#include "reportwriter/word_interface.h"

namespace {

/// The largest table of a report, from an empty document to the saved file. It should take under half a second.
void WriteLargestTable(benchmark::State& state) {
    constexpr int kRows = 1500;
    constexpr int kColumns = 12;
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "pellun_table_benchmark.doc";
    for (auto _ : state) {
        WordInterface word;
        word.CreatDoc(path, false);
        word.CreatTable(kRows, kColumns, "配筋及正常极限状态验算结果表", 0, nullptr, nullptr);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                word.FillTable(row, column, Format("%.2f", 0.37 * row * column), nullptr);
            }
        }
        word.SaveDoc();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(WriteLargestTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

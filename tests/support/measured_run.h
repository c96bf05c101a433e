// The cost of a run of one of the build's programs, for the tests and benchmarks of time and memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What a run of a program cost.
struct RunCost {
    int status = -1;  ///< the exit status, or -1 when the program did not end by itself
    double seconds = 0;
    double peakBytes = 0;  ///< the most memory that it held at once, resident
};

/// Runs `program` of the build in `folder` with `arguments` and this process's environment, its output going to
/// `log`, waits for it and measures it. The kernel counts into the peak the memory that this process holds when it
/// starts the program, which is therefore a floor to every peak measured here.
RunCost MeasureRun(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& arguments, const std::filesystem::path& log);

// The border of the library: no exception passes it, and no failed run leaves a mesh to be read.
#include "solver/beam.h"

#include <algorithm>
#include <exception>
#include <string>

#include "solver/error.h"
#include "solver/run.h"

namespace {

constexpr int kStandAlone = 1;
constexpr int kGeometryUnit = 30, kListingUnit = 31, kEchoUnit = 32;

std::string g_lastError;
bool g_lastErrorIsFile = false;

void Guarded(auto job) noexcept {
    try {
        g_lastError.clear();
        g_lastErrorIsFile = false;
        job();
        return;
    } catch (const beam::FileError& error) {
        g_lastError = error.what();
        g_lastErrorIsFile = true;
    } catch (const beam::SolverError& error) {
        g_lastError = error.what();
    } catch (const std::exception& error) {
        g_lastError = std::string("求解器内部错误：") + error.what();
    }
    beam::countsBlock.NNOD = beam::countsBlock.NNEL = 0;
}

/// A zero within the length ends the name: a suffix after it would be lost, and every output file
/// would overwrite the data file.
std::string FileName(const char* characters, int length) {
    if (!characters || length <= 0) return {};
    return {characters, std::find(characters, characters + length, '\0')};
}

}  // namespace

void SEGMENT(const char* path, int pathLength, const char* name2, int name2Length, const int* iback, const int* ipat) {
    Guarded([&] {
        if (!iback || !ipat) beam::Fail("SEGMENT 缺少参数 IBACK 或 IPAT");
        beam::RunAnalysis(FileName(path, pathLength), FileName(name2, name2Length), *iback, *ipat);
    });
}

void AUTO(int* in, int* iout1, int* iout2, int* ncr, int* mode) {
    Guarded([&] {
        // Outside an analysis no unit is open but the three that the stand-alone mode opens itself.
        const auto is = [](const int* argument, int value) { return argument && *argument == value; };
        if (!ncr || !is(mode, kStandAlone) || !is(in, kGeometryUnit) || !is(iout1, kListingUnit) ||
            !is(iout2, kEchoUnit)) {
            beam::Fail("AUTO 只能以文件号 30、31、32 和 MODE = 1 调用");
        }
        *ncr = beam::RunMeshGenerator();
    });
}

const char* BeamLastError() { return g_lastError.c_str(); }

int BeamLastErrorIsFile() { return g_lastErrorIsFile ? 1 : 0; }

#include "module/analysis/solver_calls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include <QLockFile>

#include "module/analysis/data_file.h"
#include "module/analysis/file_names.h"
#include "platform/foundation/file.h"
#include "solver/beam.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

/// Points nearer than this, in metres, are one node. Without it the solver would leave the ring open.
constexpr double kMergeDistance = 0.1;

/// How long an analysis waits for another program to be done with the same files.
constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kRetryAfter = std::chrono::milliseconds(50);
/// A lock whose program cannot be asked whether it still runs, as one on another machine, is taken for a leftover
/// after this. No analysis takes nearly as long.
constexpr auto kLeftoverAfter = std::chrono::minutes(10);

/// The data file, its lock and the solver's tables, by the ends that they add to the data file's name.
constexpr std::array<std::string_view, 8> kBesideTheDataFile{"",     ".out", ".axy", ".ard",
                                                             ".grp", ".lst", ".cor", ".lock"};

/// Whether `reason` names one of the solver's files in the working directory: the ring's geometry "QPD.DAT", the lists
/// of its mesh and the scratch files of an analysis. A reason names one alone, without a folder ("无法写入文件
/// QPD.O1：…", "…文件“QPD.DAT”：…"); within a path, as in a folder "QPD.project" of the user's, the same letters begin
/// another name.
bool NamesWorkingFile(std::string_view reason) {
    constexpr std::string_view kBeginning = "QPD.";
    constexpr std::string_view kInName = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
    constexpr std::array<std::string_view, 2> kBefore{" ", "“"};
    constexpr std::array<std::string_view, 4> kAfter{" ", "”", "：", "\n"};
    for (std::size_t at = reason.find(kBeginning); at != std::string_view::npos; at = reason.find(kBeginning, at + 1)) {
        const std::string_view before = reason.substr(0, at);
        const std::size_t end = reason.find_first_not_of(kInName, at + kBeginning.size());
        const std::string_view after = end == std::string_view::npos ? "" : reason.substr(end);
        if ((before.empty() || std::ranges::any_of(kBefore, [&](auto mark) { return before.ends_with(mark); })) &&
            (after.empty() || std::ranges::any_of(kAfter, [&](auto mark) { return after.starts_with(mark); }))) {
            return true;
        }
    }
    return false;
}

/// `reason`, and when it names a working file, the folder: that tells the user which disk is full, and the folder is
/// the program's own, which the user sees nowhere else.
std::string WithWorkingFolder(std::string reason) {
    if (!NamesWorkingFile(reason)) return reason;
    try {
        return reason + Format("\n求解器的工作文件 QPD.* 在程序的工作文件夹中：\n%s", WorkingDirectory().string());
    } catch (const CFileException& lost) {
        return reason + "\n" + lost.what();
    }
}

/// Throws an `Error` for `reason`: an AnalysisFileError when a file could not be made, written or read, which tells
/// nothing of the model.
template <class Error = AnalysisError>
[[noreturn]] void Fail(std::string reason) {
    throw Error(WithWorkingFolder(std::move(reason)));
}

/// The data file and the solver's tables beside it, held for one program until this object ends. A lock that a killed
/// program left is taken over.
class DataFileLock {
public:
    explicit DataFileLock(const fs::path& file) : m_lock(QString::fromStdString(file.string() + ".lock")) {
        m_lock.setStaleLockTime(kLeftoverAfter);
        const steady_clock::time_point deadline = steady_clock::now() + kPatience;
        while (true) {
            errno = 0;
            if (m_lock.tryLock(0)) return;
            const int reason = errno;
            if (m_lock.error() == QLockFile::PermissionError || m_lock.error() == QLockFile::UnknownError) {
                Fail<AnalysisFileError>(Format("无法写入文件“%s.lock”：%s", file.string(),
                                               DescribeFileError(reason != 0 ? reason : EACCES)));
            }
            if (steady_clock::now() >= deadline) {
                throw AnalysisRefused(
                    Format("另一个程序正在分析此文档，它的数据文件“%s”正被使用。\n"
                           "本次没有分析，文档和它的文件都未改动。请等那个程序算完后再试。",
                           file.filename().string()));
            }
            std::this_thread::sleep_for(kRetryAfter);
        }
    }

private:
    QLockFile m_lock;
};

std::string ReadBack(const fs::path& file) {
    try {
        return ReadFile(file);
    } catch (const CFileException& error) {
        Fail<AnalysisFileError>(error.what());
    }
}

}  // namespace

fs::path DataFileOf(const fs::path& document) {
    const fs::path file = BesideDocument(document, ".DAT");
    for (const std::string_view end : kBesideTheDataFile) {
        const fs::path written = fs::path(file) += end;
        std::error_code unknown;
        if (written == document || fs::equivalent(written, document, unknown)) {
            throw AnalysisRefused(
                Format("分析求解要写入的文件“%s”就是文档本身，写入会毁掉文档。\n"
                       "请把文档另存为别的名称（扩展名不要用 .DAT）后再分析。",
                       written.filename().string()));
        }
    }
    return file;
}

void RunOnDataFile(const fs::path& file, std::string_view records, const std::function<void()>& solve) {
    const DataFileLock lock(file);
    try {
        WriteFileAtomically(file, records);
    } catch (const CFileException& error) {
        Fail<AnalysisFileError>(error.what());
    }
    beam::propertiesBlock.DTOL = kMergeDistance;
    solve();
    if (const CString reason = BeamLastError(); !reason.empty()) {
        if (BeamLastErrorIsFile() != 0) Fail<AnalysisFileError>(reason);
        Fail(reason);
    }
    // A program that keeps no lock may have written the file meanwhile. The results are in this process's memory and
    // nobody else can change them once the solver is done with the file, so this is the last check they need.
    if (ReadBack(file) != records) {
        Fail(
            Format("数据文件“%s”在求解期间被别的程序改写，所得结果不属于此模型，未被采用。\n"
                   "请再次分析求解。",
                   file.string()));
    }
}

AnalysisState& AnalysisState::Instance() {
    static AnalysisState state;
    return state;
}

void AnalysisState::RunSegmentAnalysis(const BeamAnalysisInput& input) {
    InvalidateResults();
    std::ostringstream records;
    WriteBeamDataFile(records, input);
    RunOnDataFile(input.dataFile, records.view(), [&] {
        constexpr std::string_view kMeasurements = "test.baa";
        constexpr int kNoBackAnalysis = 0;
        const std::string path = input.dataFile.string();
        SEGMENT(path.data(), static_cast<int>(path.size()), kMeasurements.data(), kMeasurements.size(),
                &kNoBackAnalysis, &input.load.IPAT);
    });
    m_resultsValid = true;
}

MeshGenerator& MeshGenerator::Instance() {
    static MeshGenerator generator;
    return generator;
}

void MeshGenerator::Generate(const std::vector<CKWSegmentArc*>& arcs) {
    AnalysisState::Instance().InvalidateResults();
    std::ostringstream records;
    WriteRingGeometry(records, arcs);
    RunOnDataFile("QPD.DAT", records.view(), [] {
        int curvesUnit = 30, meshUnit = 31, echoUnit = 32, curveCount = 0, standAlone = 1;
        AUTO(&curvesUnit, &meshUnit, &echoUnit, &curveCount, &standAlone);
    });
}

int MeshGenerator::GetNodeCount() const { return beam::countsBlock.NNOD; }

int MeshGenerator::GetElementCount() const { return beam::countsBlock.NNEL; }

double MeshGenerator::GetNodeX(int node) const { return beam::meshBlock.XY[0].at(node); }

double MeshGenerator::GetNodeY(int node) const { return beam::meshBlock.XY[1].at(node); }

int MeshGenerator::GetElementNodeI(int element) const { return beam::meshBlock.NODI.at(element) - 1; }

int MeshGenerator::GetElementNodeJ(int element) const { return beam::meshBlock.NODJ.at(element) - 1; }

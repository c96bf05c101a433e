#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace beam {

/// Why a run cannot go on, in words for the user. It is caught at the library's border.
class SolverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stiffness matrix is singular: some part of the structure can move freely.
class SingularError : public SolverError {
public:
    /// `node` is the index of a node that takes part in the free motion.
    explicit SingularError(int node)
        : SolverError("结构未被约束或地层弹簧固定（刚度矩阵奇异）：节点 " + std::to_string(node + 1) +
                      " 可以自由移动") {}
};

/// A file of the run could not be made, written or read. That says nothing of the model: a back analysis cannot step
/// around it as it steps around a trial that cannot be analysed.
class FileError : public SolverError {
public:
    using SolverError::SolverError;
};

/// A file could not be written: it is removed, since what it holds is cut short, and so are the tables written beside
/// it in the same run.
class FileWriteError : public FileError {
public:
    using FileError::FileError;
};

inline std::string ToText(std::string_view text) { return std::string(text); }
inline std::string ToText(std::integral auto number) { return std::to_string(number); }

/// Throws an `Error` made of the given texts and integers.
template <std::derived_from<SolverError> Error = SolverError>
[[noreturn]] void Fail(const auto&... pieces) {
    throw Error((ToText(pieces) + ...));
}

/// Why a call of the system on a file failed, in words for the user: "磁盘已满" for ENOSPC. `error` is an errno value.
std::string FileErrorReason(int error);

/// Refuses a model that has more of `what` than the shared blocks hold.
inline void CheckLimit(std::size_t count, std::size_t limit, std::string_view what) {
    if (count > limit) Fail(what, "数超过上限 ", limit);
}

}  // namespace beam

#pragma once

#include <span>
#include <string>

#include "solver/output_file.h"

namespace beam {

/// A direct-access file of blocks of doubles. It has a name only for a moment, so nothing is left
/// of it however the run ends, and two programs in one directory cannot share it by accident.
class ScratchFile {
public:
    /// A block takes the whole records of 30 terms that hold `blockTerms`.
    ScratchFile(std::string path, int blockTerms);

    int BlockTerms() const { return m_blockTerms; }
    void Write(int block, std::span<const double> terms);
    void Read(int block, std::span<double> terms);

private:
    bool Seek(int block);

    std::string m_path;
    int m_blockTerms;
    FileHandle m_file;
};

}  // namespace beam

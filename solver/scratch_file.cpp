#include "solver/scratch_file.h"

#include <cerrno>
#include <filesystem>

#include "solver/error.h"

namespace beam {
namespace {

constexpr long kRecordTerms = 30;

}  // namespace

ScratchFile::ScratchFile(std::string path, int blockTerms) : m_path(std::move(path)), m_blockTerms(blockTerms) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(m_path, ignored)) std::filesystem::remove(m_path, ignored);
    m_file.reset(std::fopen(m_path.c_str(), "w+bx"));
    if (!m_file) Fail<FileError>("无法在当前目录创建临时文件 ", m_path, "：", FileErrorReason(errno));
    std::filesystem::remove(m_path, ignored);
    std::setvbuf(m_file.get(), nullptr, _IONBF, 0);
}

void ScratchFile::Write(int block, std::span<const double> terms) {
    errno = 0;
    if (!Seek(block) || std::fwrite(terms.data(), sizeof(double), terms.size(), m_file.get()) != terms.size()) {
        Fail<FileError>("无法写入临时文件 ", m_path, "：", FileErrorReason(errno != 0 ? errno : EIO));
    }
}

void ScratchFile::Read(int block, std::span<double> terms) {
    if (!Seek(block) || std::fread(terms.data(), sizeof(double), terms.size(), m_file.get()) != terms.size()) {
        Fail<FileError>("无法读取临时文件 ", m_path);
    }
}

bool ScratchFile::Seek(int block) {
    const long records = (m_blockTerms + kRecordTerms - 1) / kRecordTerms;
    return std::fseek(m_file.get(), block * records * kRecordTerms * long{sizeof(double)}, SEEK_SET) == 0;
}

}  // namespace beam

#include "platform/foundation/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/foundation/text.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error) {
    throw CFileException(Format("无法%s文件“%s”：%s", verb, path.string(), DescribeFileError(error)));
}

/// An open file of the system, closed with this object.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// A copy is named "<name>.~<tag>.tmp", the tag being random letters and digits, so that no other file of the folder is
// taken for one.
constexpr std::string_view kCopyMark = ".~";
constexpr std::string_view kCopyEnd = ".tmp";
constexpr std::size_t kTagLength = 6;
constexpr std::string_view kTagLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr long kUsualNameLimit = 255;

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

/// The longest name, in bytes, that the folder's file system takes.
std::size_t NameLimit(const fs::path& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(limit > 0 ? limit : kUsualNameLimit);
}

/// What the names of a file's copies begin with: its own name, cut at the start of a UTF-8 character where the whole
/// name of a copy would not fit the limit otherwise.
std::string CopyPrefix(const std::string& name, std::size_t limit) {
    const std::size_t decoration = kCopyMark.size() + kTagLength + kCopyEnd.size();
    std::size_t length = std::min(name.size(), limit > decoration ? limit - decoration : 0);
    const auto isContinuation = [&](std::size_t at) { return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80; };
    while (length > 0 && length < name.size() && isContinuation(length)) --length;
    return name.substr(0, length) += kCopyMark;
}

bool IsCopyName(std::string_view candidate, std::string_view prefix) {
    if (candidate.size() != prefix.size() + kTagLength + kCopyEnd.size()) return false;
    if (!candidate.starts_with(prefix) || !candidate.ends_with(kCopyEnd)) return false;
    return std::ranges::all_of(candidate.substr(prefix.size(), kTagLength),
                               [](char letter) { return kTagLetters.find(letter) != std::string_view::npos; });
}

/// A writer keeps its copy locked until it has renamed it, and the lock dies with a killed writer: an unlocked copy
/// is what one left behind.
void RemoveLeftoverCopies(const fs::path& folder, std::string_view prefix) try {
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (!IsCopyName(entry.path().filename().native(), prefix)) continue;
        const Descriptor copy(::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (copy && ::fstat(copy.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(copy.Get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlink(entry.path().c_str());
        }
    }
} catch (const fs::filesystem_error&) {
    // What cannot be listed cannot be tidied; the write itself will tell what is wrong with the folder.
}

/// Drawn afresh for each copy: a generator kept per thread would take thousands of bytes of static TLS, the room that
/// libraries opened later, such as the OpenGL driver, would otherwise have.
std::string RandomTag() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kTagLetters.size() - 1);
    std::string tag(kTagLength, '0');
    for (char& each : tag) each = kTagLetters[letter(random)];
    return tag;
}

/// A new copy, locked. Its name is in `name`; `file` is what a failure names.
Descriptor CreateCopy(const fs::path& folder, const std::string& prefix, const fs::path& file, fs::path& name) {
    while (true) {
        name = folder / (prefix + RandomTag() += kCopyEnd);
        Descriptor copy(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (copy) {
            ::flock(copy.Get(), LOCK_EX);  // nobody else has it yet
            return copy;
        }
        if (errno != EEXIST) Fail("写入", file, errno);
    }
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A link is written through, as the user sees the file it points to.
fs::path ThroughLinks(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    fs::path target = fs::weakly_canonical(path, error);
    return error ? path : target;
}

/// The copy takes the place of the file by a rename, which asks only for the right to write the folder: a file that
/// its owner made read-only, or one that belongs to somebody else, would be replaced all the same. So an existing file
/// is replaced only where its user, by the effective identity that the write runs under, may write the file itself,
/// as the system decides it (mode, owner, group, access lists and read-only mounts alike).
void RequireRightToReplace(const fs::path& target, const fs::path& path) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) Fail("写入", path, errno);
}

/// What a file that is not a regular one is, said for a user.
std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "管道";
    if (S_ISSOCK(mode)) return "套接字";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "设备";
    return "特殊文件";
}

}  // namespace

void LetWritesBeyondTheSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

std::string DescribeFileError(int error) {
    switch (error) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "已超出磁盘配额";
    case EFBIG: return "文件超出了允许的大小";
    case ENAMETOOLONG: return "文件名太长";
    case EACCES:
    case EPERM: return "没有访问权限";
    case EROFS: return "文件系统是只读的";
    case ENOENT: return "文件或文件夹不存在";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case EISDIR: return "这是一个文件夹";
    case EEXIST: return "已有同名的文件或文件夹";
    case ELOOP: return "符号链接的层次太多";
    case EBUSY:
    case ETXTBSY: return "文件正被占用";
    case EMFILE:
    case ENFILE: return "同时打开的文件太多";
    case EIO: return "磁盘读写出错";
    default: return Format("系统错误 %d（%s）", error, std::generic_category().message(error));
    }
}

std::string ReadFile(const fs::path& path) {
    // Opening a pipe would wait for a writer, and a device such as /dev/zero never ends: only a regular file is read,
    // and its type is known before anything waits.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) Fail("打开", path, errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) Fail("打开", path, errno);
    if (S_ISDIR(status.st_mode)) Fail("读取", path, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        throw CFileException(Format("无法读取文件“%s”：这不是普通文件，而是%s", path.string(), KindOf(status.st_mode)));
    }
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("读取", path, errno);
        }
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path target = ThroughLinks(path);
    RequireRightToReplace(target, path);
    const fs::path folder = FolderOf(target);
    const std::string prefix = CopyPrefix(target.filename().native(), NameLimit(folder));
    RemoveLeftoverCopies(folder, prefix);

    fs::path name;
    const Descriptor copy = CreateCopy(folder, prefix, path, name);
    const auto fail = [&](int error) {
        ::unlink(name.c_str());
        Fail("写入", path, error);
    };
    if (struct stat old{}; ::stat(target.c_str(), &old) == 0) ::fchmod(copy.Get(), old.st_mode & 07777);
    if (!WriteAll(copy, bytes)) fail(errno);
    // Some file systems report a full disk only here. Those that cannot sync say EINVAL, which is no failure.
    if (::fsync(copy.Get()) != 0 && errno != EINVAL) fail(errno);
    // The lock is held until the copy has its place, so that no other writer takes it for a leftover.
    if (::rename(name.c_str(), target.c_str()) != 0) fail(errno);
}

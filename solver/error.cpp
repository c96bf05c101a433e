#include "solver/error.h"

#include <cerrno>
#include <system_error>

namespace beam {

// The library stands on the standard library alone, so it words the reasons of its own files itself.
std::string FileErrorReason(int error) {
    switch (error) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "已超出磁盘配额";
    case EFBIG: return "文件超出了允许的大小";
    case ENAMETOOLONG: return "文件名太长";
    case EACCES:
    case EPERM: return "没有访问权限";
    case EROFS: return "文件系统是只读的";
    case ENOENT: return "文件或文件夹不存在";
    case EISDIR: return "这是一个文件夹";
    case EEXIST: return "已有同名的文件或文件夹";
    case EIO: return "磁盘读写出错";
    default: return "系统错误 " + std::to_string(error) + "（" + std::generic_category().message(error) + "）";
    }
}

}  // namespace beam

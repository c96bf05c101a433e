#include "module/analysis/file_names.h"

#include "platform/foundation/file.h"
#include "platform/foundation/text.h"

namespace fs = std::filesystem;

fs::path WorkingDirectory() {
    std::error_code lost;
    fs::path folder = fs::current_path(lost);
    if (!lost) return folder;
    // The system still knows the name of a folder that was removed, and marks it so.
    constexpr std::string_view kRemoved = " (deleted)";
    std::error_code unknown;
    std::string name = fs::read_symlink("/proc/self/cwd", unknown).string();
    if (name.ends_with(kRemoved)) name.resize(name.size() - kRemoved.size());
    throw CFileException(Format("程序的工作文件夹已无法访问（%s）%s\n请保存文档后重新启动程序。",
                                DescribeFileError(lost.value()), name.empty() ? "" : "：\n" + name));
}

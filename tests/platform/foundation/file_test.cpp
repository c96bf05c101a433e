#include "platform/foundation/file.h"

#include <csignal>
#include <sys/resource.h>

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

TEST(File, AFullDiskLeavesTheOldFileWhole) {
    const TempDirectory folder;
    const std::filesystem::path path = folder / "衬砌.vqs";
    WriteFileAtomically(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const std::size_t size : {100, 1000000}) {
        EXPECT_THROW(WriteFileAtomically(path, std::string(size, 'x')), CFileException);
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(File, AFailureNamesTheFile) {
    const auto namesTheFile = testing::ThrowsMessage<CFileException>(testing::HasSubstr("missing/ring.vqs"));
    EXPECT_THAT([] { ReadFile("missing/ring.vqs"); }, namesTheFile);
    EXPECT_THAT([] { WriteFileAtomically("missing/ring.vqs", ""); }, namesTheFile);
}

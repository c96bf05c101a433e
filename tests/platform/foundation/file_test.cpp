/*
 * Runs ReadFile and WriteFileAtomically against real folders, under conditions made for the
 * purpose: a size limit, a small disk, an ordinary user, a second process. Most checks follow one
 * path: write a known content, provoke a failure, then compare both the content and the names in
 * the folder, where a forgotten copy would show.
 */
#include "platform/foundation/file.h"

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// The order of a directory_iterator is unspecified, so callers compare several names without
// regard to order.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(File, AFullDiskLeavesTheOldFileWhole) {
    const TempDirectory folder;
    const fs::path path = folder / "衬砌.vqs";
    WriteFileAtomically(path, "old");

    {
        // The limit lasts for this block only. Both sizes exceed it, and with buffered output the
        // small one may fail as late as the flush, the large one already while writing.
        const FileSizeLimit full(10);
        for (const std::size_t size : {100, 1000000}) {
            EXPECT_THROW(WriteFileAtomically(path, std::string(size, 'x')), CFileException);
        }
    }

    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(File, AFailureNamesTheFileAndTheReason) {
    const auto says = [](const char* reason) {
        return testing::ThrowsMessage<CFileException>(AllOf(HasSubstr("missing/ring.vqs"), HasSubstr(reason)));
    };
    EXPECT_THAT([] { ReadFile("missing/ring.vqs"); }, says("不存在"));
    EXPECT_THAT([] { WriteFileAtomically("missing/ring.vqs", ""); }, says("不存在"));

    // Skipping leaves the test here, so the two checks that need no small disk come first.
    if (const std::string why = WhySmallDisksCannotBeMade(); !why.empty()) GTEST_SKIP() << why;
    // The new content, 1 MiB, is sixteen times the size of the disk, while the old one fits
    // easily.
    EXPECT_TRUE(RunOnSmallDisk(64 * 1024, [](const fs::path& disk) {
        const fs::path path = disk / "ring.vqs";
        WriteFileAtomically(path, "old");
        EXPECT_THAT([&] { WriteFileAtomically(path, std::string(1 << 20, 'x')); },
                    testing::ThrowsMessage<CFileException>(AllOf(HasSubstr(path.string()), HasSubstr("磁盘已满"))));
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_THAT(NamesIn(disk), testing::ElementsAre("ring.vqs"));
    }));
}

TEST(File, WhatIsNotARegularFileIsRefusedAtOnceWithWhatItIs) {
    const TempDirectory folder;
    ASSERT_EQ(mkfifo((folder / "pipe.vqs").c_str(), 0600), 0);
    // The link is judged by what it leads to, so the expected word is that for a device.
    fs::create_symlink("/dev/zero", folder / "zero.vqs");
    fs::create_directory(folder / "folder.vqs");
    const std::pair<const char*, const char*> cases[] = {
        {"pipe.vqs", "管道"}, {"zero.vqs", "设备"}, {"folder.vqs", "文件夹"}};
    // A pipe would wait for ever for a writer, and /dev/zero never ends: the alarm ends the child that waits.
    EXPECT_TRUE(RunInChild([&] {
        alarm(10);
        for (const auto& [name, kind] : cases) {
            const fs::path path = folder / name;
            EXPECT_THAT([&] { ReadFile(path); },
                        testing::ThrowsMessage<CFileException>(AllOf(HasSubstr(path.string()), HasSubstr(kind))));
        }
    }));
}

TEST(File, ANameAsLongAsTheSystemTakesIsSavedAgainAndAgain) {
    const TempDirectory folder;
    const long limit = pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    std::vector<std::string> names;
    // The lengths include the four bytes of ".vqs". With a limit of 255 they are 249, 254 and 255,
    // so a copy named by appending more than six bytes to any of them would be refused by the
    // system.
    for (const long length : {limit - 6, limit - 1, limit}) names.push_back(std::string(length - 4, 'a') + ".vqs");
    // Three bytes a character, and one more in front, so that the name of a copy would end inside a character.
    std::string chinese = "b";
    while (chinese.size() + 3 + 4 <= static_cast<std::size_t>(limit)) chinese += "隧";
    names.push_back(chinese + ".vqs");
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        // The first write creates the file and the next two replace it, which are different cases
        // for the name of the copy.
        for (const char* bytes : {"first", "second", "third"}) WriteFileAtomically(folder / name, bytes);
        EXPECT_EQ(ReadFile(folder / name), "third");
    }
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAreArray(names));
    // Here the extension comes on top of a full-length name, four bytes over the limit.
    EXPECT_THAT([&] { WriteFileAtomically(folder / (std::string(limit, 'c') + ".vqs"), ""); },
                testing::ThrowsMessage<CFileException>(HasSubstr("文件名太长")));
}

TEST(File, AFileThatItsUserMayNotWriteIsKeptAndANewOneWritten) {
    const TempDirectory folder;
    // Made before the folder is given away: a file of somebody else's, which its folder's owner could rename over.
    WriteFileAtomically(folder / "theirs.vqs", "theirs");
    // Others may read it, so the ordinary user can compare its content below, but may not write
    // it.
    fs::permissions(folder / "theirs.vqs", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    EXPECT_TRUE(RunAsOrdinaryUser(folder.Path(), [&] {
        WriteFileAtomically(folder / "ring.vqs", "old");
        WriteFileAtomically(folder / "ring.vqs", "mine");
        EXPECT_EQ(ReadFile(folder / "ring.vqs"), "mine");
        fs::permissions(folder / "ring.vqs", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::create_symlink("ring.vqs", folder / "link.vqs");
        const std::vector<std::string> before = NamesIn(folder.Path());

        // A rename needs write permission on the folder alone, so the mode of the file would not
        // stop a replacement by itself. For the link, the message must name the path that was
        // asked for, not its target.
        for (const char* name : {"ring.vqs", "link.vqs", "theirs.vqs"}) {
            EXPECT_THAT([&] { WriteFileAtomically(folder / name, "new"); },
                        testing::ThrowsMessage<CFileException>(
                            AllOf(HasSubstr((folder / name).string()), HasSubstr("没有访问权限"))))
                << name;
        }
        EXPECT_EQ(ReadFile(folder / "ring.vqs"), "mine");
        EXPECT_EQ(ReadFile(folder / "theirs.vqs"), "theirs");
        EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAreArray(before));
    }));
}

/// Another process that writes the file over and over, as a program that saves a large document.
class Writer {
public:
    // Members are initialised in the order of their declaration, so m_bytes must stay before
    // m_process: the child gets its filled string from the fork. The child then stays in the loop
    // and never goes on with the test.
    explicit Writer(const fs::path& path) : m_bytes(64 << 20, 'w'), m_process(fork()) {
        if (m_process == 0) {
            while (true) WriteFileAtomically(path, m_bytes);
        }
    }
    ~Writer() { Kill(); }

    /// Stops it while it holds a copy of the file; false when that could not be caught.
    bool StopWithACopy(const fs::path& folder, std::size_t others) {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            if (NamesIn(folder).size() > others) {
                kill(m_process, SIGSTOP);
                // The writer may have finished its rename between the first look and the stop, so
                // the folder is looked at again. Without a copy the writer runs on and the next
                // attempt follows a millisecond later.
                if (NamesIn(folder).size() > others) return true;
                kill(m_process, SIGCONT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void Kill() {
        // Taking the number out makes a second call harmless, as when the destructor follows an
        // explicit Kill.
        const pid_t process = std::exchange(m_process, 0);
        // A failed fork leaves -1, and kill with -1 would signal every process that this one may
        // signal.
        if (process <= 0) return;
        // This signal cannot be caught, so the writer has no chance to remove its copy, and it
        // ends a stopped process too. The wait afterwards makes sure that the process is gone
        // before the test goes on.
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    std::string m_bytes;
    pid_t m_process;
};

TEST(File, ACopyLeftByAKilledWriterGoesWithTheNextWriteAndNothingElseDoes) {
    const TempDirectory folder;
    const fs::path path = folder / "ring.vqs";
    // These names resemble that of a copy, but differ in form or belong to another file. Each file
    // holds its own name as content, so that the last check finds a changed one.
    const std::vector<std::string> usersOwn{"ring.vqs.bak", "ring.vqs.123456", "ring.vqs.~12345.tmp", "ring.vqs.~1.tmp",
                                            "other.vqs.~abcdef.tmp"};
    for (const std::string& name : usersOwn) WriteFileAtomically(folder / name, name);
    WriteFileAtomically(path, "old");

    Writer writer(path);
    // Five files of the user and ring.vqs make six names, so a seventh is the writer's copy.
    ASSERT_TRUE(writer.StopWithACopy(folder.Path(), usersOwn.size() + 1));
    const std::vector<std::string> withTheCopy = NamesIn(folder.Path());
    // The copy of a writer that runs is its own.
    WriteFileAtomically(path, "mine");
    // The stopped writer still lives, so its copy must stay, while the copy of this write must be
    // gone.
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAreArray(withTheCopy));

    writer.Kill();
    WriteFileAtomically(path, "mine again");
    std::vector<std::string> expected = usersOwn;
    expected.push_back("ring.vqs");
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAreArray(expected));
    EXPECT_EQ(ReadFile(path), "mine again");
    for (const std::string& name : usersOwn) EXPECT_EQ(ReadFile(folder / name), name);
}

TEST(File, ALinkIsWrittenThroughAndTheModeKept) {
    const TempDirectory folder;
    WriteFileAtomically(folder / "ring.vqs", "old");
    fs::permissions(folder / "ring.vqs", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("ring.vqs", folder / "link.vqs");
    // Renaming a new file over the link would replace the link, and a new file would not have the
    // old mode by itself; the checks below cover both.
    WriteFileAtomically(folder / "link.vqs", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link.vqs"));
    EXPECT_EQ(ReadFile(folder / "ring.vqs"), "new");
    EXPECT_EQ(fs::status(folder / "ring.vqs").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

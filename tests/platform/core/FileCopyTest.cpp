/*
 * Tests `CopyFile`, `CopyFileAt` and `FileReplacement` in a fresh temporary folder per test. Each
 * test writes files through the fixture's helpers, copies by name and then checks the bytes, the
 * mode bits, `errno` and the sorted list of names in the folder. Comparing that list proves that a
 * failed or refused copy leaves no temporary file behind. The parameterized suite plants each kind
 * of node from `NotAFileNodes()` at the target. It then runs both copy functions and a late
 * `Commit` against it.
 */
#include "platform/core/FileCopy.h"
#include "platform/core/Descriptor.h"
#include "platform/core/FileReplacement.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostFiles.h"
#include "tests/support/NotAFileNodes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

class FileCopyTest : public ::testing::Test
{
protected:
    fs::path PathOf(const char* name) const { return m_folder.Path() / name; }
    void Write(const char* name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk before the next call.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    bool Copy(const char* from, const char* to, bool failIfExists) const
    {
        // `CopyFile` takes and returns `TRUE`/`FALSE`; tests read `errno` right after a failed
        // call.
        return CopyFile(PathOf(from).c_str(), PathOf(to).c_str(), failIfExists ? TRUE : FALSE) !=
               FALSE;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration order is unspecified, so the names are sorted to compare against
        // sorted literals.
        std::ranges::sort(names);
        return names;
    }
    static mode_t ModeOf(const fs::path& path)
    {
        struct stat info;
        // Masks to the permission, setuid, setgid and sticky bits; a failed stat gives 0, so a
        // missing file fails the mode check instead of reading garbage.
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Each test gets its own folder, so the name lists start from the files that test writes.
    TempFolder m_folder{"WeavoFileCopy"};
};

TEST_F(FileCopyTest, ACopyThatRunsOutOfRoomLeavesTheOldFileOrNoFileAndNoPartOfOne)
{
    // 256 KiB is four times the 64 KiB limit set below, so no copy of it can fit.
    const std::string big(256 * 1024, 'x');
    Write("big.txt", big);
    Write("kept.txt", "old");
    {
        // The limit holds only until the end of this block; the copies after it run without one.
        const ScopedFileSizeLimit fullDisk(64 * 1024);
        // Cleared so that an `EFBIG` seen afterwards must come from this copy.
        errno = 0;
        EXPECT_FALSE(Copy("big.txt", "kept.txt", false));
        EXPECT_EQ(errno, EFBIG);
        // With no `new.txt` there, this copy fails as well; the name check below shows nothing of
        // it stayed.
        EXPECT_FALSE(Copy("big.txt", "new.txt", true));
    }
    const std::string kept = ReadHostFile(PathOf("kept.txt"));
    EXPECT_TRUE(kept == "old") << kept.size() << " bytes";
    EXPECT_EQ(Names(), (std::vector<std::string>{"big.txt", "kept.txt"}));

    // With room the same copies are made whole; an existing file is kept when asked to.
    EXPECT_TRUE(Copy("big.txt", "new.txt", true));
    EXPECT_TRUE(ReadHostFile(PathOf("new.txt")) == big);
    // `kept.txt` exists and `failIfExists` is set, so this copy fails with `EEXIST` and keeps
    // `"old"`.
    EXPECT_FALSE(Copy("big.txt", "kept.txt", true));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadHostFile(PathOf("kept.txt")), "old");
}

TEST_F(FileCopyTest, AReplacedFileKeepsItsModeItsLinkAndItsProtection)
{
    Write("source.txt", "new");
    ::chmod(PathOf("source.txt").c_str(), 0640);
    Write("private.txt", "old");
    ::chmod(PathOf("private.txt").c_str(), 0600);
    Write("linked.txt", "old");
    fs::create_symlink("linked.txt", PathOf("link.txt"));
    Write("readonly.txt", "old");
    ::chmod(PathOf("readonly.txt").c_str(), 0444);
    fs::create_directory(PathOf("folder"));

    // The existing target keeps its own 0600, not the source's 0640.
    EXPECT_TRUE(Copy("source.txt", "private.txt", false));
    EXPECT_EQ(ModeOf(PathOf("private.txt")), 0600u);
    EXPECT_TRUE(Copy("source.txt", "fresh.txt", false));
    EXPECT_EQ(ModeOf(PathOf("fresh.txt")), 0640u) << "a new file takes the source's mode";
    // The copy writes through the link: `link.txt` stays a link and `linked.txt` gets the new
    // bytes.
    EXPECT_TRUE(Copy("source.txt", "link.txt", false));
    EXPECT_TRUE(fs::is_symlink(PathOf("link.txt")));
    EXPECT_EQ(ReadHostFile(PathOf("linked.txt")), "new");
    // Refused by its mode bits, which also holds for root.
    EXPECT_FALSE(Copy("source.txt", "readonly.txt", false));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(ReadHostFile(PathOf("readonly.txt")), "old");
    // The final name list holds no temporary from any of these copies, including the refused ones.
    EXPECT_FALSE(Copy("source.txt", "folder", false));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "fresh.txt", "link.txt", "linked.txt",
                                                 "private.txt", "readonly.txt", "source.txt"}));
}

TEST_F(FileCopyTest, AReplacementThatIsNotCommittedLeavesNothingBehind)
{
    Write("target.txt", "old");
    {
        // The replacement is destroyed at the end of this block without `Commit`.
        FileReplacement replacement(PathOf("target.txt").string());
        ASSERT_TRUE(replacement.CreateTemporary());
        EXPECT_EQ(fs::path(replacement.GetTemporary()).parent_path(), m_folder.Path());
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"target.txt"});
    // A link to itself, so creating a temporary for it fails with `ELOOP`.
    fs::create_symlink("loop", PathOf("loop"));
    FileReplacement loop(PathOf("loop").string());
    EXPECT_FALSE(loop.CreateTemporary());
    EXPECT_EQ(errno, ELOOP);
}

class CopyOntoNotAFileTest : public FileCopyTest, public ::testing::WithParamInterface<NotAFileNode>
{
};

// Something at the target that no file may replace, kept or not, is refused by both copies before
// anything is written, and by a replacement's commit when it came while the file was written: it
// stays as it was and nothing is left beside it. A copy through the folder replaces a link there
// instead, as it replaces every link, and the device the link led to stays.
TEST_P(CopyOntoNotAFileTest, IsRefusedAndStaysAsItWas)
{
    const NotAFileNode& node = GetParam();
    Write("source.txt", "copied");
    const fs::path target = PathOf("target");
    const fs::path device = target.string() + ".device";
    // A folder is refused with `EISDIR`, every other kind with `EINVAL`.
    const int refusal = node.kind == std::string("a folder") ? EISDIR : EINVAL;
    // `CopyFileAt` takes this folder descriptor and a name relative to it.
    const Descriptor folder(::open(m_folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder.IsOpen());
    for (const bool failIfExists : {false, true})
    {
        SCOPED_TRACE(failIfExists ? "kept" : "replaced");
        // An empty string means the node was planted; any other text is why it cannot be made
        // here.
        if (const std::string why = node.plant(target); !why.empty())
            GTEST_SKIP() << why;
        const std::vector<std::string> names = Names();
        // Identities are taken before copying, to prove both nodes are left unchanged.
        const std::optional<NodeIdentity> planted = IdentityOf(target);
        const std::optional<NodeIdentity> led = IdentityOf(device);
        errno = 0;
        EXPECT_FALSE(Copy("source.txt", "target", failIfExists));
        EXPECT_EQ(errno, refusal);
        EXPECT_EQ(IdentityOf(target), planted);
        errno = 0;
        const bool copied = CopyFileAt(PathOf("source.txt").c_str(), folder.Get(), "target",
                                       failIfExists ? TRUE : FALSE) != FALSE;
        // Only a link with `failIfExists` false is replaced; a kept link fails with `EEXIST`.
        EXPECT_EQ(copied, node.isLink && !failIfExists);
        if (node.isLink && !failIfExists)
        {
            EXPECT_EQ(ReadHostFile(target), "copied");
        }
        else
        {
            EXPECT_EQ(errno, node.isLink ? EEXIST : refusal);
            EXPECT_EQ(IdentityOf(target), planted);
        }
        EXPECT_EQ(IdentityOf(device), led);
        EXPECT_EQ(Names(), names);
        // Removed so the next pass plants a fresh node.
        fs::remove_all(target);
        fs::remove(device);
    }

    // Planted while the replacement's file was written.
    FileReplacement replacement(target.string());
    ASSERT_TRUE(replacement.CreateTemporary());
    // Planted after the temporary exists, so the node appears between `CreateTemporary` and
    // `Commit`.
    ASSERT_EQ(node.plant(target), "");
    const std::optional<NodeIdentity> planted = IdentityOf(target);
    errno = 0;
    EXPECT_EQ(replacement.Commit(/*keepExisting=*/false), node.isLink);
    if (node.isLink)
    {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    }
    else
    {
        EXPECT_EQ(errno, refusal);
        EXPECT_EQ(IdentityOf(target), planted);
    }
    // Non-link kinds leave only `source.txt` and target, so no temporary stays; a link adds the
    // node it led to.
    EXPECT_EQ(Names().size(), node.isLink ? 3u : 2u);
}

// One instance per entry of `NotAFileNodes()`, named by `NotAFileNodeName`.
INSTANTIATE_TEST_SUITE_P(EveryKind, CopyOntoNotAFileTest, ::testing::ValuesIn(NotAFileNodes()),
                         NotAFileNodeName);
} // namespace

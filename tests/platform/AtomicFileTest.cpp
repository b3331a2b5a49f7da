#include "platform/AtomicFile.h"

#include "TempFolder.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ReplaceFileAtomically;

TEST(AtomicFile, replacesTheWholeFileAndKeepsItsPermissions) {
    TempFolder folder;
    folder.Write("s.ovs", "old contents that are longer than the new ones\n");
    ::chmod(folder.Path("s.ovs").c_str(), 0640);

    ASSERT_TRUE(ReplaceFileAtomically(folder.Path("s.ovs"), "new\n"));
    EXPECT_EQ(folder.Read("s.ovs"), "new\n");
    EXPECT_EQ(folder.Mode("s.ovs"), 0640u);
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// A process killed between writing its temporary file and the rename leaves the file behind; the next
// replacement of the same file takes away its own leftovers, and nothing else.
TEST(AtomicFile, aReplacementRemovesTheStaleTemporaryFilesOfItsFile) {
    TempFolder folder;
    const char* stale[] = {".Last.ovs.tmp123456", ".Last.ovs.tmp7"};
    const char* kept[] = {".Last.ovs.tmp654321", ".Last.ovs.tmp1234567", ".Last.ovs.tmpabc",
                          ".Other.ovs.tmp1",     "Last.ovs.tmp2",        ".Last.ovs.tmp3-link"};
    for (const char* name : stale) {
        folder.Write(name, "left behind");
    }
    for (const char* name : kept) {
        folder.Write(name, "not a leftover");
    }
    ASSERT_EQ(::symlink(folder.Path(".Last.ovs.tmp123456").c_str(), folder.Path(".Last.ovs.tmp42").c_str()),
              0);
    // An hour old, but the one still being written a moment ago.
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const char* name : {".Last.ovs.tmp123456", ".Last.ovs.tmp7", ".Last.ovs.tmp1234567",
                             ".Last.ovs.tmpabc", ".Other.ovs.tmp1", "Last.ovs.tmp2", ".Last.ovs.tmp3-link"}) {
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.Path(name).c_str(), anHourAgo, 0), 0) << name;
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.Path(".Last.ovs.tmp42").c_str(), anHourAgo, AT_SYMLINK_NOFOLLOW),
              0);

    ASSERT_TRUE(ReplaceFileAtomically(folder.Path("Last.ovs"), "[GENERAL]\n"));
    for (const char* name : stale) {
        struct stat info {};
        EXPECT_NE(::lstat(folder.Path(name).c_str(), &info), 0) << name;
    }
    for (const char* name : kept) {
        EXPECT_EQ(folder.Read(name), "not a leftover") << name;
    }
    struct stat link {};
    EXPECT_EQ(::lstat(folder.Path(".Last.ovs.tmp42").c_str(), &link), 0);
}

TEST(AtomicFile, newFileGetsTheUsualPermissions) {
    TempFolder folder;
    const mode_t saved = ::umask(022);
    const bool replaced = ReplaceFileAtomically(folder.Path("new.ovs"), "x");
    ::umask(saved);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(folder.Mode("new.ovs"), 0644u);
}

// The file size limit makes the write fail part way, as a full disk would.
TEST(AtomicFile, failedWriteLeavesTheOldFileAndNoTemporary) {
    TempFolder folder;
    folder.Write("s.ovs", "[GENERAL]\n3D=1\n");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);

    const bool replaced = ReplaceFileAtomically(folder.Path("s.ovs"), std::string(4096, 'x'));

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.Read("s.ovs"), "[GENERAL]\n3D=1\n");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(AtomicFile, missingFolderFails) {
    TempFolder folder;
    EXPECT_FALSE(ReplaceFileAtomically(folder.Path("missing/s.ovs"), "x"));
    EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST(AtomicFile, somethingOtherThanAFileIsNotReplaced) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir"));
    EXPECT_FALSE(ReplaceFileAtomically(folder.Path("dir"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("dir")));
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(AtomicFile, symbolicLinkKeepsPointingAtTheReplacedFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("real"));
    folder.Write("real/s.ovs", "old");
    std::filesystem::create_symlink(folder.Path("real/s.ovs"), folder.Path("link.ovs"));

    ASSERT_TRUE(ReplaceFileAtomically(folder.Path("link.ovs"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.ovs")));
    EXPECT_EQ(folder.Read("real/s.ovs"), "new");
}

// The kernel's rule for links in sticky shared folders, in every folder: a link is followed only when it is
// the user's own or that of the folder's owner. Another user's link in a folder the user shares with a
// group could point the save at the user's start-up files.
TEST(AtomicFile, aLinkOfAnotherUsersIsNeverWrittenThrough) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a link to another user";
    }
    constexpr uid_t kOther = 4321;
    struct Case {
        const char* name;
        const char* save;    // the path saved to, in the folder
        const char* link;    // the link planted, pointing at "victim"
        bool folderTheirs;   // the link's folder belongs to the link's owner
        const char* refused; // the link named in the refusal, or nullptr when the link is followed
    };
    const Case cases[] = {
        {"the snapshot itself", "studio/s.ovs", "studio/s.ovs", false, "studio/s.ovs"},
        {"a folder on the way", "studio/sub/.bashrc", "studio/sub", false, "studio/sub"},
        {"in the link owner's folder", "studio/s.ovs", "studio/s.ovs", true, nullptr},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        std::filesystem::create_directory(folder.Path("studio"));
        std::filesystem::create_directory(folder.Path("victim"));
        folder.Write("victim/s.ovs", "theirs");
        folder.Write("victim/.bashrc", "theirs");
        const bool toFile = std::string(c.link) == c.save;
        std::filesystem::create_symlink(folder.Path(toFile ? "victim/s.ovs" : "victim"), folder.Path(c.link));
        ASSERT_EQ(::lchown(folder.Path(c.link).c_str(), kOther, kOther), 0);
        if (c.folderTheirs) {
            ASSERT_EQ(::chown(folder.Path("studio").c_str(), kOther, kOther), 0);
        }

        std::string foreignLink;
        const bool replaced = ReplaceFileAtomically(folder.Path(c.save), "[GENERAL]\n", &foreignLink);
        EXPECT_EQ(replaced, c.refused == nullptr) << c.name;
        EXPECT_EQ(foreignLink, c.refused == nullptr ? "" : folder.Path(c.refused)) << c.name;
        const std::string victim = toFile ? "victim/s.ovs" : "victim/.bashrc";
        EXPECT_EQ(folder.Read(victim), c.refused == nullptr ? "[GENERAL]\n" : "theirs") << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(folder.Path(c.link))) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("victim")), {}), 2) << c.name;
    }
}

TEST(AtomicFile, pathsThatNameNoFileAreRefused) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir"));
    folder.Write("file", "kept");
    std::filesystem::create_symlink("loop", folder.Path("loop"));
    std::filesystem::create_symlink(folder.Path("dir") + "/", folder.Path("dirlink"));
    for (const char* name : {"dir/", "file/s.ovs", "loop", "dirlink", "dir/.."}) {
        EXPECT_FALSE(ReplaceFileAtomically(folder.Path(name), "x")) << name;
    }
    EXPECT_EQ(folder.Read("file"), "kept");
    EXPECT_EQ(folder.EntryCount(), 4u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("dir")));
}

TEST(AtomicFile, relativePathsAndOwnLinksOnTheWayAreFollowed) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("real/snaps"));
    std::filesystem::create_directory_symlink("real", folder.Path("short"));
    std::filesystem::create_symlink("../snaps/s.ovs", folder.Path("real/snaps/again.ovs"));
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_TRUE(ReplaceFileAtomically("short/./snaps/again.ovs", "new"));
    std::filesystem::current_path(here);
    EXPECT_EQ(folder.Read("real/snaps/s.ovs"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("real/snaps/again.ovs")));
}

TEST(AtomicFile, replacedFileKeepsItsOwnerWhenRunAsSuperuser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a file to another user";
    }
    TempFolder folder;
    folder.Write("theirs.ovs", "old");
    ASSERT_EQ(::chown(folder.Path("theirs.ovs").c_str(), 4321, 4321), 0);

    ASSERT_TRUE(ReplaceFileAtomically(folder.Path("theirs.ovs"), "new"));
    struct stat info {};
    ::stat(folder.Path("theirs.ovs").c_str(), &info);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
}

} // namespace

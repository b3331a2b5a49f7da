#include "platform/AppFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::AppFolderSources;
using platform::ChooseAppFolder;

TEST(AppFolder, writableExecutableFolderIsTheProgramFolder) {
    TempFolder folder;
    const AppFolderSources sources{"/opt/orvalo/", true, folder.Path("config"), folder.Path("home")};
    EXPECT_EQ(ChooseAppFolder(sources), "/opt/orvalo/");
    EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST(AppFolder, installedProgramKeepsItsFilesInTheConfigFolderEvenWhenItsFolderIsWritable) {
    TempFolder folder;
    AppFolderSources sources{"/usr/local/bin/", true, folder.Path("config"), folder.Path("home")};
    sources.executableInstalled = true;
    EXPECT_EQ(ChooseAppFolder(sources), folder.Path("config/orvalo/"));
}

TEST(AppFolder, readOnlyExecutableFolderGivesTheConfigFolderCreatedOnDemand) {
    TempFolder folder;
    const AppFolderSources sources{"/usr/bin/", false, folder.Path("config/deeper"), folder.Path("home")};
    EXPECT_EQ(ChooseAppFolder(sources), folder.Path("config/deeper/orvalo/"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("config/deeper/orvalo")));
}

TEST(AppFolder, configFolderDefaultsToDotConfigInTheHomeFolder) {
    TempFolder folder;
    for (const char* configHome : {"", "relative/config"}) {
        SCOPED_TRACE(configHome);
        const AppFolderSources sources{"/usr/bin/", false, configHome, folder.Path("home")};
        EXPECT_EQ(ChooseAppFolder(sources), folder.Path("home/.config/orvalo/"));
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path("home/.config/orvalo")));
    }
}

TEST(AppFolder, testFolderStandsInUntilReset) {
    const std::string real = platform::GetAppFolder();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');

    platform::SetAppFolderForTesting("/tmp/case-folder");
    EXPECT_EQ(platform::GetAppFolder(), "/tmp/case-folder/");
    platform::SetAppFolderForTesting("");
    EXPECT_EQ(platform::GetAppFolder(), real);
}

TEST(AppFolder, pathSplitsAtTheLastSlash) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"/home/ann/Snaps/rock.ovs", "/home/ann/Snaps/", "rock.ovs"},
        {"/rock.ovs", "/", "rock.ovs"},
        {"/home/ann/Snaps/", "/home/ann/Snaps/", ""},
        {"/home/ann/my.snaps/rock", "/home/ann/my.snaps/", "rock"},
        {"rock.ovs", "", "rock.ovs"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::ExtractPath(c.path), c.folder);
        EXPECT_EQ(platform::NamePart(c.path), c.name);
    }
}

} // namespace

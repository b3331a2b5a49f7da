#include "driver/emulated/CardFile.h"

#include "tests/support/core/TempRuntimeFolder.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using driver::CardFile;
using driver::CardState;

bool IsPowerOn(const CardState& state) {
    const CardState powerOn = driver::PowerOnCard();
    return std::memcmp(&state, &powerOn, sizeof state) == 0;
}

unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class CardFileTest : public ::testing::Test {
protected:
    std::unique_ptr<CardFile> Open() {
        std::string error;
        std::unique_ptr<CardFile> file = CardFile::Open(error);
        EXPECT_TRUE(file) << error;
        return file;
    }
    // Runs one access and returns the state it saw.
    CardState Read(CardFile& file) {
        CardState seen{};
        EXPECT_TRUE(file.Access([&](const CardState& state) { seen = state; }));
        return seen;
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(runtime.CardFile(), std::ios::binary | std::ios::trunc) << bytes;
    }

    TempRuntimeFolder runtime;
};

TEST_F(CardFileTest, firstOpenCreatesAPrivatePowerOnCard) {
    const auto file = Open();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Path(), runtime.CardFile());
    EXPECT_TRUE(IsPowerOn(Read(*file)));
    EXPECT_EQ(fs::file_size(runtime.CardFile()), sizeof(CardState));
    EXPECT_EQ(Mode(runtime.CardFile()), 0600u);
    EXPECT_EQ(Mode(runtime.CardFile().parent_path()), 0700u);
}

TEST_F(CardFileTest, stateIsSharedAndOutlivesEveryOpener) {
    {
        const auto console = Open();
        const auto tool = Open();
        ASSERT_TRUE(console && tool);
        console->Access([](CardState& state) { state.registers[8] = 0x1234; });
        EXPECT_EQ(Read(*tool).registers[8], 0x1234);
    }
    const auto later = Open();
    ASSERT_TRUE(later);
    EXPECT_EQ(Read(*later).registers[8], 0x1234);
}

TEST_F(CardFileTest, fileDeletedWhileOpenGivesAPowerOnCardQuietly) {
    const auto file = Open();
    ASSERT_TRUE(file);
    file->Access([](CardState& state) { state.setup = 7; });
    fs::remove_all(runtime.Path() / "orvalo");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(IsPowerOn(Read(*file)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::exists(runtime.CardFile()));
}

TEST_F(CardFileTest, fileTruncatedWhileOpenIsReportedOnceAndPoweredOn) {
    const auto file = Open();
    ASSERT_TRUE(file);
    file->Access([](CardState& state) { state.setup = 7; });
    fs::resize_file(runtime.CardFile(), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(IsPowerOn(Read(*file)));
    Read(*file);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("is short"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_EQ(fs::file_size(runtime.CardFile()), sizeof(CardState));
}

// Another program that ignores the card's lock may empty the file in the middle of a request.
TEST_F(CardFileTest, fileEmptiedDuringAnAccessNeverCrashesAndIsPoweredOnAtTheNext) {
    const auto file = Open();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Access([&](CardState& state) {
        fs::resize_file(runtime.CardFile(), 0);
        state.registers[8] = 0x1234;
        state.setup = state.registers[2];
    }));
    EXPECT_EQ(Read(*file).registers[8], 0x1234);

    fs::resize_file(runtime.CardFile(), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(IsPowerOn(Read(*file)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is short"), std::string::npos);
}

TEST_F(CardFileTest, damagedFileIsReportedAndReplaced) {
    CardState otherVersion = driver::PowerOnCard();
    otherVersion.version = 2;
    CardState badFault = driver::PowerOnCard();
    badFault.fault = static_cast<driver::CardFault>(9);
    const struct {
        const char* name;
        std::string bytes;
        const char* report;
    } cases[] = {
        {"short", std::string(10, '\0'), "is short"},
        {"other version", std::string(reinterpret_cast<const char*>(&otherVersion), sizeof otherVersion),
         "is of another version"},
        {"garbage", std::string(sizeof(CardState), 'x'), "is unreadable"},
        {"unknown fault", std::string(reinterpret_cast<const char*>(&badFault), sizeof badFault),
         "is unreadable"},
    };
    fs::create_directories(runtime.CardFile().parent_path());
    for (const auto& c : cases) {
        WriteFile(c.bytes);
        testing::internal::CaptureStderr();
        const auto file = Open();
        ASSERT_TRUE(file) << c.name;
        EXPECT_TRUE(IsPowerOn(Read(*file))) << c.name;
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(c.report), std::string::npos) << c.name << ": " << report;
    }
}

TEST_F(CardFileTest, withoutARuntimeFolderThePerUserTemporaryFolderIsUsed) {
    const fs::path temp = runtime.Path() / "tmp";
    fs::create_directories(temp);
    const char* previous = std::getenv("TMPDIR");
    const std::string previousTemp = previous != nullptr ? previous : "";
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", temp.c_str(), 1);
    const auto file = Open();
    if (previous != nullptr) {
        setenv("TMPDIR", previousTemp.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    ASSERT_TRUE(file);
    const fs::path folder = temp / ("orvalo-" + std::to_string(geteuid()));
    EXPECT_EQ(file->Path(), folder / "orvalo" / "card");
    EXPECT_EQ(Mode(folder), 0700u);
}

TEST_F(CardFileTest, folderThatIsALinkIsRefused) {
    const fs::path elsewhere = runtime.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, runtime.Path() / "orvalo");
    std::string error;
    EXPECT_FALSE(CardFile::Open(error));
    EXPECT_NE(error.find("refusing"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(elsewhere / "card"));
}

TEST_F(CardFileTest, folderOwnedByAnotherUserIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    const fs::path folder = runtime.CardFile().parent_path();
    fs::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    std::string error;
    EXPECT_FALSE(CardFile::Open(error));
    EXPECT_NE(error.find("refusing"), std::string::npos) << error;
}

TEST_F(CardFileTest, ownFolderOpenToOthersIsMadePrivate) {
    const fs::path folder = runtime.CardFile().parent_path();
    fs::create_directory(folder);
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Mode(folder), 0700u);
}

} // namespace

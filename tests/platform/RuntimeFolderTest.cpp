#include "platform/RuntimeFolder.h"

#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::RuntimeFolder;

// Sets an environment variable (or unsets it, for nullopt) for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

class RuntimeFolderTest : public testing::Test {
protected:
    std::string Found() {
        std::string error;
        const std::string found = RuntimeFolder(error);
        EXPECT_FALSE(found.empty()) << error;
        return found;
    }
    // The folder the programs make for themselves in the (test's own) temporary folder.
    std::string OwnName(const std::string& suffix = "") const {
        return folder.Path("tmp/orvalo-" + std::to_string(geteuid()) + suffix);
    }

    TempFolder folder;
    ScopedVariable temp{"TMPDIR", (fs::create_directory(folder.Path("tmp")), folder.Path("tmp"))};
};

TEST_F(RuntimeFolderTest, theDesktopsFolderOfTheUsersOwnIsTakenAndClosedToOthers) {
    fs::create_directory(folder.Path("run"));
    ::chmod(folder.Path("run").c_str(), 0755);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", folder.Path("run"));
    EXPECT_EQ(Found(), folder.Path("run"));
    EXPECT_EQ(folder.Mode("run"), 0700u);
}

TEST_F(RuntimeFolderTest, withoutAFolderOfTheUsersOwnEveryProgramMakesAndMeetsInTheSameOne) {
    fs::create_directory(folder.Path("elsewhere"));
    fs::create_directory_symlink(folder.Path("elsewhere"), folder.Path("link"));
    folder.Write("file", "");
    const std::optional<std::string> notOwn[] = {
        std::nullopt, "", "relative/run", folder.Path("link"), folder.Path("file"), folder.Path("missing")};
    for (const auto& value : notOwn) {
        const ScopedVariable runtime("XDG_RUNTIME_DIR", value);
        EXPECT_EQ(Found(), OwnName()) << value.value_or("(unset)");
        EXPECT_EQ(folder.Mode("tmp/orvalo-" + std::to_string(geteuid())), 0700u);
    }
    EXPECT_FALSE(fs::exists(folder.Path("missing")));
}

// Libraries that look at the variable themselves (Qt, at its start) meet the program in the same folder.
TEST_F(RuntimeFolderTest, theFolderChosenIsWhatTheProcessesVariableNames) {
    fs::create_directory(folder.Path("run"));
    const struct {
        std::optional<std::string> value;
        std::string exported;
    } cases[] = {
        {folder.Path("run"), folder.Path("run")}, {std::nullopt, OwnName()}, {"relative", OwnName()}};
    for (const auto& c : cases) {
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.value);
        platform::ExportRuntimeFolder();
        const char* exported = std::getenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(exported != nullptr ? exported : "", c.exported) << c.value.value_or("(unset)");
    }
}

// Another user (or a link) holding the name in a shared temporary folder must not make every start of the
// user's take itself for a second desk, nor lead it into a folder it does not own.
TEST_F(RuntimeFolderTest, aNameAnotherUserTookIsPassedOverTheSameWayByEveryProgram) {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    fs::create_directory(folder.Path("planted"));
    fs::create_directory_symlink(folder.Path("planted"), OwnName());
    std::string expected = OwnName(".1");
    if (geteuid() == 0) {
        fs::create_directory(OwnName(".1"));
        ASSERT_EQ(chown(OwnName(".1").c_str(), 65534, 65534), 0);
        expected = OwnName(".2");
        // The desktop's folder owned by another user counts for nothing either.
        const ScopedVariable theirs("XDG_RUNTIME_DIR", OwnName(".1"));
        EXPECT_EQ(Found(), expected);
    }
    EXPECT_EQ(Found(), expected);
    EXPECT_EQ(Found(), expected);
    EXPECT_TRUE(fs::is_empty(folder.Path("planted")));
}

} // namespace

/*
 * Runs the console on a program folder whose permissions refuse some writes, then checks which
 * message boxes appeared and which files changed. Each test passes a drill to InChild within
 * EXPECT_EXIT: the child prepares a ProtectedFolder, reads its contents, constructs
 * AsOrdinaryUser, starts and closes the console and compares. A failed expectation reaches the
 * parent only through the child's exit status. The folder has to be prepared and read before
 * AsOrdinaryUser is constructed; as locals go in reverse order, it also outlives it.
 */
#include "FakeCardConsoleFixture.h"
#include "platform/AppFolder.h"
#include "support/core/AsOrdinaryUser.h"
#include "support/gui/MenuAction.h"
#include "widgets/StripLabel.h"

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The drills look for the label Guitar on the Line strip: seeing it shows that Last.ovs was
// loaded.
constexpr char kUsersDesk[] = "[VOLUMES]\nLine=5\n[LABELS]\nLine=Guitar\n";
constexpr char kSettings[] = "[Misc]\nWorkingDir=/srv/snapshots/\n";

// A program folder holding the user's desk and settings, with the folder's and Last.ovs's permissions set.
class ProtectedFolder {
public:
    // Files are written before permissions are taken away, and the folder's mode is set last: at
    // 0555 an ordinary user can create nothing in it.
    ProtectedFolder(mode_t folderMode, mode_t lastMode) {
        path_ = dir_.path().toStdString() + "/";
        std::ofstream(path_ + "Last.ovs") << kUsersDesk;
        std::ofstream(path_ + "Orvalo.INI") << kSettings;
        chmod((path_ + "Last.ovs").c_str(), lastMode);
        chmod(path_.c_str(), folderMode);
        platform::SetAppFolderForTesting(path_);
    }
    // Members are destroyed after this body, so write permission is back before dir_ removes the
    // folder and its entries.
    ~ProtectedFolder() {
        platform::SetAppFolderForTesting(std::string());
        chmod(path_.c_str(), 0700);
    }
    ProtectedFolder(const ProtectedFolder&) = delete;
    ProtectedFolder& operator=(const ProtectedFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    std::string path_;
};

// The drill runs in a child process of its own, since it may change the process's user; the child's
// exit status tells whether every expectation in it held.
class UnwritableFiles : public FakeCardConsoleFixture {
protected:
    // In the threadsafe style the child runs the test binary anew instead of carrying on from a
    // bare fork, so the fixture is constructed afresh there.
    UnwritableFiles() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // The parent shows only what the child wrote to standard error; the failures go there.
    class FailuresToStandardError : public ::testing::EmptyTestEventListener {
        void OnTestPartResult(const ::testing::TestPartResult& result) override {
            if (result.failed()) {
                std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(),
                             result.summary());
            }
        }
    };

    // The drill's locals are destroyed when it returns, before the exit. _Exit runs no exit
    // handlers or static destructors and may leave stdio unflushed, hence the fflush. Status 1 is
    // how a failed expectation gets out of the child.
    template <typename Drill> static void InChild(Drill drill) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new FailuresToStandardError);
        drill();
        std::fflush(stdout);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
};

TEST_F(UnwritableFiles, unwritableProgramFolderLoadsTheDeskAndTellsOnlyThatTheExitSaveFailed) {
    EXPECT_EXIT(InChild([this] {
                    const ProtectedFolder folder(0555, 0644);
                    const FolderContents before = ReadFolder(folder.Path());
                    const AsOrdinaryUser user;
                    Start();
                    EXPECT_EQ(window->view(desk::Line).Controls().label->caption(), QStringLiteral("Guitar"));
                    desktop.fileDialogs.AnswerNext(QString::fromStdString(folder.Path() + "mine.ovs"));
                    ChooseMenuItem(*window, "SaveSnapShotAs1");
                    Close();
                    // Boxes are compared in order: first the snapshot saved from the menu, then
                    // Last.ovs at the close. None speaks of the settings file.
                    EXPECT_EQ(BoxTexts(desktop),
                              (std::vector<std::string>{
                                  "ERROR: Could not save the snapshot?",
                                  "ERROR: Could not save the current mixer snapshot (Last.ovs)?"}));
                    EXPECT_EQ(ReadFolder(folder.Path()), before);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(UnwritableFiles, readOnlyLastSnapshotStaysAsItWasWithTheExitSaveBox) {
    EXPECT_EXIT(InChild([this] {
                    // Replacing a file by renaming another over it needs only the folder's write
                    // permission, so at 0777 the 0444 of Last.ovs would not by itself prevent
                    // that.
                    const ProtectedFolder folder(0777, 0444);
                    FolderContents expected = ReadFolder(folder.Path());
                    const AsOrdinaryUser user;
                    Start();
                    EXPECT_EQ(window->view(desk::Line).Controls().label->caption(), QStringLiteral("Guitar"));
                    // The desk now differs from the stored one, so a save that got through would
                    // show in the comparison.
                    window->session().Desk().SetLabel(desk::Line, QStringLiteral("Bass"));
                    Close();
                    EXPECT_EQ(BoxTexts(desktop),
                              std::vector<std::string>{
                                  "ERROR: Could not save the current mixer snapshot (Last.ovs)?"});
                    // The settings file is the user's to write; it is the only file that changed.
                    const FolderContents after = ReadFolder(folder.Path());
                    // The new settings are copied into the expectation, which leaves every other
                    // file to be compared with its old contents. The check for WorkingDir= below
                    // keeps a missing or emptied settings file from passing.
                    expected["Orvalo.INI"] = after.count("Orvalo.INI") ? after.at("Orvalo.INI") : "";
                    EXPECT_EQ(after, expected);
                    EXPECT_NE(expected["Orvalo.INI"].find("WorkingDir="), std::string::npos);
                }),
                ::testing::ExitedWithCode(0), "");
}

} // namespace

/*
 * Runs the settings and snapshot steps of a program's start and exit against a temporary program
 * folder, a fake card and fake dialogs. Tests write files into the folder, call the session's
 * snapshot steps directly, and then look at the faders, the message boxes, the card's recorded
 * writes and the files left behind. Restart stands for the next run of the program: the window is
 * new while the folder keeps its files. The last test needs no window and follows the search for
 * the default snapshot from its last choice to its first.
 */
#include "platform/AppFolder.h"
#include "platform/Profile.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/Snapshot.h"
#include "support/gui/ConsoleFixture.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class SettingsTest : public ConsoleFixture {
protected:
    // The settings read of the window's creation, as the lifecycle runs it.
    void ReadSettings() {
        // The file name has to be set before the read. A restarted window needs both calls again,
        // since it has a new session.
        window->session().SetIniFileName(File("Orvalo.INI"));
        window->session().Snapshots().ReadSettings();
    }

    std::string Ini() const { return folder.Read("Orvalo.INI"); }
};

TEST_F(SettingsTest, theWorkingFolderIsTheProgramFolderUnlessTheSettingsNameOne) {
    struct Case {
        const char* settings; // nullptr: no settings file
        QString workingDir;
    };
    // Beyond a missing file, key or value, the table fixes how a line is read: section and key
    // match in any letter case, blanks around the equals sign and quotes around the value are
    // dropped, and letters outside ASCII survive.
    const Case cases[] = {
        {nullptr, File("")},
        {"[Misc]\nWorkingDir=\n", File("")},
        {"[Misc]\n", File("")},
        {"[misc]\nworkingdir = /home/me/Snaps/\n", QStringLiteral("/home/me/Snaps/")},
        {"[Misc]\nWorkingDir=\"/media/Übung/\"\n", QStringLiteral("/media/Übung/")},
    };
    for (const Case& c : cases) {
        // Takes away the file of the case before, so that a null entry really runs without one.
        QFile::remove(File("Orvalo.INI"));
        if (c.settings != nullptr) {
            folder.Write("Orvalo.INI", c.settings);
        }
        ReadSettings();
        EXPECT_EQ(window->session().Snapshots().WorkingDir(), c.workingDir)
            << (c.settings ? c.settings : "no file");
    }
}

TEST_F(SettingsTest, aSettingsFileOverOneMebibyteIsIgnored) {
    // The 30 bytes of valid settings come first and the padding alone is 1048576 bytes, so the
    // file is 30 bytes over the limit. A reader that merely stopped at the limit would still find
    // /elsewhere/ and fail the test.
    folder.Write("Orvalo.INI", "[Misc]\nWorkingDir=/elsewhere/\n" + std::string(1024 * 1024, ';'));
    ReadSettings();
    EXPECT_EQ(window->session().Snapshots().WorkingDir(), File(""));
}

TEST_F(SettingsTest, theWorkingFolderSurvivesARestartAndTheRestOfTheFileStays) {
    folder.Write("Orvalo.INI", "[WindowPlacement]\nLeft=10\nTop=20\n");
    ASSERT_TRUE(QDir(File("")).mkpath(QStringLiteral("Snaps")));
    folder.Write("Snaps/rock.ovs", "[VOLUMES]\nLine=3\n");
    ReadSettings();
    // The answer has to be queued before the menu item opens the dialog. Choosing a file in Snaps
    // is what changes the working folder here; nothing sets it directly.
    fake.fileDialogs.AnswerNext(File("Snaps/rock.ovs"));
    ChooseMenuItem(*window, "OpenSnapshot1");
    window->session().Snapshots().WriteSettings();
    // The exact text matters: the placement section written by hand stays first and untouched, and
    // the new section follows after a blank line.
    EXPECT_EQ(Ini(),
              "[WindowPlacement]\nLeft=10\nTop=20\n\n[Misc]\nWorkingDir=" + folder.Path() + "Snaps/\n");

    Restart();
    ReadSettings();
    EXPECT_EQ(window->session().Snapshots().WorkingDir(), File("Snaps/"));
    // No answer is queued this time, because the check concerns the folder the dialog is told to
    // start in and not what is chosen.
    ChooseMenuItem(*window, "OpenSnapshot1");
    EXPECT_EQ(fake.fileDialogs.Last().setup.initialFolder, File("Snaps/"));
}

TEST_F(SettingsTest, startupRestoresTheLastSnapshotFirstAndLeavesNoCurrentSnapshot) {
    // The two files hold different levels, so the fader tells which one was loaded: 13 for
    // Last.ovs, 23 for Default.ovs.
    folder.Write("Last.ovs", "[VOLUMES]\nLine=13\n");
    folder.Write("Default.ovs", "[VOLUMES]\nLine=23\n");
    window->setWindowTitle(QStringLiteral("Orvalo v1.1"));
    window->session().Snapshots().StartupRestore();
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 13);
    EXPECT_EQ(window->windowTitle(), "Orvalo v1.1");
    // An empty name means that the restored file does not become the current snapshot, unlike one
    // opened from the menu.
    EXPECT_TRUE(window->session().Snapshots().SnapshotFileName().isEmpty());
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SettingsTest, startupFallsBackToTheDefaultSnapshot) {
    folder.Write("Default.ovs", "[VOLUMES]\nLine=23\n");
    window->session().Snapshots().StartupRestore();
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 23);
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SettingsTest, startupWithNeitherSnapshotWarnsOnceAndTheDeskShowsAndSavesWhatTheCardHolds) {
    // The codec as its reset leaves it: every mute on, the inputs at 0 dB, the record gain at its least.
    for (const int reg : {0x0E, 0x10, 0x12, 0x14, 0x16, 0x18}) {
        // 0x8808 is the mute bit, 0x8000, with 8 in each half. Eight steps down from the top level
        // of 31 give the 23 expected below for Line.
        card.setReg(static_cast<std::uint8_t>(reg), 0x8808);
    }
    card.setReg(0x02, 0x8000);
    card.setReg(0x1C, 0x8000);
    // Zero selects the microphone as record source, which the Records check below relies on.
    card.setReg(0x1A, 0x0000);
    // Clears the records after the setup, so that the later checks for no register writes cover
    // just the restore and the exit save.
    card.clearRecords();
    window->session().Snapshots().StartupRestore();
    ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.Last().text, "ERROR: Could not load the last mixer snapshot (Last.ovs) or even "
                                           "the default snapshot (Default.ovs)?");
    EXPECT_EQ(fake.messageBox.Last().caption, "Orvalo");
    EXPECT_EQ(fake.messageBox.Last().owner, window.get());
    // With no file to load, the desk takes its state from the card and must not write its own
    // start-up values there.
    EXPECT_TRUE(card.registerWrites().empty());
    const desk::DeskState& shown = window->session().Desk().State();
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_TRUE(shown.strips[row.strip].mute) << row.key;
    }
    EXPECT_EQ(shown.strips[desk::Line].level, 23);
    EXPECT_EQ(shown.strips[desk::Input].level, 0);
    EXPECT_TRUE(shown.Records(desk::Mic));

    // What the close saves is the card, never the designed desk: nothing louder comes back at the next start.
    window->session().Snapshots().ExitSave();
    const platform::ProfileDocument last = platform::ProfileDocument::Load(folder.FilePath("Last.ovs"));
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_EQ(last.GetInt("MUTES", row.muteKey, 0), 1) << row.key;
    }
    // The fallback of -1 is no valid level, so a missing key fails the check. For Input this
    // matters most: a fallback of 0 would pass for the expected 0.
    EXPECT_EQ(last.GetInt("VOLUMES", "Line", -1), 23);
    EXPECT_EQ(last.GetInt("VOLUMES", "Input", -1), 0);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(SettingsTest, aLastSnapshotThatIsNoSnapshotFallsBackToTheDefault) {
    folder.Write("Default.ovs", "[VOLUMES]\nLine=23\n");
    // Three ways to be unusable: an empty file, bytes with no section, and a file longer than the
    // size limit. The last one starts with a valid Line=5, so the size has to be what rejects it.
    for (const std::string& last : {std::string(), std::string("\x01\x02junk\n"),
                                    "[VOLUMES]\nLine=5\n" + std::string(snapshot::kMaxSnapshotSize, ';')}) {
        folder.Write("Last.ovs", last);
        // Moves the fader off 23 in each round; otherwise the level left by the round before would
        // pass the check even if nothing was loaded.
        window->session().Desk().SetLevel(desk::Line, 9);
        window->session().Snapshots().StartupRestore();
        EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 23) << last.size() << " bytes";
    }
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SettingsTest, exitSaveWritesLastInTheProgramFolderAndNotTheCurrentSnapshot) {
    folder.Write("mine.ovs", "[VOLUMES]\nLine=4\n");
    fake.fileDialogs.AnswerNext(File("mine.ovs"));
    ChooseMenuItem(*window, "OpenSnapshot1");
    // Differs from the 4 in mine.ovs, so the checks below can tell which of the two files the exit
    // save wrote.
    window->view(desk::Line).Controls().fader->setValue(27);

    window->session().Snapshots().ExitSave();
    EXPECT_NE(folder.Read("Last.ovs").find("Line=27"), std::string::npos);
    EXPECT_EQ(folder.Read("mine.ovs"), "[VOLUMES]\nLine=4\n");
    EXPECT_EQ(window->session().Snapshots().SnapshotFileName(), File("mine.ovs"));
    EXPECT_TRUE(fake.messageBox.Boxes().empty());

    // What was saved comes back at the next start.
    Restart();
    window->session().Snapshots().StartupRestore();
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 27);
}

TEST_F(SettingsTest, anExitSaveThatFailsWarnsAndLeavesTheLastSnapshotAsItWas) {
    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(File("")).mkdir(QStringLiteral("Last.ovs")));
    window->session().Snapshots().ExitSave();
    ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.Last().text, "ERROR: Could not save the current mixer snapshot (Last.ovs)?");
    EXPECT_EQ(fake.messageBox.Last().caption, "Orvalo");
    // The failed save must not have removed or replaced the folder that stood in its way.
    EXPECT_TRUE(QFileInfo(File("Last.ovs")).isDir());
}

} // namespace

namespace {

TEST(DefaultSnapshotFile, isTheProgramFoldersCopyElseTheOneBesideTheProgramElseTheInstalledOne) {
    TempProgramFolder folder;
    QTemporaryDir executableFolder;
    // Points the search at an empty folder, so that a Default.ovs beside the real test program
    // cannot change the result.
    platform::SetExecutableFolderForTesting(executableFolder.path().toStdString());
    // With neither copy present the installed path is the answer. The check compares the path
    // alone and does not ask whether a file is there.
    EXPECT_EQ(snapshot::DefaultSnapshotFile(),
              QString::fromStdString(platform::InstalledDataFolder() + "Default.ovs"));
    // A build tree run by a user whose settings live in the configuration folder.
    const QString beside = executableFolder.filePath(QStringLiteral("Default.ovs"));
    QFile shipped(beside);
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("[VOLUMES]\nLine=2\n");
    shipped.close();
    EXPECT_EQ(snapshot::DefaultSnapshotFile(), beside);
    EXPECT_TRUE(snapshot::IsProgramDefault(beside));
    // Adding this copy while the one beside the program still exists shows that the program folder
    // comes first.
    folder.Write("Default.ovs", "[VOLUMES]\nLine=1\n");
    EXPECT_EQ(snapshot::DefaultSnapshotFile(), QString::fromStdString(folder.FilePath("Default.ovs")));
    EXPECT_TRUE(snapshot::IsProgramDefault(QString::fromStdString(folder.FilePath("Default.ovs"))));
    // Being in the program folder is not enough; a file with another name there is not the
    // default.
    EXPECT_FALSE(snapshot::IsProgramDefault(QString::fromStdString(folder.FilePath("Studio.ovs"))));
}

} // namespace

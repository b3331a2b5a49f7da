/*
 * Runs the open, save, save as and load default commands from the menu against a temporary folder,
 * with scripted file dialogs and message boxes. A test queues the dialog's answer first, then
 * chooses the menu item, then looks at the recorded dialog, the boxes, the files and the Line
 * fader. Title, current snapshot and working folder are compared as one value, because a command
 * that fails or is cancelled must leave all three alone. A dialog with no queued answer counts as
 * cancelled.
 */
#include "support/gui/ConsoleFixture.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"
#include "widgets/StripLabel.h"

#include <QAction>
#include <QDir>

namespace {

using Answer = platform::MessageBox::Answer;
using Buttons = platform::MessageBox::Buttons;

class FileCommandsTest : public ConsoleFixture {
protected:
    // The base goes first, since the window is used right after it. The title is fixed because the
    // commands append the file name to it, and the working folder because the dialogs open there.
    // Mixer/Snaps has to exist before a test saves into it: a save into a missing folder fails.
    void SetUp() override {
        ConsoleFixture::SetUp();
        ASSERT_TRUE(QDir(File("")).mkpath(QStringLiteral("Mixer/Snaps")));
        window->setWindowTitle(QStringLiteral("Orvalo v1.1"));
        window->session().Snapshots().SetWorkingDir(File(""));
    }

    // A snapshot on disk that sets the Line fader, so a test can see whether it was loaded.
    QString Snapshot(const std::string& name, int lineLevel) {
        folder.Write(name, "[VOLUMES]\nLine=" + std::to_string(lineLevel) + "\n");
        return File(name);
    }

    // The one box the command showed, checked for owner, caption and button.
    void ExpectOneBox(const char* text) {
        // A failed ASSERT ends only this helper, which is enough to keep Last() from being read
        // when there is no box. Boxes add up over a test, so a second check needs a Clear() in
        // between.
        ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
        const FakeMessageBox::Box& box = fake.messageBox.Last();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "Orvalo");
        EXPECT_EQ(box.owner, window.get());
        EXPECT_EQ(box.buttons, Buttons::Ok);
    }

    // The defaulted comparison lets one EXPECT_EQ cover all three, so a field added here is
    // checked by every test that compares Now().
    struct Current {
        QString title;
        QString snapshot;
        QString workingDir;
        bool operator==(const Current&) const = default;
    };
    Current Now() const {
        return {window->windowTitle(), window->session().Snapshots().SnapshotFileName(),
                window->session().Snapshots().WorkingDir()};
    }
};

TEST_F(FileCommandsTest, openLoadsTheChosenFileAndMakesItCurrent) {
    const QString rock = Snapshot("Mixer/Snaps/rock.ovs", 21);
    fake.fileDialogs.AnswerNext(rock);
    ChooseMenuItem(*window, "OpenSnapshot1");

    const FakeFileDialogs::Call& call = fake.fileDialogs.Last();
    EXPECT_EQ(call.kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(call.setup.title, "Open Snapshot");
    EXPECT_EQ(call.setup.filter, "Snapshots (*.ovs)");
    EXPECT_EQ(call.setup.defaultSuffix, "ovs");
    EXPECT_EQ(call.setup.initialFolder, File(""));
    EXPECT_TRUE(call.setup.fileName.isEmpty());

    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 21);
    // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it as it was set.
    EXPECT_EQ(Now(), (Current{"Orvalo v1.1 - rock.ovs[*]", rock, File("Mixer/Snaps/")}));
    EXPECT_TRUE(fake.messageBox.Boxes().empty());

    // The next dialog opens where the last file came from.
    ChooseMenuItem(*window, "OpenSnapshot1");
    // No answer is queued for this second dialog, but its setup is recorded all the same.
    EXPECT_EQ(fake.fileDialogs.Last().setup.initialFolder, File("Mixer/Snaps/"));
}

TEST_F(FileCommandsTest, cancellingEitherDialogChangesNothing) {
    const Current before = Now();
    const int level = window->view(desk::Line).Controls().fader->value();
    ChooseMenuItem(*window, "OpenSnapshot1");
    ChooseMenuItem(*window, "SaveSnapShotAs1");
    // Save asks for a name here too, because there is no current snapshot; that makes the third
    // dialog.
    ChooseMenuItem(*window, "SaveSnapshot1");
    EXPECT_EQ(fake.fileDialogs.Calls().size(), 3u);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), level);
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
    EXPECT_EQ(QDir(File("")).entryList(QDir::Files), QStringList());
}

TEST_F(FileCommandsTest, openingAFileThatDoesNotExistShowsTheBoxAndChangesNothing) {
    fake.fileDialogs.AnswerNext(Snapshot("Mixer/Snaps/rock.ovs", 21));
    ChooseMenuItem(*window, "OpenSnapshot1");
    // Taken after a successful open, so the failure has a real snapshot, title and folder that it
    // could wrongly replace.
    const Current before = Now();

    fake.fileDialogs.AnswerNext(File("Mixer/gone.ovs"));
    ChooseMenuItem(*window, "OpenSnapshot1");
    ExpectOneBox("ERROR: Could not load the snapshot?");
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 21);
}

TEST_F(FileCommandsTest, saveWithoutACurrentSnapshotAsksForANameThenSavesThere) {
    window->view(desk::Line).Controls().fader->setValue(17);
    const QString live = File("Mixer/Snaps/live.ovs");
    fake.fileDialogs.AnswerNext(live);
    ChooseMenuItem(*window, "SaveSnapshot1");

    const FakeFileDialogs::Call& call = fake.fileDialogs.Last();
    EXPECT_EQ(call.kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(call.setup.title, "Save Snapshot");
    EXPECT_EQ(call.setup.filter, "Snapshots (*.ovs)");
    EXPECT_EQ(call.setup.defaultSuffix, "ovs");
    EXPECT_EQ(call.setup.initialFolder, File(""));
    EXPECT_TRUE(call.setup.fileName.isEmpty());
    EXPECT_EQ(Now(), (Current{"Orvalo v1.1 - live.ovs[*]", live, File("Mixer/Snaps/")}));
    EXPECT_NE(folder.Read("Mixer/Snaps/live.ovs").find("Line=17"), std::string::npos);

    // With a current snapshot, Save writes it again without a dialog; title and folder stay.
    window->view(desk::Line).Controls().fader->setValue(3);
    // The folder is moved away from the snapshot's own, so the check below can tell that a plain
    // Save leaves it alone; otherwise it would read Mixer/Snaps/ either way.
    window->session().Snapshots().SetWorkingDir(File(""));
    ChooseMenuItem(*window, "SaveSnapshot1");
    EXPECT_EQ(fake.fileDialogs.Calls().size(), 1u);
    EXPECT_NE(folder.Read("Mixer/Snaps/live.ovs").find("Line=3"), std::string::npos);
    EXPECT_EQ(Now(), (Current{"Orvalo v1.1 - live.ovs[*]", live, File("")}));
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(FileCommandsTest, saveAsReplacesAnExistingFileWithoutAQuestion) {
    const QString old = Snapshot("Mixer/Snaps/old.ovs", 5);
    window->view(desk::Line).Controls().fader->setValue(29);
    fake.fileDialogs.AnswerNext(old);
    ChooseMenuItem(*window, "SaveSnapShotAs1");
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
    EXPECT_NE(folder.Read("Mixer/Snaps/old.ovs").find("Line=29"), std::string::npos);
    EXPECT_EQ(window->windowTitle(), "Orvalo v1.1 - old.ovs[*]");
}

TEST_F(FileCommandsTest, aSaveThatFailsShowsTheBoxAndKeepsTheCurrentSnapshot) {
    fake.fileDialogs.AnswerNext(Snapshot("Mixer/Snaps/rock.ovs", 21));
    ChooseMenuItem(*window, "OpenSnapshot1");
    const Current before = Now();

    fake.fileDialogs.AnswerNext(File("Mixer/missing/new.ovs"));
    ChooseMenuItem(*window, "SaveSnapShotAs1");
    ExpectOneBox("ERROR: Could not save the snapshot?");
    EXPECT_EQ(Now(), before);

    // The current file has become a folder: Save cannot replace it.
    fake.messageBox.Clear();
    ASSERT_TRUE(QFile::remove(before.snapshot));
    // A folder with something in it can neither be opened for writing nor be replaced by renaming
    // a file over it, so the save fails whichever way it writes.
    ASSERT_TRUE(QDir().mkpath(before.snapshot + QStringLiteral("/inside")));
    ChooseMenuItem(*window, "SaveSnapshot1");
    ExpectOneBox("ERROR: Could not save the snapshot?");
    EXPECT_EQ(Now(), before);
}

TEST_F(FileCommandsTest, loadDefaultForgetsTheCurrentSnapshotSoTheNextSaveAsksForAName) {
    Snapshot("Default.ovs", 11);
    fake.fileDialogs.AnswerNext(Snapshot("Mixer/Snaps/rock.ovs", 21));
    ChooseMenuItem(*window, "OpenSnapshot1");

    // The working folder is Mixer/Snaps/ by now, yet Default.ovs is found in the program's own
    // folder, and loading it does not move the working folder back.
    ChooseMenuItem(*window, "LoadDefaults1");
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 11);
    EXPECT_EQ(Now(), (Current{"Orvalo v1.1", QString(), File("Mixer/Snaps/")}));

    ChooseMenuItem(*window, "SaveSnapshot1");
    EXPECT_EQ(fake.fileDialogs.Calls().size(), 2u);
    EXPECT_EQ(fake.fileDialogs.Last().kind, FakeFileDialogs::Kind::Save);
    // Had rock.ovs still been current, the Save would have written level 11 into it without a
    // dialog.
    EXPECT_EQ(folder.Read("Mixer/Snaps/rock.ovs"), "[VOLUMES]\nLine=21\n");
}

TEST_F(FileCommandsTest, loadDefaultWithoutADefaultSnapshotShowsTheBoxAndChangesNothing) {
    fake.fileDialogs.AnswerNext(Snapshot("Mixer/Snaps/rock.ovs", 21));
    ChooseMenuItem(*window, "OpenSnapshot1");
    const Current before = Now();
    ChooseMenuItem(*window, "LoadDefaults1");
    ExpectOneBox("ERROR: Could not load the default snapshot (Default.ovs)?");
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 21);
}

TEST_F(FileCommandsTest, theTitleShowsTheWholeFileNameAndNeverTheFolder) {
    for (const char* name : {"a.ovs", "my desk, final (2).ovs", "Übungsraum.ovs", "no-extension",
                             "a very long name for a snapshot that keeps going and going.ovs"}) {
        const QString path = Snapshot(std::string("Mixer/Snaps/") + name, 1);
        fake.fileDialogs.AnswerNext(path);
        ChooseMenuItem(*window, "OpenSnapshot1");
        // The name is put after the plain title each time: the second file's title does not still
        // carry a.ovs.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvalo v1.1 - ") + QString::fromUtf8(name) + "[*]");
    }
}

} // namespace

namespace {

TEST_F(FileCommandsTest, theFileMenuRunsTheCommands) {
    Snapshot("Default.ovs", 11);
    MenuAction(*window, "LoadDefaults1")->trigger();
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 11);

    // These dialogs are all cancelled. The last command opens one only because the default load
    // leaves no current snapshot and the cancelled Save As does not set one.
    MenuAction(*window, "OpenSnapshot1")->trigger();
    MenuAction(*window, "SaveSnapShotAs1")->trigger();
    MenuAction(*window, "SaveSnapshot1")->trigger();
    // Fatal, because the lines below index into the calls.
    ASSERT_EQ(fake.fileDialogs.Calls().size(), 3u);
    EXPECT_EQ(fake.fileDialogs.Calls()[0].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(fake.fileDialogs.Calls()[1].kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(fake.fileDialogs.Calls()[2].kind, FakeFileDialogs::Kind::Save);
}

} // namespace

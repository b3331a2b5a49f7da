/*
 * Exercises the Snapshots menu and the code around it: the keys Ctrl+1 to Ctrl+9, the window
 * title, Save as New, recall by name and MIDI program changes. The fixture writes its snapshot
 * files first and then shows the window, so they are there when the session starts. Each file sets
 * the Line fader to a level of its own, and the fader therefore tells which one was loaded last.
 * Tests read the menu through Opened and answer the name question through AnswerNames or, in two
 * tests, in the real dialog.
 */
#include "console/SnapshotsMenu.h"

#include "console/LifecycleFixture.h"
#include "console/ScriptedDesk.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// The Snapshots menu, the title's modified mark and the desk driven by name, on a shown window over a
// recording card whose working folder is the test's program folder.
namespace {

// An upper bound and not a pause: the waits return as soon as their condition holds.
constexpr int kWaitMs = 5000;

class SnapshotsMenuTest : public LifecycleFixture {
protected:
    // The files must exist before the window is shown, as Last is loaded at the start and leaves
    // Line at 14. Last and notes.txt are there to be left out of the menu. The keys need an active
    // window, and messages from the start are dropped so that tests can expect none.
    SnapshotsMenuTest() {
        Snapshot("Studio.ovs", 11);
        Snapshot("alpha.ovs", 12);
        Snapshot("Zed.ovs", 13);
        Snapshot("Last.ovs", 14);
        programFolder.Write("notes.txt", "");
        ShowAndActivate();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kWaitMs));
        desktop.messageBox.Clear();
    }

    // A snapshot that sets the Line fader, so a test sees whether it was loaded.
    void Snapshot(const std::string& name, int lineLevel) {
        programFolder.Write(name, "[VOLUMES]\nLine=" + std::to_string(lineLevel) + "\n");
    }
    // An empty name gives the folder itself, which a test below uses to list it.
    QString File(const std::string& name) const {
        return QString::fromStdString(programFolder.FilePath(name));
    }
    // Read from the fader and not from the desk, so a load counts only once the window shows it.
    int LineLevel() const { return window.view(desk::Line).Controls().fader->value(); }

    // The menu's items as they show when it opens: "name\tkey", checked ones with a leading "x ".
    QStringList Opened() {
        QMenu* menu = MenuNamed(window, "Snapshots1");
        // The menu is not popped up; sending the signal by hand is enough to have it list the
        // folder again.
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* action : menu->actions()) {
            items << (action->isSeparator()
                          ? QStringLiteral("-")
                          : (action->isChecked() ? QStringLiteral("x ") : QString()) + action->text());
        }
        return items;
    }

    // Answers the name question with each name in turn, as a user who types another after a refusal, and
    // cancels after the last; gives the refusals the question showed.
    QStringList AnswerNames(const QStringList& names) {
        QStringList refusals;
        auto* menu = window.findChild<console::SnapshotsMenu*>();
        // Takes the place of the dialog. The attempt gives the reason for a refusal, or an empty
        // string once the snapshot is saved. The captured lists are good only until this method
        // returns, so SaveAsNew has to run here.
        menu->askName = [&names, &refusals](QWidget*, const console::SnapshotsMenu::Attempt& attempt) {
            for (const QString& name : names) {
                const QString refused = attempt(name);
                // Names after an accepted one are not tried: Studio, ../.x and Live give two
                // refusals and one file. An empty result therefore means that the first name was
                // taken.
                if (refused.isEmpty()) {
                    return;
                }
                refusals << refused;
            }
        };
        menu->SaveAsNew();
        return refusals;
    }
};

TEST_F(SnapshotsMenuTest, theMenuStandsBetweenFileAndHelpAndListsTheFolderAtEachOpening) {
    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) {
        menus << action->text();
    }
    ASSERT_TRUE(menus.contains("&Snapshots"));
    EXPECT_LT(menus.indexOf("&File"), menus.indexOf("&Snapshots"));
    // Snapshots must stand directly before Help, while before it File need only come somewhere.
    EXPECT_EQ(menus.indexOf("&Snapshots") + 1, menus.indexOf("&Help"));

    // The order ignores case, or alpha would come after Studio and Zed.
    EXPECT_EQ(Opened(), (QStringList{"alpha\tCtrl+1", "Studio\tCtrl+2", "Zed\tCtrl+3", "-",
                                     "Save as &New Snapshot..."}));
    // The ampersand is doubled in the menu text because Qt takes a single one as the mark of a
    // mnemonic. The name sorts second but gets key 3, the one Zed gives up.
    Snapshot("Rock & Roll.ovs", 1);
    QFile::remove(File("Zed.ovs"));
    // Each keeps its key; the new one takes the one the removed snapshot left free.
    EXPECT_EQ(Opened(), (QStringList{"alpha\tCtrl+1", "Rock && Roll\tCtrl+3", "Studio\tCtrl+2", "-",
                                     "Save as &New Snapshot..."}));
}

TEST_F(SnapshotsMenuTest, ctrlTwoLoadsTheSecondAsOpenDoesAndTheMenuChecksIt) {
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(LineLevel(), 11);
    EXPECT_EQ(window.session().Snapshots().SnapshotFileName(), File("Studio.ovs"));
    // The [*] is Qt's placeholder for the modified mark; windowTitle returns it as it was set,
    // whether or not the mark shows.
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Studio.ovs[*]");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(Opened().mid(0, 3), (QStringList{"alpha\tCtrl+1", "x Studio\tCtrl+2", "Zed\tCtrl+3"}));

    // A key past the list does nothing; a click on an item loads it.
    QTest::keyClick(&window, Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(window.session().Snapshots().SnapshotFileName(), File("Studio.ovs"));
    // Actions count from 0 in the order shown, so 2 is Zed, whose level is 13.
    MenuNamed(window, "Snapshots1")->actions().at(2)->trigger();
    EXPECT_EQ(LineLevel(), 13);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(SnapshotsMenuTest, theTitleMarksTheFirstChangeAfterALoadOrSaveUntilTheNext) {
    // LoadListed counts from 0 as well: alpha is 0 and Studio is 1.
    window.session().Snapshots().LoadListed(1);
    EXPECT_FALSE(window.isWindowModified());
    window.session().Desk().SetLevel(desk::Master, 3);
    EXPECT_TRUE(window.isWindowModified());
    ChooseMenuItem(window, "SaveSnapshot1");
    EXPECT_FALSE(window.isWindowModified());
    // Save goes to the current snapshot without asking, so the new Master level must be in
    // Studio's file.
    EXPECT_NE(programFolder.Read("Studio.ovs").find("Master=3"), std::string::npos);
    window.session().Desk().SetMute(desk::Cd, true);
    EXPECT_TRUE(window.isWindowModified());
    window.session().Snapshots().LoadListed(0);
    EXPECT_FALSE(window.isWindowModified());
    // Without a current snapshot the title is the program's alone.
    Snapshot("Default.ovs", 20);
    ChooseMenuItem(window, "LoadDefaults1");
    window.session().Desk().SetLevel(desk::Master, 5);
    // The title has no placeholder here, and the change of Master above must not mark the window.
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1");
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(SnapshotsMenuTest, aSnapshotKeepsItsKeyAcrossAdditionsRemovalsAndRuns) {
    ASSERT_EQ(Opened().mid(0, 3), (QStringList{"alpha\tCtrl+1", "Studio\tCtrl+2", "Zed\tCtrl+3"}));
    Snapshot("Beta.ovs", 15);
    // Beta sorts second but gets key 4, as 1 to 3 are taken. A key goes with the name and not with
    // the place.
    EXPECT_EQ(Opened().mid(0, 4),
              (QStringList{"alpha\tCtrl+1", "Beta\tCtrl+4", "Studio\tCtrl+2", "Zed\tCtrl+3"}));
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(LineLevel(), 15);
    QTest::keyClick(&window, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(LineLevel(), 13);

    // A key a script's new file arrives for before the menu opens is the next free one as well.
    QFile::remove(File("alpha.ovs"));
    Snapshot("Aardvark.ovs", 16);
    // The menu is not opened after the files changed, so the key press itself must deal alpha's
    // freed key 1 to Aardvark.
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(LineLevel(), 16);
    const std::string settings = programFolder.Read("Orvalo.INI");
    EXPECT_NE(settings.find("[SnapshotKeys]"), std::string::npos) << settings;
    // Kept as number=name, one line for each key.
    EXPECT_NE(settings.find("4=Beta"), std::string::npos) << settings;

    // The next run keeps them.
    TfrmMain next(desktop.Platform());
    // This second window is not shown, so its settings are read by hand before its menu is opened.
    next.session().Snapshots().ReadSettings();
    QMenu* menu = MenuNamed(next, "Snapshots1");
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions().mid(0, 4)) {
        items << action->text();
    }
    EXPECT_EQ(items, (QStringList{"Aardvark\tCtrl+1", "Beta\tCtrl+4", "Studio\tCtrl+2", "Zed\tCtrl+3"}));
}

TEST_F(SnapshotsMenuTest, saveAsNewSavesIntoTheWorkingFolderAndKeepsAskingWithEveryReasonOnARefusal) {
    // Level 7 occurs in none of the files, so finding it in Live.ovs proves that the desk was
    // saved there.
    window.session().Desk().SetLevel(desk::Line, 7);
    const std::string studio = programFolder.Read("Studio.ovs");
    const QStringList refusals = AnswerNames({"Studio", "../.x", "Live"});
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    // The second name breaks three rules at once, with a slash, two dots and a leading dot, and
    // all the reasons come back, one to a line.
    EXPECT_EQ(refusals, (QStringList{"There is a snapshot named \"Studio\" already.",
                                     "A name cannot contain / or \\.\nA name cannot contain \"..\".\n"
                                     "A name cannot begin with a dot: the snapshot would be hidden."}));
    EXPECT_EQ(programFolder.Read("Studio.ovs"), studio);
    EXPECT_NE(programFolder.Read("Live.ovs").find("Line=7"), std::string::npos);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Live.ovs[*]");
    EXPECT_FALSE(window.isWindowModified());
    // No key had been dealt in this test before Live was saved. The first listing is alpha, Live,
    // Studio, Zed, which gives Live key 2 and moves Studio to 3.
    EXPECT_TRUE(Opened().contains("x Live\tCtrl+2"));

    struct Case {
        const char* name;
        const char* reason;
    };
    // Held in a variable of its own because the table below keeps only a pointer to its
    // characters.
    const std::string tooLong(250, 'x');
    // Blanks alone count as empty, and last.ovs is refused as Last is, so neither case nor the
    // extension gets round the rule.
    const Case cases[] = {{"", "The name is empty."},
                          {"  ", "The name is empty."},
                          {"Last", "Last is the name of the desk's own snapshot."},
                          {"last.ovs", "Last is the name of the desk's own snapshot."},
                          {"a/b", "A name cannot contain / or \\."},
                          {"a\\b", "A name cannot contain / or \\."},
                          {".hidden", "A name cannot begin with a dot: the snapshot would be hidden."},
                          {tooLong.c_str(), "The name is too long for a file."}};
    for (const Case& c : cases) {
        // With a single name the question is cancelled after the refusal, so exactly one reason
        // comes back.
        EXPECT_EQ(AnswerNames({QString::fromUtf8(c.name)}), QStringList{QString::fromUtf8(c.reason)})
            << c.name;
    }
    // The longest name that fits is taken.
    EXPECT_TRUE(AnswerNames({QString(240, QLatin1Char('y'))}).isEmpty());
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - " + QString(240, QLatin1Char('y')) + ".ovs[*]");
    // The four files of the fixture, Live and the long name make six. Hidden files are counted
    // too, so a refused name that was written after all would show up here.
    EXPECT_EQ(QDir(File("")).entryList({"*.ovs"}, QDir::Files | QDir::Hidden).size(), 6);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(SnapshotsMenuTest, theNameQuestionStaysOpenWithTheTypedNameAndShowsItsReasonAsPlainText) {
    QString shown;
    bool stayedOpen = false;
    // SaveAsNew blocks in the dialog's own event loop, so the steps are queued beforehand and run
    // inside that loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>();
        // The slash gets this name refused, while the tags would show as bold in a label that took
        // its text as rich text.
        name->setText(QStringLiteral("<b>Studio</b>"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("refusal"));
        shown = refusal->text();
        EXPECT_EQ(refusal->textFormat(), Qt::PlainText);
        stayedOpen = dialog->isVisible() && name->text() == QStringLiteral("<b>Studio</b>");
        // A second refusal for another reason, as Studio exists already; the question must outlast
        // this one too.
        name->setText(QStringLiteral("Studio"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        stayedOpen = stayedOpen && dialog->isVisible();
        // Closes the dialog, without which SaveAsNew would not return.
        dialog->reject();
    });
    window.findChild<console::SnapshotsMenu*>()->SaveAsNew();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shown, "A name cannot contain / or \\.");
    // Taken as a path, the typed name would have needed a folder called by the part before the
    // slash; none may be left behind.
    EXPECT_FALSE(QFileInfo::exists(File("<b>Studio<")));
}

TEST_F(SnapshotsMenuTest, theNameQuestionGrowsToShowAReasonOfSeveralLinesWhole) {
    bool whole = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral(".hidden"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        buttons->button(QDialogButtonBox::Ok)->click();
        auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("refusal"));
        // The reason is wider than the question, so it wraps; every line stays above the buttons.
        whole = QTest::qWaitFor(
            [&] {
                // Three conditions for a reason that can be read whole: it is visible, it is at
                // least as high as its text needs when wrapped to its width, and it ends above the
                // buttons. The layout settles through events, hence the wait.
                return refusal->isVisible() &&
                       refusal->height() >= refusal->heightForWidth(refusal->width()) &&
                       refusal->geometry().bottom() < buttons->geometry().top();
            },
            kWaitMs);
        dialog->reject();
    });
    window.findChild<console::SnapshotsMenu*>()->SaveAsNew();
    EXPECT_TRUE(whole);
}

TEST_F(SnapshotsMenuTest, theProgramsDefaultLoadedFromTheMenuIsNeverTheSnapshotSaveWrites) {
    Snapshot("Default.ovs", 20); // alpha, Default, Studio, Zed
    // Kept to compare after each save, as the file must stay the same to the byte.
    const std::string shipped = programFolder.Read("Default.ovs");
    window.session().Snapshots().LoadListed(2);
    ASSERT_EQ(window.session().Snapshots().SnapshotFileName(), File("Studio.ovs"));
    // Three ways to the same file: by place, where 1 is Default, by key, where the first listing
    // gives it Ctrl+2, and by name.
    for (const auto& load : std::vector<std::function<void()>>{
             [this] { window.session().Snapshots().LoadListed(1); },
             [this] { QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier); },
             [this] { EXPECT_EQ(console::RecallSnapshot(window.session(), "Default"), ""); }}) {
        // Each round starts with Studio as the current snapshot, so the empty title afterwards
        // shows that loading Default has cleared it.
        window.session().Snapshots().LoadListed(2);
        load();
        EXPECT_EQ(LineLevel(), 20);
        EXPECT_EQ(window.windowTitle(), "Orvalo v1.1");
        window.session().Desk().SetLevel(desk::Line, 3);
        // Save asks for a name, as after Load Default Snapshot.
        ChooseMenuItem(window, "SaveSnapshot1");
        EXPECT_EQ(programFolder.Read("Default.ovs"), shipped);
    }
    // One file dialog for each of the three rounds, so no save went ahead without asking.
    EXPECT_EQ(desktop.fileDialogs.Calls().size(), 3u);

    // Picked in a dialog, it is the user's to overwrite.
    desktop.fileDialogs.AnswerNext(File("Default.ovs"));
    ChooseMenuItem(window, "OpenSnapshot1");
    // The same file opened through the dialog does become the current snapshot, unlike in the
    // three loads above.
    EXPECT_EQ(window.session().Snapshots().SnapshotFileName(), File("Default.ovs"));
}

TEST_F(SnapshotsMenuTest, theModifiedMarkGoesWhenUndoReachesTheDeskLastLoadedOrSaved) {
    window.session().Snapshots().LoadListed(1);
    window.session().Desk().SetLevel(desk::Master, 3);
    window.session().Desk().SetMute(desk::Cd, true);
    EXPECT_TRUE(window.isWindowModified());
    // Two changes were made, so one undo brings back the unmuted Cd but leaves Master at 3, still
    // different from the file.
    window.session().History().Undo();
    EXPECT_TRUE(window.isWindowModified());
    window.session().History().Undo();
    EXPECT_FALSE(window.isWindowModified());
    window.session().History().Redo();
    EXPECT_TRUE(window.isWindowModified());
    // The saved desk, with Master at 3 and Cd not muted, becomes the new point of comparison. The
    // undo after it reaches the desk as loaded, which now counts as modified, and the redo returns
    // to the saved one.
    ChooseMenuItem(window, "SaveSnapshot1");
    EXPECT_FALSE(window.isWindowModified());
    window.session().History().Undo();
    EXPECT_TRUE(window.isWindowModified());
    window.session().History().Redo();
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(SnapshotsMenuTest, scriptsSetAndRecallByNameAndARefusalChangesNothing) {
    // A sign makes the value relative: Line stands at 14 from Last, so +1 gives 15. An empty
    // string means success.
    EXPECT_EQ(console::SetControl(window.session(), "Volume.Line", "+1"), "");
    // The result holds either the number or, for an unknown control, a text with the reason, as
    // the check of Volume.Nothing below shows.
    EXPECT_EQ(std::get<int>(console::GetControl(window.session(), "Volume.Line")), LineLevel());
    EXPECT_EQ(LineLevel(), 15);

    EXPECT_EQ(console::RecallSnapshot(window.session(), "Zed"), "");
    EXPECT_EQ(LineLevel(), 13);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");

    // From here on each call must be refused, and a single register write would mean that one of
    // them touched the desk.
    card.clearRecords();
    programFolder.Write("Junk.ovs", "not a snapshot\n");
    for (const char* name : {"Nowhere", "../program/Studio", "sub/Studio", "", "Junk"}) {
        // The check made beforehand must refuse the same names as the recall does. Junk exists in
        // the folder, so it has to be refused for its content.
        EXPECT_FALSE(console::CheckRecall(window.session().Snapshots().WorkingDir(), name).isEmpty()) << name;
        EXPECT_FALSE(console::RecallSnapshot(window.session(), name).isEmpty()) << name;
    }
    EXPECT_FALSE(std::get<QString>(console::GetControl(window.session(), "Volume.Nothing")).isEmpty());
    EXPECT_FALSE(console::SetControl(window.session(), "Volume.Line", "40").isEmpty());
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(SnapshotsMenuTest, aProgramChangeLoadsTheSnapshotListedAfterItsNumberOnlyWhenAskedFor) {
    Snapshot("Default.ovs", 20); // alpha, Default, Studio, Zed
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "ProgramChange=1" : "no setting");
        // Replaces the whole file, so the first round runs with no MIDI setting at all.
        programFolder.Write("Orvalo.INI", enabled ? "[Midi]\nProgramChange=1\n" : "");
        desktop.surfacePorts.available = true;
        // The surface is closed and opened again so that the setting just written takes effect and
        // the fake supplies a port.
        window.session().Clients().CloseSurface();
        window.session().Clients().OpenSurface();
        ASSERT_NE(desktop.surfacePorts.port, nullptr);
        // Leaves the session without a current snapshot, so a name found at the end can only come
        // from a program change of this round.
        ChooseMenuItem(window, "LoadDefaults1");
        FakeSurfacePort& port = *desktop.surfacePorts.port;
        for (const int program : {2, 7}) {
            // The count is taken before the message arrives. Once it has grown, the session has
            // read the port, which makes the round with nothing loaded a real result and not a
            // check made too early.
            const int reads = port.reads;
            port.Arrive({midi::MessageKind::Program, 0, static_cast<std::uint8_t>(program), 0});
            ASSERT_TRUE(QTest::qWaitFor([&] { return port.reads > reads; }, kWaitMs));
        }
        // Program 2 is the third listed, Studio; program 7 lists nothing and leaves it.
        EXPECT_EQ(window.session().Snapshots().SnapshotFileName(), enabled ? File("Studio.ovs") : QString());
    }
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

} // namespace

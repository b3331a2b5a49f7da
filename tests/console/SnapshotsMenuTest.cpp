#include "console/SnapshotsMenu.h"

#include "console/LifecycleFixture.h"
#include "console/ScriptedDesk.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The Snapshots menu, the title's modified mark and the desk driven by name, on a shown window over a
// recording card whose working folder is the test's program folder.
namespace {

constexpr int kWaitMs = 5000;

class SnapshotsMenuTest : public LifecycleFixture {
protected:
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
    QString File(const std::string& name) const {
        return QString::fromStdString(programFolder.FilePath(name));
    }
    int LineLevel() const { return window.View(desk::Line).Controls().fader->value(); }

    // The menu's items as they show when it opens: "name\tkey", checked ones with a leading "x ".
    QStringList Opened() {
        QMenu* menu = MenuNamed(window, "Snapshots1");
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* action : menu->actions()) {
            items << (action->isSeparator()
                          ? QStringLiteral("-")
                          : (action->isChecked() ? QStringLiteral("x ") : QString()) + action->text());
        }
        return items;
    }

    void AnswerName(const QString& name) {
        window.findChild<console::SnapshotsMenu*>()->askName = [name](QWidget*) {
            return std::optional<QString>(name);
        };
    }
};

TEST_F(SnapshotsMenuTest, theMenuStandsBetweenFileAndHelpAndListsTheFolderAtEachOpening) {
    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) {
        menus << action->text();
    }
    ASSERT_TRUE(menus.contains("&Snapshots"));
    EXPECT_LT(menus.indexOf("&File"), menus.indexOf("&Snapshots"));
    EXPECT_EQ(menus.indexOf("&Snapshots") + 1, menus.indexOf("&Help"));

    EXPECT_EQ(Opened(), (QStringList{"alpha\tCtrl+1", "Studio\tCtrl+2", "Zed\tCtrl+3", "-",
                                     "Save as &New Snapshot..."}));
    Snapshot("Rock & Roll.ovs", 1);
    QFile::remove(File("Zed.ovs"));
    EXPECT_EQ(Opened(), (QStringList{"alpha\tCtrl+1", "Rock && Roll\tCtrl+2", "Studio\tCtrl+3", "-",
                                     "Save as &New Snapshot..."}));
}

TEST_F(SnapshotsMenuTest, ctrlTwoLoadsTheSecondAsOpenDoesAndTheMenuChecksIt) {
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(LineLevel(), 11);
    EXPECT_EQ(window.Session().SnapshotFileName(), File("Studio.ovs"));
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Studio.ovs[*]");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(Opened().mid(0, 3), (QStringList{"alpha\tCtrl+1", "x Studio\tCtrl+2", "Zed\tCtrl+3"}));

    // A key past the list does nothing; a click on an item loads it.
    QTest::keyClick(&window, Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(window.Session().SnapshotFileName(), File("Studio.ovs"));
    MenuNamed(window, "Snapshots1")->actions().at(2)->trigger();
    EXPECT_EQ(LineLevel(), 13);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(SnapshotsMenuTest, theTitleMarksTheFirstChangeAfterALoadOrSaveUntilTheNext) {
    window.Session().LoadListed(1);
    EXPECT_FALSE(window.isWindowModified());
    window.Session().Desk().SetLevel(desk::Master, 3);
    EXPECT_TRUE(window.isWindowModified());
    ChooseMenuItem(window, "SaveSnapshot1");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_NE(programFolder.Read("Studio.ovs").find("Master=3"), std::string::npos);
    window.Session().Desk().SetMute(desk::Cd, true);
    EXPECT_TRUE(window.isWindowModified());
    window.Session().LoadListed(0);
    EXPECT_FALSE(window.isWindowModified());
    // Without a current snapshot the title is the program's alone.
    Snapshot("Default.ovs", 20);
    ChooseMenuItem(window, "LoadDefaults1");
    window.Session().Desk().SetLevel(desk::Master, 5);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1");
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(SnapshotsMenuTest, saveAsNewSavesIntoTheWorkingFolderAndRefusesTakenOrBadNames) {
    window.Session().Desk().SetLevel(desk::Line, 7);
    AnswerName("Live");
    window.findChild<console::SnapshotsMenu*>()->SaveAsNew();
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_NE(programFolder.Read("Live.ovs").find("Line=7"), std::string::npos);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Live.ovs[*]");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(Opened().contains("x Live\tCtrl+2"));

    const std::string studio = programFolder.Read("Studio.ovs");
    AnswerName("Studio");
    window.findChild<console::SnapshotsMenu*>()->SaveAsNew();
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(desktop.messageBox.Last().text, "ERROR: There is a snapshot named \"Studio\" already?");
    EXPECT_EQ(programFolder.Read("Studio.ovs"), studio);

    for (const char* name : {"", "  ", "../up", "a/b", "a\\b", "..", "Last", "last.ovs"}) {
        desktop.messageBox.Clear();
        AnswerName(QString::fromUtf8(name));
        window.findChild<console::SnapshotsMenu*>()->SaveAsNew();
        ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u) << name;
        EXPECT_TRUE(desktop.messageBox.Last().text.contains("is not a snapshot name")) << name;
    }
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Live.ovs[*]");
    EXPECT_EQ(QDir(File("")).entryList({"*.ovs"}, QDir::Files).size(), 5);
}

TEST_F(SnapshotsMenuTest, scriptsSetAndRecallByNameAndARefusalChangesNothing) {
    EXPECT_EQ(console::SetControl(window.Session(), "Volume.Line", "+1"), "");
    EXPECT_EQ(std::get<int>(console::GetControl(window.Session(), "Volume.Line")), LineLevel());
    EXPECT_EQ(LineLevel(), 15);

    EXPECT_EQ(console::RecallSnapshot(window.Session(), "Zed"), "");
    EXPECT_EQ(LineLevel(), 13);
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");

    card.clearRecords();
    for (const char* name : {"Nowhere", "../program/Studio", "sub/Studio", ""}) {
        EXPECT_FALSE(console::RecallSnapshot(window.Session(), name).isEmpty()) << name;
    }
    EXPECT_FALSE(std::get<QString>(console::GetControl(window.Session(), "Volume.Nothing")).isEmpty());
    EXPECT_FALSE(console::SetControl(window.Session(), "Volume.Line", "40").isEmpty());
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(window.windowTitle(), "Orvalo v1.1 - Zed.ovs[*]");
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(SnapshotsMenuTest, aProgramChangeLoadsTheSnapshotListedAfterItsNumberOnlyWhenAskedFor) {
    Snapshot("Default.ovs", 20); // alpha, Default, Studio, Zed
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "ProgramChange=1" : "no setting");
        programFolder.Write("Orvalo.INI", enabled ? "[Midi]\nProgramChange=1\n" : "");
        desktop.surfacePorts.available = true;
        window.Session().CloseSurface();
        window.Session().OpenSurface();
        ASSERT_NE(desktop.surfacePorts.port, nullptr);
        ChooseMenuItem(window, "LoadDefaults1");
        FakeSurfacePort& port = *desktop.surfacePorts.port;
        for (const int program : {2, 7}) {
            const int reads = port.reads;
            port.Arrive({midi::MessageKind::Program, 0, static_cast<std::uint8_t>(program), 0});
            ASSERT_TRUE(QTest::qWaitFor([&] { return port.reads > reads; }, kWaitMs));
        }
        // Program 2 is the third listed, Studio; program 7 lists nothing and leaves it.
        EXPECT_EQ(window.Session().SnapshotFileName(), enabled ? File("Studio.ovs") : QString());
    }
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

} // namespace

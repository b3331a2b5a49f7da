/*
 * Follows the console window from its first show to its close, against a recording card and fake
 * desktop services. Showing the window posts an activation, which opens the card, restores
 * Last.ovs and, with a start-up flag, starts the hide timer; the timer's tick then hides or closes
 * the window. Closing writes the settings and the last snapshot and closes the card. Tests must
 * therefore set the card, files and notification area before they show the window, and process
 * events before they look at the result.
 */
#include "console/LifecycleFixture.h"
#include "shell/DeskTray.h"
#include "shell/FormPlacement.h"
#include "shell/about.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using platform::MessageBox;
using LifecycleTest = LifecycleFixture;

TEST_F(LifecycleTest, activationRunsAfterTheFirstShowAndOnlyOnce) {
    window.show();
    // Posted: the window is on screen before the card is touched.
    EXPECT_FALSE(window.session().activated());
    EXPECT_EQ(card.opens, 0);
    QCoreApplication::processEvents();

    EXPECT_TRUE(window.session().activated());
    EXPECT_EQ(card.opens, 1);
    // Kept as a baseline: the count must stay the same through the later hide, show and activate,
    // which would otherwise mean a second initialisation.
    const std::size_t setupWrites = SetupWrites();
    EXPECT_GT(setupWrites, 0u);
    EXPECT_FALSE(window.findChild<FormPlacement*>()->active());
    EXPECT_FALSE(window.session().HideTimer()->isActive());
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    window.hide();
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(card.opens, 1);
    EXPECT_EQ(SetupWrites(), setupWrites);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LifecycleTest, startUpRestoreLoadsTheLastSnapshot) {
    // The window already exists at this point. The new content still counts, because the file is
    // read during the activation and not on construction.
    programFolder.Write("Last.ovs", "[VOLUMES]\nLine=12\n");
    ShowAndActivate();
    EXPECT_EQ(window.view(desk::Line).Controls().fader->value(), 12);
    // The restore is not a current snapshot.
    EXPECT_EQ(window.windowTitle(), QLatin1String("Orvalo v1.1"));
    EXPECT_TRUE(window.session().Snapshots().SnapshotFileName().isEmpty());
}

// One start-up command line and the state expected from it. The name becomes part of the test's
// name, where GoogleTest accepts no spaces or dashes.
struct StartUp {
    const char* name;
    bool hide;
    bool exit;
    bool notificationArea;
    // After the hide timer's tick:
    bool visible;
    bool minimised;
    bool closed;
};

class StartUpTest : public LifecycleFixture, public ::testing::WithParamInterface<StartUp> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already supply
    // the flags that the window is constructed with.
    StartUpTest() : LifecycleFixture({GetParam().hide, GetParam().exit}) {}
};

TEST_P(StartUpTest, hideTimerHidesOrClosesOneTickAfterActivation) {
    const StartUp& run = GetParam();
    // Replaces the fixture's default of no notification area, and has to come before the show.
    shell::SetNotificationAreaForTesting(run.notificationArea);

    ShowAndActivate();
    // Either flag starts the timer; without flags it stays idle and the wait below returns at
    // once.
    EXPECT_EQ(window.session().HideTimer()->isActive(), run.hide || run.exit);
    // The activation itself neither hides nor closes anything. That is left to the tick.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(card.closes, 0);

    WaitForTheHideTimer(window);
    EXPECT_EQ(window.isVisible(), run.visible);
    EXPECT_EQ(window.isMinimized(), run.minimised);
    EXPECT_EQ(card.closes, run.closed ? 1 : 0);
    // The settings file appears only when the close has run, so it tells a closed window from a
    // merely hidden one.
    EXPECT_EQ(programFolder.Exists("Orvalo.INI"), run.closed);
    EXPECT_FALSE(window.session().HideTimer()->isActive());
    EXPECT_EQ(card.opens, 1);
}

// Without a notification area, hiding becomes minimising, and Qt still counts a minimised window
// as visible: hence true, true in that row. With the exit flag added, the window is minimised and
// then closed, which leaves it invisible but still marked as minimised.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartUpTest,
    ::testing::Values(StartUp{"none", false, false, true, true, false, false},
                      StartUp{"hide", true, false, true, false, false, false},
                      StartUp{"hideWithoutNotificationArea", true, false, false, true, true, false},
                      StartUp{"exit", false, true, true, false, false, true},
                      StartUp{"hideExit", true, true, true, false, false, true},
                      StartUp{"hideExitWithoutNotificationArea", true, true, false, false, true, true}),
    [](const ::testing::TestParamInfo<StartUp>& info) { return std::string(info.param.name); });

// Started as `orvalo HIDE`.
class HiddenStartTest : public LifecycleFixture {
protected:
    HiddenStartTest() : LifecycleFixture({.startHidden = true}) {}
};

// Started as `orvalo HIDEEXIT`.
class HiddenExitStartTest : public LifecycleFixture {
protected:
    HiddenExitStartTest() : LifecycleFixture({.startHidden = true, .exitAfterStart = true}) {}
};

TEST_F(HiddenStartTest, hideTimerIsWiredToItsTick) {
    shell::SetNotificationAreaForTesting(true);
    ShowAndActivate();
    // Asserted first, because the restart below would start an idle timer too and hide a missing
    // start.
    ASSERT_TRUE(window.session().HideTimer()->isActive());
    // Run the tick now instead of a second later.
    window.session().HideTimer()->start(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

// When the card can't be opened, the activation reports it and closes the window itself, without
// waiting for the hide timer.
TEST_F(HiddenExitStartTest, missingDriverShowsTheBoxThenCloses) {
    card.openFails = true;
    // A level other than the default of 31 makes two things visible: whether the restore ran, and
    // whether the close overwrote the file.
    programFolder.Write("Last.ovs", "[VOLUMES]\nLine=5\n");

    ShowAndActivate();

    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    const FakeMessageBox::Box& box = desktop.messageBox.Last();
    EXPECT_EQ(box.text, QLatin1String("ERROR: Could not activate AC97 mixer?"));
    EXPECT_EQ(box.caption, QLatin1String("Orvalo"));
    EXPECT_EQ(box.owner, &window);
    EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(SetupWrites(), 0u);
    EXPECT_FALSE(window.session().HideTimer()->isActive());
    EXPECT_EQ(window.view(desk::Line).Controls().fader->value(), 31); // no start-up restore
    // The close ran: settings written, placement saved, and the last snapshot of a good run kept.
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("WindowPlacement"), std::string::npos);
    EXPECT_EQ(programFolder.Read("Last.ovs"), "[VOLUMES]\nLine=5\n");
}

// One way to close the window, with the start flags it needs. The function gets the window after
// its activation.
struct CloseWay {
    const char* name;
    std::function<void(TfrmMain&)> close;
    StartFlags flags;
};

class CloseTest : public LifecycleFixture, public ::testing::WithParamInterface<CloseWay> {
protected:
    CloseTest() : LifecycleFixture(GetParam().flags) {}
};

TEST_P(CloseTest, everyCloseRunsTheSameSequenceOnce) {
    ShowAndActivate();
    // The fader's 7 must replace the "old" text when the window closes. In the exitStartUp case
    // this still comes before the close, which waits for the timer's tick.
    window.view(desk::Line).Controls().fader->setValue(7);
    programFolder.Write("Last.ovs", "old");

    GetParam().close(window);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(card.closes, 1);
    // Inactive after the activation, active once the window has closed.
    EXPECT_TRUE(window.findChild<FormPlacement*>()->active());
    const std::string settings = programFolder.Read("Orvalo.INI");
    EXPECT_NE(settings.find("WorkingDir"), std::string::npos);
    EXPECT_NE(settings.find("WindowPlacement"), std::string::npos);
    EXPECT_NE(programFolder.Read("Last.ovs").find("Line=7"), std::string::npos);

    // A second close finds the sequence done.
    programFolder.Write("Last.ovs", "untouched");
    // Another run of the sequence would replace the marker text in Last.ovs or raise the close
    // count.
    window.close();
    MenuAction(window, "Exit1")->trigger();
    EXPECT_EQ(programFolder.Read("Last.ovs"), "untouched");
    EXPECT_EQ(card.closes, 1);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

// Only exitStartUp passes a flag. Its function just waits, since the timer does the closing; the
// other two close the window themselves.
INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(
        CloseWay{"fileExit", [](TfrmMain& w) { MenuAction(w, "Exit1")->trigger(); }, {}},
        CloseWay{"closeCommand", [](TfrmMain& w) { w.close(); }, {}},
        CloseWay{"exitStartUp", [](TfrmMain& w) { WaitForTheHideTimer(w); }, {.exitAfterStart = true}}),
    [](const ::testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

// Closes while the activation is still queued, then processes events to give it the chance to run.
// Last.ovs must keep the fixture's text: with no activation there are no restored levels, and
// saving would replace the user's snapshot with defaults.
TEST_F(LifecycleTest, closingBeforeTheActivationRanNeverOpensTheCard) {
    window.show();
    window.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.session().activated());
    EXPECT_EQ(card.opens, 0);
    EXPECT_EQ(programFolder.Read("Last.ovs"), "[VOLUMES]\n");
}

TEST_F(LifecycleTest, minimiseHidesIntoTheNotificationAreaAndADoubleClickBringsItBack) {
    shell::SetNotificationAreaForTesting(true);
    ShowAndActivate();
    const std::size_t setupWrites = SetupWrites();
    // A position of its own, to be compared after the window returns from the notification area.
    window.move(120, 80);
    const QPoint place = window.pos();

    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    // Hidden rather than minimised: the minimised state is cleared too, so that the window comes
    // back at normal size.
    EXPECT_FALSE(window.isMinimized());

    // Qt's icon, made once the window was on screen, carries the program icon and no menu.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.session().Tray()->icon() != nullptr; }, 20000));
    QSystemTrayIcon* icon = window.session().Tray()->icon();
    EXPECT_EQ(icon->toolTip(), window.session().Tray()->toolTip());
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_EQ(icon->contextMenu(), nullptr);

    // Single and right clicks on the icon do nothing.
    emit icon->activated(QSystemTrayIcon::Trigger);
    emit icon->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(window.isVisible());

    emit icon->activated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.pos(), place);
    EXPECT_EQ(card.opens, 1);
    EXPECT_EQ(SetupWrites(), setupWrites);
}

// The fixture's default has no notification area, so the window stays an ordinary minimised one
// instead of being hidden.
TEST_F(LifecycleTest, withoutANotificationAreaMinimiseMinimises) {
    ShowAndActivate();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(LifecycleTest, keysTypedOnTheWindowNeverHideIt) {
    ShowAndActivate();
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_At, Qt::ControlModifier); // the control character 0
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LifecycleTest, aboutBoxIsMadeAtItsFirstOpeningAndKept) {
    ShowAndActivate();
    EXPECT_EQ(window.findChild<TfrmAbout*>(), nullptr);

    QList<QWidget*> opened;
    // Runs inside the About box's own event loop. It notes the box that is open and presses OK,
    // which lets the menu command return. If no box is open, a null is noted and the comparisons
    // below fail.
    const auto closeOpenedBox = [&] {
        QWidget* box = QApplication::activeModalWidget();
        opened.append(box);
        if (auto* about = qobject_cast<TfrmAbout*>(box)) {
            about->btnOK->click();
        }
    };
    for (int opening = 0; opening < 2; ++opening) {
        // Must be queued before the trigger, which does not return until the modal box is closed.
        QTimer::singleShot(0, &window, closeOpenedBox);
        MenuAction(window, "AboutOrvalo1")->trigger();
    }

    ASSERT_EQ(opened.size(), 2);
    auto* about = window.findChild<TfrmAbout*>();
    ASSERT_NE(about, nullptr);
    // The same object both times: the second opening reuses the box. As a child of the window it
    // is deleted together with it.
    EXPECT_EQ(opened[0], about);
    EXPECT_EQ(opened[1], about);
    EXPECT_EQ(about->parentWidget(), &window);
}

TEST_F(LifecycleTest, aboutBoxAndDialogsNeverRunTheActivationAgain) {
    ShowAndActivate();
    const std::size_t setupWrites = SetupWrites();

    bool aboutShown = false;
    QTimer::singleShot(0, &window, [&] {
        auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
        // Recorded while the box is open, because by the time the trigger returns it has been
        // closed again.
        aboutShown = about != nullptr && about->isVisible() && about->isModal();
        if (about != nullptr) {
            about->btnOK->click();
        }
    });
    MenuAction(window, "AboutOrvalo1")->trigger();
    EXPECT_TRUE(aboutShown);
    ASSERT_NE(window.findChild<TfrmAbout*>(), nullptr);
    EXPECT_FALSE(window.findChild<TfrmAbout*>()->isVisible());

    MenuAction(window, "OpenSnapshot1")->trigger(); // the fake dialog answers as a cancel
    MenuAction(window, "SaveSnapShotAs1")->trigger();
    window.activateWindow();
    QCoreApplication::processEvents();

    // Proves that both dialogs really opened; otherwise the unchanged counts below would say
    // nothing about them.
    EXPECT_EQ(desktop.fileDialogs.Calls().size(), 2u);
    EXPECT_EQ(card.opens, 1);
    EXPECT_EQ(SetupWrites(), setupWrites);
    EXPECT_TRUE(window.isVisible());
}

} // namespace

/*
 * Drives the desk through a fake MIDI port and checks both directions. Open writes a settings
 * file, points the session at it and opens the surface; Arrive then queues messages and runs the
 * event loop until the port has been read, and Port().sent holds what the desk answered.
 * ContextMenu and Choose work the learn and forget items, and Settings shows the bindings that
 * result. The two lifecycle suites do without Open and check whether the window's own start and
 * close open and close the port.
 */
#include "console/LifecycleFixture.h"
#include "midi/Messages.h"
#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Panel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// The desk with a control surface on fake ports: what arrives drives the desk through the ports'
// descriptor, what changes on the desk goes back, and the desk's context menus learn and forget.
namespace {

using miditest::Cc;
using miditest::Note;

constexpr int kWaitMs = 5000;

class SurfaceTest : public DeskActionsTest {
protected:
    // Opens the ports on a settings file of the test's own.
    void Open(const std::string& settings) {
        programFolder.Write("Orvalo.INI", settings);
        // The file has to be written and named to the session before OpenSurface, so that the
        // ports start with its connection and bindings.
        window.session().SetIniFileName(QString::fromStdString(programFolder.FilePath("Orvalo.INI")));
        desktop.surfacePorts.available = true;
        window.session().Clients().OpenSurface();
        ASSERT_NE(desktop.surfacePorts.port, nullptr);
        card.clearRecords();
    }

    // Needs an open surface: the pointer is null again after CloseSurface.
    FakeSurfacePort& Port() { return *desktop.surfacePorts.port; }

    // Messages from the surface, then the turn of the event loop that the ports' descriptor wakes.
    void Arrive(std::initializer_list<midi::Message> messages) {
        // Counted before the messages go in, so that a read they cause at once is not missed; the
        // wait ends at the first read beyond this count.
        const int reads = Port().reads;
        for (const midi::Message& message : messages) {
            Port().Arrive(message);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Port().reads > reads; }, kWaitMs));
    }

    // The context menu a right-click (or the menu key) opens on a control; null when none opens.
    static QMenu* ContextMenu(QWidget* control) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &event);
        // sendEvent returns after the control has handled the event, so a menu it popped up is
        // already active here; the cast gives null when there is none.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QStringList Items(QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << action->text();
        }
        return texts;
    }

    static void Choose(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
            }
        }
        // trigger() does not close a menu as a click would; left open, it could be taken for the
        // next menu ContextMenu looks up.
        menu->close();
    }

    std::string Settings() const { return programFolder.Read("Orvalo.INI"); }

    widgets::Fader* Fader(desk::Strip strip) const { return window.view(strip).Controls().fader; }
};

TEST_F(SurfaceTest, learnBindsTheNextControlTakesItFromOthersAndWritesOnlyItsKeys) {
    // The junk binding, the comment and the other section must survive both rewrites; only
    // Volume.Cd, which holds the message about to be learned, may go.
    Open("[Midi]\nPickup=0\n[MidiMap]\nVolume.Cd=CC 1 7\nMute.Line=Junk 9\n; mine\n[Misc]\nWorkingDir=/x/\n");

    QMenu* menu = ContextMenu(Fader(desk::Line));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(menu), QStringList{"MIDI Learn"});
    Choose(menu, "MIDI Learn");
    EXPECT_NE(Fader(desk::Line)->graphicsEffect(), nullptr); // the fader shows that it waits

    // A note with velocity 0 is a release, so the wait goes on past it and CC 7 is what gets
    // bound.
    Arrive({Note(1, 40, 0), Cc(1, 7, 100)});
    EXPECT_EQ(Fader(desk::Line)->graphicsEffect(), nullptr);
    EXPECT_EQ(Settings(), "[Midi]\nPickup=0\n[MidiMap]\nMute.Line=Junk 9\nVolume.Line=CC 1 7\n; mine\n"
                          "[Misc]\nWorkingDir=/x/\n");
    EXPECT_EQ(Fader(desk::Line)->value(), 31); // the learning message moves nothing
    EXPECT_TRUE(WritesTo(reg::Line).empty());

    Arrive({Cc(1, 7, 0)});
    EXPECT_EQ(Fader(desk::Line)->value(), 0);
    EXPECT_EQ(Fader(desk::Cd)->value(), 31);
    ASSERT_FALSE(WritesTo(reg::Line).empty());
    // The low five bits of each byte are one side's attenuation: level 0 gives 31 - 0 = 31, which
    // is 0x1F on both sides. The mask leaves the mute bit out.
    EXPECT_EQ(WritesTo(reg::Line).back() & 0x1F1F, 0x1F1F);

    menu = ContextMenu(Fader(desk::Line));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(menu), (QStringList{"MIDI Learn", "Forget MIDI"}));
    Choose(menu, "Forget MIDI");
    EXPECT_EQ(Settings(), "[Midi]\nPickup=0\n[MidiMap]\nMute.Line=Junk 9\n; mine\n[Misc]\nWorkingDir=/x/\n");
    // Value 127 would take a bound fader to 31; staying at 0 shows that the binding is gone.
    Arrive({Cc(1, 7, 127)});
    EXPECT_EQ(Fader(desk::Line)->value(), 0);
}

TEST_F(SurfaceTest, escapeOrAClickElsewhereGivesUpTheWait) {
    Open("");
    for (const bool escape : {true, false}) {
        QMenu* menu = ContextMenu(window.view(desk::Cd).Controls().mute);
        ASSERT_NE(menu, nullptr);
        Choose(menu, "MIDI Learn");
        ASSERT_NE(window.view(desk::Cd).Controls().mute->graphicsEffect(), nullptr);
        if (escape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            QTest::mouseClick(window.view(desk::Line).Controls().panel, Qt::LeftButton);
        }
        EXPECT_EQ(window.view(desk::Cd).Controls().mute->graphicsEffect(), nullptr)
            << (escape ? "escape" : "click");
        // A wait still running would bind this message and change the settings.
        Arrive({Cc(1, 20, 127)});
        EXPECT_FALSE(window.view(desk::Cd).Controls().mute->stateOn());
        EXPECT_EQ(Settings(), "");
    }
}

TEST_F(SurfaceTest, theSurfaceDrivesTheDeskAndEveryOtherChangeGoesBack) {
    Open("[Midi]\nConnect=nanoKONTROL2\nPickup=0\n[MidiMap]\nVolume.Line=CC 1 0\nSolo.Line=CC 1 32\n"
         "Mute.Cd=Note 1 36\nPan.Cd=CC 1 17 Relative\n3D=CC 1 50\n");
    EXPECT_EQ(Port().connectName, "nanoKONTROL2");

    // Value 0 takes the fader to level 0, the relative step of 3 brings the Cd pan to frame 18,
    // and 127 selects 3D mode 3.
    Arrive({Cc(1, 0, 0), Cc(1, 17, 3), Cc(1, 50, 127)});
    EXPECT_EQ(Fader(desk::Line)->value(), 0);
    EXPECT_EQ(window.session().Desk().State().strips[desk::Cd].frame, 18);
    EXPECT_EQ(window.session().Desk().State().threeDee, 3);
    EXPECT_TRUE(Port().sent.empty()); // nothing the surface did comes back to it

    // The solo mutes CD on the way: that goes back, the solo itself does not.
    Arrive({Cc(1, 32, 127)});
    EXPECT_TRUE(window.view(desk::Line).Controls().solo->stateOn());
    EXPECT_EQ(Port().sent, (std::vector<midi::Message>{Note(1, 36, 127)}));

    Port().sent.clear();
    Fader(desk::Line)->setValue(31);
    // The same level again is no change and sends nothing, so CC 0 is expected once, with level 31
    // scaled to 127.
    Fader(desk::Line)->setValue(31);
    window.session().Desk().Set3DMode(0);
    EXPECT_EQ(Port().sent, (std::vector<midi::Message>{Cc(1, 0, 127), Cc(1, 50, 0)}));

    Port().sent.clear();
    const int reads = Port().reads;
    Port().Plug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port().reads > reads; }, kWaitMs));
    // A newly plugged surface gets the state of all five bindings, changed or not; the Cd pan,
    // though driven by relative steps, goes back as a position, 77.
    EXPECT_EQ(Port().sent, (std::vector<midi::Message>{Cc(1, 0, 127), Cc(1, 32, 127), Note(1, 36, 127),
                                                       Cc(1, 17, 77), Cc(1, 50, 0)}));
}

TEST_F(SurfaceTest, withoutPortsTheDeskHasNoSurfaceMenu) {
    window.session().Clients().OpenSurface();
    EXPECT_EQ(window.session().Clients().surfaceLink(), nullptr);
    EXPECT_EQ(ContextMenu(Fader(desk::Line)), nullptr);

    Open("");
    window.session().Clients().CloseSurface();
    EXPECT_EQ(desktop.surfacePorts.port, nullptr);
    EXPECT_EQ(ContextMenu(Fader(desk::Line)), nullptr);
}

class SurfaceLifecycleTest : public LifecycleFixture {};

class SurfaceExitStartTest : public LifecycleFixture {
protected:
    SurfaceExitStartTest() : LifecycleFixture({.exitAfterStart = true}) {}
};

TEST_F(SurfaceExitStartTest, portsOpenWhileTheDeskRunsButNotInARunThatOnlySetsTheCard) {
    // Set before the start, so that the null port below is due to exitAfterStart and not to a lack
    // of ports.
    desktop.surfacePorts.available = true;
    ShowAndActivate();
    EXPECT_EQ(desktop.surfacePorts.port, nullptr);
}

TEST_F(SurfaceLifecycleTest, portsCloseWithTheDesk) {
    desktop.surfacePorts.available = true;
    ShowAndActivate();
    ASSERT_NE(desktop.surfacePorts.port, nullptr);
    window.close();
    EXPECT_EQ(desktop.surfacePorts.port, nullptr);
}

} // namespace

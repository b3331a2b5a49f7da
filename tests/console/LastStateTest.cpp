/*
 * Plays whole runs of the program against one folder and one emulated card, and checks what a run
 * leaves behind for the next: the last snapshot, the settings and the window's place. Start shows
 * a window and waits for its activation; Close ends the run and has the files written, so a test
 * closes before it reads Settings or starts again.
 */
#include "platform/Profile.h"
#include "support/gui/ConsoleFixture.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Whole runs of the program: the window shown (activation, start-up restore) and closed (exit save,
// settings, placement), on the emulated card.
class LastStateTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // The activation opens the channel itself.
        window->session().Codec().Close();
        // 23 differs from the 31 at which the Line fader is built, so a restored default snapshot
        // can be told from an untouched desk.
        folder.Write("Default.ovs", "[VOLUMES]\nLine=23\n");
    }

    void Start() {
        Restart();
        window->show();
        // The activation comes some time after show() returns, so the event loop has to run until
        // it is done.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->session().activated(); }));
    }

    void Close() {
        window->close();
        ASSERT_FALSE(window->isVisible());
    }

    // Reads the file anew at each call, so the result is what the last close wrote.
    platform::ProfileDocument Settings() const {
        return platform::ProfileDocument::Load(folder.FilePath("Orvalo.INI"));
    }
};

TEST_F(LastStateTest, aDeskSetByHandSurvivesACloseAndAStart) {
    Start();
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(),
              23); // no Last.ovs yet: the default snapshot
    window->view(desk::Cd).Controls().fader->setValue(12);
    window->view(desk::Aux).Controls().knob->setInactiveGlyph(3);
    window->view(desk::Aux).UpdatePan();
    window->view(desk::Video).Controls().mute->setStateOn(true);
    window->session().Desk().SelectRecordSource(desk::RowOf(desk::Cd).recordSource);
    window->session().Desk().Set3DMode(3);
    window->session().Desk().SetLabel(desk::Mic, QStringLiteral("Vocals"));
    const ConsoleState byHand = Capture(*window);
    // The registers are kept as well as the controls, since a start could restore the picture and
    // still leave the card set differently.
    const auto codecByHand = MixerRegisters(card);
    Close();

    Start();
    EXPECT_EQ(Capture(*window), byHand);
    EXPECT_EQ(MixerRegisters(card), codecByHand);
    EXPECT_EQ(window->windowTitle(), "Orvalo v1.1");
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(LastStateTest, theWindowComesBackWhereItWasAndOnlyAtTheFirstShow) {
    Start();
    const QRect area = window->screen()->availableGeometry();
    // With no stored place the window is centred; the one pixel of tolerance covers the halving of
    // odd sizes.
    EXPECT_NEAR(window->frameGeometry().center().x(), area.center().x(), 1);
    EXPECT_NEAR(window->frameGeometry().center().y(), area.center().y(), 1);
    window->move(50, 60);
    Close();
    EXPECT_EQ(Settings().GetInt("WindowPlacement", "Left", -1), 50);
    EXPECT_EQ(Settings().GetInt("WindowPlacement", "Top", -1), 60);

    Start();
    EXPECT_EQ(window->pos(), QPoint(50, 60));
    // Hidden to the tray and shown again, the window stays where the user moved it.
    window->move(90, 100);
    // Were the stored place applied at every show, the window would jump back to 50, 60 here.
    window->hide();
    window->show();
    EXPECT_EQ(window->pos(), QPoint(90, 100));
    Close();
    EXPECT_EQ(Settings().GetInt("WindowPlacement", "Left", -1), 90);
}

TEST_F(LastStateTest, aRunWithoutTheDriverLeavesTheLastSnapshotAsItWas) {
    const std::string last = "[VOLUMES]\nLine=7\n";
    folder.Write("Last.ovs", last);
    card.openFails = true;
    // Start would fail here, as it waits for an activation that cannot come; the window closes by
    // itself instead.
    Restart();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));

    ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.Last().text, "ERROR: Could not activate AC97 mixer?");
    EXPECT_EQ(folder.Read("Last.ovs"), last);
    // The settings and the placement are still written at the close.
    EXPECT_EQ(Settings().Get("Misc", "WorkingDir"), folder.Path());
    EXPECT_TRUE(Settings().Get("WindowPlacement", "Left").has_value());
}

} // namespace

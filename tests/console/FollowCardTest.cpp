#include "platform/Profile.h"
#include "snapshot/SnapshotKeys.h"
#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/FaderArt.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QCoreApplication>
#include <QTest>

// The desk follows the card over a card that announces every change, the desk's own writes included, the
// way a real card's control events do.
namespace {

class FollowCardTest : public DeskActionsTest {
protected:
    FollowCardTest() {
        card.EnableChangeNotice();
        // The desk as it stands, on a card that holds it: full levels, nothing muted, Line recording.
        for (std::uint8_t r : {reg::Master, reg::Line, reg::Cd, reg::Video, reg::Aux, reg::Pcm}) {
            card.setReg(r, 0x0000);
        }
        card.setReg(reg::Mic, 0x0000);
        card.setReg(reg::RecordGain, 0x0F0F);
        card.setReg(reg::RecordSelect, 0x0404);
        window.view(desk::Line).Controls().record->click();
        window.session().Card().WatchCard();
        Settle();
        card.clearRecords();
    }

    // Lets the event loop deliver what the card announced.
    static void Settle() { QCoreApplication::processEvents(); }

    // Another program changes a register and the card announces it.
    void Outside(std::uint8_t r, std::uint16_t value) {
        card.setReg(r, value);
        card.Announce();
        Settle();
    }
};

TEST_F(FollowCardTest, outsideChangesShowOnTheControlsWithoutAskingOrWriting) {
    Outside(reg::Line, 0x810C);
    EXPECT_EQ(window.view(desk::Line).Controls().fader->value(), 30);
    EXPECT_EQ(window.view(desk::Line).Controls().knob->inactiveGlyph(), 10);
    EXPECT_TRUE(window.view(desk::Line).Controls().mute->stateOn());
    Outside(reg::Mic, 0x0045);
    EXPECT_EQ(window.view(desk::Mic).Controls().fader->value(), 26);
    EXPECT_TRUE(MicBoost(window)->stateOn());

    Outside(reg::RecordSelect, 0x0505); // Stereo Mix: the feedback question is not asked
    EXPECT_FALSE(window.view(desk::Line).Controls().record->stateOn());
    EXPECT_EQ(FeatureButton(window, desk::Feature::StereoMix)->fontColor(), widgets::colorFromBgr(0x0000FF));
    Outside(reg::RecordSelect, 0x0202);
    EXPECT_TRUE(window.view(desk::Video).Controls().record->stateOn());
    Outside(reg::RecordSelect, 0x0707); // the phone input, which has no control on the desk
    EXPECT_FALSE(window.view(desk::Video).Controls().record->stateOn()) << "no record control is selected";

    card.setReg(reg::ThreeDee, 0x0008);
    Outside(reg::General, 0x2180);
    EXPECT_EQ(FeatureButton(window, desk::Feature::Loopback)->fontColor(), widgets::colorFromBgr(0x00FF00));
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), QStringLiteral("MIC 2"));
    EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), QStringLiteral("3D Mid"));

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowCardTest, aDragInProgressKeepsTheThumbUnderThePointerWhileEchoesArrive) {
    widgets::Fader* fader = window.view(desk::Line).Controls().fader;
    const QRect thumb = widgets::faderThumbRect(fader->size(), 31, 31);
    const QPoint grip = thumb.center();
    // The level whose thumb lies under the pointer moved this far down from the grip.
    const auto under = [&](int dy) {
        return widgets::faderValueForThumbTop(fader->size(), thumb.top() + dy, 31);
    };
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, grip);
    for (int dy : {4, 20, 37, 60}) {
        QTest::mouseMove(fader, grip + QPoint(0, dy));
        Settle();
        ASSERT_EQ(fader->value(), under(dy)) << dy;
    }
    const std::uint16_t writtenAt60 = card.reg(reg::Line);

    // Another program moves Line while the user holds the thumb: the thumb stays with the pointer, and the
    // drag's next movement writes its own level again.
    Outside(reg::Line, 0x0808);
    EXPECT_EQ(fader->value(), under(60));
    QTest::mouseMove(fader, grip + QPoint(0, 80));
    Settle();
    ASSERT_NE(under(80), under(60));
    EXPECT_EQ(fader->value(), under(80));
    EXPECT_NE(card.reg(reg::Line), 0x0808);

    // A change after the last movement is shown once the thumb is let go.
    Outside(reg::Line, writtenAt60);
    EXPECT_EQ(fader->value(), under(80));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 80));
    EXPECT_EQ(fader->value(), under(60));
}

TEST_F(FollowCardTest, aSnapshotHoldsAChangeTheDeskWasNotYetWokenFor) {
    card.setReg(reg::Cd, 0x810C);
    card.Announce(); // not delivered before the save
    const std::string path = programFolder.FilePath("After.ovs");

    ASSERT_TRUE(window.session().Snapshots().SaveSnapshot(QString::fromStdString(path)));

    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kVolumes, desk::RowOf(desk::Cd).key, -1, path), 30);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kPans, desk::RowOf(desk::Cd).key, 99, path), -10);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kMutes, desk::RowOf(desk::Cd).muteKey, -1, path), 1);
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

#include "platform/Profile.h"
#include "snapshot/SnapshotKeys.h"
#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/FaderArt.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>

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
        window.Controls(desk::Line).record->setStateOn(true);
        window.WatchCard();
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

TEST_F(FollowCardTest, outsideLevelsMoveFaderAndKnobByTheInversePanLaw) {
    struct Case {
        const char* what;
        std::uint8_t reg;
        std::uint16_t value;
        widgets::Fader* fader;
        widgets::Knob* knob;
        int level;
        int frame;
    };
    const Case cases[] = {
        {"Line both sides", reg::Line, 0x0808, window.Controls(desk::Line).fader,
         window.Controls(desk::Line).knob, 23, 15},
        {"Line 30 and 19", reg::Line, 0x010C, window.Controls(desk::Line).fader,
         window.Controls(desk::Line).knob, 30, 10},
        {"CD 19 and 30", reg::Cd, 0x0C01, window.Controls(desk::Cd).fader, window.Controls(desk::Cd).knob, 30,
         20},
        {"Video 31 and 30, unreachable", reg::Video, 0x0001, window.Controls(desk::Video).fader,
         window.Controls(desk::Video).knob, 31, 15},
        {"Line Out full left", reg::Master, 0x001F, window.Controls(desk::Master).fader,
         window.Controls(desk::Master).knob, 31, 0},
        {"Emu In 15 and 11", reg::RecordGain, 0x0F0B, window.Controls(desk::Input).fader,
         window.Controls(desk::Input).knob, 15, 12},
        {"Mic, its one level", reg::Mic, 0x0005, window.Controls(desk::Mic).fader, nullptr, 26, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outside(c.reg, c.value);
        EXPECT_EQ(c.fader->value(), c.level);
        if (c.knob != nullptr) {
            EXPECT_EQ(c.knob->inactiveGlyph(), c.frame);
        }
    }
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowCardTest, outsideSwitchesAndFeaturesAreShownWithoutAskingOrWriting) {
    Outside(reg::Line, 0x8000);
    Outside(reg::Master, 0x8000);
    Outside(reg::RecordGain, 0x8F0F);
    Outside(reg::Mic, 0x0040);
    EXPECT_TRUE(window.Controls(desk::Line).mute->stateOn());
    EXPECT_TRUE(window.Desk().State().strips[desk::Line].muteMemory);
    EXPECT_TRUE(window.Controls(desk::Master).mute->stateOn());
    EXPECT_TRUE(window.Controls(desk::Input).mute->stateOn());
    EXPECT_TRUE(window.micBoost->stateOn());

    Outside(reg::RecordSelect, 0x0505); // Stereo Mix: the feedback question is not asked
    EXPECT_EQ(window.Desk().State().recordSource, desk::StereoMixSource);
    EXPECT_FALSE(window.Controls(desk::Line).record->stateOn());
    Outside(reg::RecordSelect, 0x0202);
    EXPECT_TRUE(window.Controls(desk::Video).record->stateOn());
    EXPECT_NE(window.Desk().State().recordSource, desk::StereoMixSource);
    Outside(reg::RecordSelect, 0x0707); // a source the desk has no control for
    EXPECT_FALSE(window.Controls(desk::Video).record->stateOn());

    card.setReg(reg::ThreeDee, 0x0008);
    Outside(reg::General, 0x2180);
    EXPECT_TRUE(window.Desk().State().loopback);
    EXPECT_EQ(window.FeatureButton(desk::Feature::MicSelect)->caption(), QStringLiteral("MIC 2"));
    EXPECT_EQ(window.FeatureButton(desk::Feature::ThreeDee)->caption(), QStringLiteral("3D Mid"));
    EXPECT_EQ(window.Desk().State().threeDee, 2);
    Outside(reg::General, 0x0000);
    EXPECT_EQ(window.FeatureButton(desk::Feature::ThreeDee)->caption(), QStringLiteral("3D Off"));
    EXPECT_EQ(window.FeatureButton(desk::Feature::MicSelect)->caption(), QStringLiteral("MIC 1"));

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowCardTest, theDesksOwnWritesComingBackChangeNothing) {
    const std::vector<std::function<void()>> actions = {
        [&] { window.Controls(desk::Input).fader->setValue(14); },
        [&] { window.Controls(desk::Input).fader->setValue(15); },
        [&] {
            // Pans -6 and -8 give the same levels at 15: the knob the user set stays where it is.
            window.Controls(desk::Input).knob->setInactiveGlyph(11);
            window.UpdatePan(window.Controls(desk::Input).knob);
        },
        [&] { window.Controls(desk::Mic).fader->setValue(20); },
        [&] { window.Controls(desk::Line).mute->setStateOn(true); },
        [&] { window.Controls(desk::Cd).solo->setStateOn(true); },
        [&] { window.Controls(desk::Cd).solo->setStateOn(false); },
        [&] { window.SelectRecordSource(window.FeatureButton(desk::Feature::MonoMix)); },
        [&] { window.Set3DMode(3); },
        [&] { window.SetMicInput(1); },
        [&] { window.SetLoopback(true); },
        [&] { window.micBoost->setStateOn(true); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const std::size_t writes = card.registerWrites().size();
        const int frame = window.Controls(desk::Input).knob->inactiveGlyph();
        Settle();
        EXPECT_EQ(card.registerWrites().size(), writes);
        EXPECT_EQ(window.Controls(desk::Input).knob->inactiveGlyph(), frame);
    }
    EXPECT_EQ(window.Controls(desk::Input).knob->inactiveGlyph(), 11);
    EXPECT_EQ(window.Controls(desk::Mic).fader->value(), 20);
    EXPECT_EQ(window.Desk().State().recordSource, desk::MonoMixSource);
    EXPECT_EQ(window.Desk().State().threeDee, 3);
}

TEST_F(FollowCardTest, unmutedFromOutsideUnderASoloTheCardWinsAndTheReleaseKeepsWhatWasLastSeen) {
    window.Controls(desk::Aux).mute->setStateOn(true); // muted by hand before the solo
    window.Controls(desk::Line).solo->setStateOn(true);
    Settle();
    ASSERT_TRUE(window.Controls(desk::Cd).mute->stateOn());
    card.clearRecords();

    Outside(reg::Cd, card.reg(reg::Cd) & 0x7FFF);
    EXPECT_FALSE(window.Controls(desk::Cd).mute->stateOn());
    EXPECT_TRUE(window.Controls(desk::Line).solo->stateOn());
    EXPECT_TRUE(card.registerWrites().empty());

    window.Controls(desk::Line).solo->setStateOn(false);
    EXPECT_FALSE(window.Controls(desk::Cd).mute->stateOn());
    EXPECT_FALSE(MuteBit(card.reg(reg::Cd)));
    EXPECT_TRUE(window.Controls(desk::Aux).mute->stateOn());
    EXPECT_FALSE(window.Controls(desk::Video).mute->stateOn());
}

TEST_F(FollowCardTest, mutedFromOutsideTheStripReturnsMutedAfterASolo) {
    Outside(reg::Video, 0x8000);
    window.Controls(desk::Line).solo->setStateOn(true);
    window.Controls(desk::Line).solo->setStateOn(false);
    EXPECT_TRUE(window.Controls(desk::Video).mute->stateOn());
    EXPECT_TRUE(MuteBit(card.reg(reg::Video)));
}

TEST_F(FollowCardTest, aDragInProgressKeepsTheThumbUnderThePointerWhileEchoesArrive) {
    widgets::Fader* fader = window.Controls(desk::Line).fader;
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

TEST_F(FollowCardTest, aWriteTheCardDidNotTakeLeavesTheControlWhereTheUserPutIt) {
    card.failWhen = [](const FakeCard::Request& r) {
        return r.write && r.port == driver::PORT_CODEC_DATA && r.reg == reg::Line;
    };
    window.Controls(desk::Line).fader->setValue(10);
    window.Controls(desk::Line).mute->setStateOn(true);
    ASSERT_EQ(card.reg(reg::Line), 0x0000);

    Outside(reg::Cd, 0x0808); // any change wakes the desk, which reads every register again
    EXPECT_EQ(window.Controls(desk::Cd).fader->value(), 23);
    EXPECT_EQ(window.Controls(desk::Line).fader->value(), 10);
    EXPECT_TRUE(window.Controls(desk::Line).mute->stateOn());
}

TEST_F(FollowCardTest, aSnapshotHoldsAChangeTheDeskWasNotYetWokenFor) {
    card.setReg(reg::Cd, 0x810C);
    card.Announce(); // not delivered before the save
    const std::string path = programFolder.FilePath("After.ovs");

    ASSERT_TRUE(window.SaveSnapshot(QString::fromStdString(path)));

    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kVolumes, desk::RowOf(desk::Cd).key, -1, path), 30);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kPans, desk::RowOf(desk::Cd).key, 99, path), -10);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kMutes, desk::RowOf(desk::Cd).muteKey, -1, path), 1);
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

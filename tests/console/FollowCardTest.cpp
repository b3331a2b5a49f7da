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
        window.View(desk::Line).Controls().record->setStateOn(true);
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
        {"Line both sides", reg::Line, 0x0808, window.View(desk::Line).Controls().fader,
         window.View(desk::Line).Controls().knob, 23, 15},
        {"Line 30 and 19", reg::Line, 0x010C, window.View(desk::Line).Controls().fader,
         window.View(desk::Line).Controls().knob, 30, 10},
        {"CD 19 and 30", reg::Cd, 0x0C01, window.View(desk::Cd).Controls().fader, window.View(desk::Cd).Controls().knob, 30,
         20},
        {"Video 31 and 30, unreachable", reg::Video, 0x0001, window.View(desk::Video).Controls().fader,
         window.View(desk::Video).Controls().knob, 31, 15},
        {"Line Out full left", reg::Master, 0x001F, window.View(desk::Master).Controls().fader,
         window.View(desk::Master).Controls().knob, 31, 0},
        {"Emu In 15 and 11", reg::RecordGain, 0x0F0B, window.View(desk::Input).Controls().fader,
         window.View(desk::Input).Controls().knob, 15, 12},
        {"Mic, its one level", reg::Mic, 0x0005, window.View(desk::Mic).Controls().fader, nullptr, 26, -1},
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
    EXPECT_TRUE(window.View(desk::Line).Controls().mute->stateOn());
    EXPECT_TRUE(window.Desk().State().strips[desk::Line].muteMemory);
    EXPECT_TRUE(window.View(desk::Master).Controls().mute->stateOn());
    EXPECT_TRUE(window.View(desk::Input).Controls().mute->stateOn());
    EXPECT_TRUE(MicBoost(window)->stateOn());

    Outside(reg::RecordSelect, 0x0505); // Stereo Mix: the feedback question is not asked
    EXPECT_EQ(window.Desk().State().recordSource, desk::StereoMixSource);
    EXPECT_FALSE(window.View(desk::Line).Controls().record->stateOn());
    Outside(reg::RecordSelect, 0x0202);
    EXPECT_TRUE(window.View(desk::Video).Controls().record->stateOn());
    EXPECT_NE(window.Desk().State().recordSource, desk::StereoMixSource);
    Outside(reg::RecordSelect, 0x0707); // a source the desk has no control for
    EXPECT_FALSE(window.View(desk::Video).Controls().record->stateOn());

    card.setReg(reg::ThreeDee, 0x0008);
    Outside(reg::General, 0x2180);
    EXPECT_TRUE(window.Desk().State().loopback);
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), QStringLiteral("MIC 2"));
    EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), QStringLiteral("3D Mid"));
    EXPECT_EQ(window.Desk().State().threeDee, 2);
    Outside(reg::General, 0x0000);
    EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), QStringLiteral("3D Off"));
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), QStringLiteral("MIC 1"));

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowCardTest, theDesksOwnWritesComingBackChangeNothing) {
    const std::vector<std::function<void()>> actions = {
        [&] { window.View(desk::Input).Controls().fader->setValue(14); },
        [&] { window.View(desk::Input).Controls().fader->setValue(15); },
        [&] {
            // Pans -6 and -8 give the same levels at 15: the knob the user set stays where it is.
            window.View(desk::Input).Controls().knob->setInactiveGlyph(11);
            window.UpdatePan(desk::Input);
        },
        [&] { window.View(desk::Mic).Controls().fader->setValue(20); },
        [&] { window.View(desk::Line).Controls().mute->setStateOn(true); },
        [&] { window.View(desk::Cd).Controls().solo->setStateOn(true); },
        [&] { window.View(desk::Cd).Controls().solo->setStateOn(false); },
        [&] { window.SelectRecordSource(desk::RowOf(desk::Feature::MonoMix).recordSource); },
        [&] { window.Set3DMode(3); },
        [&] { window.SetMicInput(1); },
        [&] { window.SetLoopback(true); },
        [&] { MicBoost(window)->setStateOn(true); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const std::size_t writes = card.registerWrites().size();
        const int frame = window.View(desk::Input).Controls().knob->inactiveGlyph();
        Settle();
        EXPECT_EQ(card.registerWrites().size(), writes);
        EXPECT_EQ(window.View(desk::Input).Controls().knob->inactiveGlyph(), frame);
    }
    EXPECT_EQ(window.View(desk::Input).Controls().knob->inactiveGlyph(), 11);
    EXPECT_EQ(window.View(desk::Mic).Controls().fader->value(), 20);
    EXPECT_EQ(window.Desk().State().recordSource, desk::MonoMixSource);
    EXPECT_EQ(window.Desk().State().threeDee, 3);
}

TEST_F(FollowCardTest, unmutedFromOutsideUnderASoloTheCardWinsAndTheReleaseKeepsWhatWasLastSeen) {
    window.View(desk::Aux).Controls().mute->setStateOn(true); // muted by hand before the solo
    window.View(desk::Line).Controls().solo->setStateOn(true);
    Settle();
    ASSERT_TRUE(window.View(desk::Cd).Controls().mute->stateOn());
    card.clearRecords();

    Outside(reg::Cd, card.reg(reg::Cd) & 0x7FFF);
    EXPECT_FALSE(window.View(desk::Cd).Controls().mute->stateOn());
    EXPECT_TRUE(window.View(desk::Line).Controls().solo->stateOn());
    EXPECT_TRUE(card.registerWrites().empty());

    window.View(desk::Line).Controls().solo->setStateOn(false);
    EXPECT_FALSE(window.View(desk::Cd).Controls().mute->stateOn());
    EXPECT_FALSE(MuteBit(card.reg(reg::Cd)));
    EXPECT_TRUE(window.View(desk::Aux).Controls().mute->stateOn());
    EXPECT_FALSE(window.View(desk::Video).Controls().mute->stateOn());
}

TEST_F(FollowCardTest, mutedFromOutsideTheStripReturnsMutedAfterASolo) {
    Outside(reg::Video, 0x8000);
    window.View(desk::Line).Controls().solo->setStateOn(true);
    window.View(desk::Line).Controls().solo->setStateOn(false);
    EXPECT_TRUE(window.View(desk::Video).Controls().mute->stateOn());
    EXPECT_TRUE(MuteBit(card.reg(reg::Video)));
}

TEST_F(FollowCardTest, aDragInProgressKeepsTheThumbUnderThePointerWhileEchoesArrive) {
    widgets::Fader* fader = window.View(desk::Line).Controls().fader;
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
        return r.write && r.port == Ac97::PORT_CODEC_DATA && r.reg == reg::Line;
    };
    window.View(desk::Line).Controls().fader->setValue(10);
    window.View(desk::Line).Controls().mute->setStateOn(true);
    ASSERT_EQ(card.reg(reg::Line), 0x0000);

    Outside(reg::Cd, 0x0808); // any change wakes the desk, which reads every register again
    EXPECT_EQ(window.View(desk::Cd).Controls().fader->value(), 23);
    EXPECT_EQ(window.View(desk::Line).Controls().fader->value(), 10);
    EXPECT_TRUE(window.View(desk::Line).Controls().mute->stateOn());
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

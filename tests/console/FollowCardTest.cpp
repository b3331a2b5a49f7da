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
        window.lineRecord->setStateOn(true);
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
        {"Line both sides", reg::Line, 0x0808, window.LineSlider, window.linePan, 23, 15},
        {"Line 30 and 19", reg::Line, 0x010C, window.LineSlider, window.linePan, 30, 10},
        {"CD 19 and 30", reg::Cd, 0x0C01, window.cdSlider, window.cdPan, 30, 20},
        {"Video 31 and 30, unreachable", reg::Video, 0x0001, window.videoSlider, window.videoPan, 31, 15},
        {"Line Out full left", reg::Master, 0x001F, window.masterSlider, window.masterPan, 31, 0},
        {"Emu In 15 and 11", reg::RecordGain, 0x0F0B, window.inputSlider, window.inputPan, 15, 12},
        {"Mic, its one level", reg::Mic, 0x0005, window.micSlider, nullptr, 26, -1},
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
    EXPECT_TRUE(window.lineMute->stateOn());
    EXPECT_EQ(window.lineMute->tag(), 1);
    EXPECT_TRUE(window.masterMute->stateOn());
    EXPECT_TRUE(window.inputMute->stateOn());
    EXPECT_TRUE(window.micBoost->stateOn());

    Outside(reg::RecordSelect, 0x0505); // Stereo Mix: the feedback question is not asked
    EXPECT_EQ(window.stereoRecord->tag(), 1);
    EXPECT_FALSE(window.lineRecord->stateOn());
    Outside(reg::RecordSelect, 0x0202);
    EXPECT_TRUE(window.videoRecord->stateOn());
    EXPECT_EQ(window.stereoRecord->tag(), 0);
    Outside(reg::RecordSelect, 0x0707); // a source the desk has no control for
    EXPECT_FALSE(window.videoRecord->stateOn());

    card.setReg(reg::ThreeDee, 0x0008);
    Outside(reg::General, 0x2180);
    EXPECT_EQ(window.loopback->tag(), 1);
    EXPECT_EQ(window.micSelect->caption(), QStringLiteral("MIC 2"));
    EXPECT_EQ(window.threeDee->caption(), QStringLiteral("3D Mid"));
    EXPECT_EQ(window.threeDee->tag(), 2);
    Outside(reg::General, 0x0000);
    EXPECT_EQ(window.threeDee->caption(), QStringLiteral("3D Off"));
    EXPECT_EQ(window.micSelect->caption(), QStringLiteral("MIC 1"));

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowCardTest, theDesksOwnWritesComingBackChangeNothing) {
    const std::vector<std::function<void()>> actions = {
        [&] { window.inputSlider->setValue(14); },
        [&] { window.inputSlider->setValue(15); },
        [&] {
            // Pans -6 and -8 give the same levels at 15: the knob the user set stays where it is.
            window.inputPan->setInactiveGlyph(11);
            window.UpdatePan(window.inputPan);
        },
        [&] { window.micSlider->setValue(20); },
        [&] { window.lineMute->setStateOn(true); },
        [&] { window.cdSolo->setStateOn(true); },
        [&] { window.cdSolo->setStateOn(false); },
        [&] { window.SelectRecordSource(window.monoRecord); },
        [&] { window.Set3DMode(3); },
        [&] { window.SetMicInput(1); },
        [&] { window.SetLoopback(true); },
        [&] { window.micBoost->setStateOn(true); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const std::size_t writes = card.registerWrites().size();
        const int frame = window.inputPan->inactiveGlyph();
        Settle();
        EXPECT_EQ(card.registerWrites().size(), writes);
        EXPECT_EQ(window.inputPan->inactiveGlyph(), frame);
    }
    EXPECT_EQ(window.inputPan->inactiveGlyph(), 11);
    EXPECT_EQ(window.micSlider->value(), 20);
    EXPECT_EQ(window.monoRecord->tag(), 1);
    EXPECT_EQ(window.threeDee->tag(), 3);
}

TEST_F(FollowCardTest, unmutedFromOutsideUnderASoloTheCardWinsAndTheReleaseKeepsWhatWasLastSeen) {
    window.auxMute->setStateOn(true); // muted by hand before the solo
    window.lineSolo->setStateOn(true);
    Settle();
    ASSERT_TRUE(window.cdMute->stateOn());
    card.clearRecords();

    Outside(reg::Cd, card.reg(reg::Cd) & 0x7FFF);
    EXPECT_FALSE(window.cdMute->stateOn());
    EXPECT_TRUE(window.lineSolo->stateOn());
    EXPECT_TRUE(card.registerWrites().empty());

    window.lineSolo->setStateOn(false);
    EXPECT_FALSE(window.cdMute->stateOn());
    EXPECT_FALSE(MuteBit(card.reg(reg::Cd)));
    EXPECT_TRUE(window.auxMute->stateOn());
    EXPECT_FALSE(window.videoMute->stateOn());
}

TEST_F(FollowCardTest, mutedFromOutsideTheStripReturnsMutedAfterASolo) {
    Outside(reg::Video, 0x8000);
    window.lineSolo->setStateOn(true);
    window.lineSolo->setStateOn(false);
    EXPECT_TRUE(window.videoMute->stateOn());
    EXPECT_TRUE(MuteBit(card.reg(reg::Video)));
}

TEST_F(FollowCardTest, aDragInProgressKeepsTheThumbUnderThePointerWhileEchoesArrive) {
    widgets::Fader* fader = window.LineSlider;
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
    window.LineSlider->setValue(10);
    window.lineMute->setStateOn(true);
    ASSERT_EQ(card.reg(reg::Line), 0x0000);

    Outside(reg::Cd, 0x0808); // any change wakes the desk, which reads every register again
    EXPECT_EQ(window.cdSlider->value(), 23);
    EXPECT_EQ(window.LineSlider->value(), 10);
    EXPECT_TRUE(window.lineMute->stateOn());
}

TEST_F(FollowCardTest, aSnapshotHoldsAChangeTheDeskWasNotYetWokenFor) {
    card.setReg(reg::Cd, 0x810C);
    card.Announce(); // not delivered before the save
    const std::string path = programFolder.FilePath("After.ovs");

    ASSERT_TRUE(window.SaveSnapshot(QString::fromStdString(path)));

    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kVolumes, snapshot::volumes::kCd, -1, path), 30);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kPans, snapshot::pans::kCd, 99, path), -10);
    EXPECT_EQ(platform::GetPrivateProfileInt(snapshot::kMutes, snapshot::mutes::kCd, -1, path), 1);
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

#include "driver/alsa/AlsaCard.h"
#include "driver/choice/DriverTable.h"
#include "support/core/TestAlsaCard.h"
#include "tests/desk/DeskFixture.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Following the card: what another program changed is taken over by the desk without writing anything back,
// and the desk's own writes coming back change nothing.
namespace {

// The whole state as one line, so that a failure shows what differs.
std::string Describe(const desk::DeskState& state) {
    // A strip that is muted, remembered as muted and soloed ends in "MmS", one with none of these
    // in "---". The labels are left out, as no test here changes them.
    std::ostringstream out;
    for (const desk::StripRow& row : desk::Strips) {
        const desk::StripState& strip = state.strips[row.strip];
        out << row.key << ':' << strip.level << '/' << strip.frame << (strip.mute ? " M" : " -")
            << (strip.muteMemory ? 'm' : '-') << (strip.solo ? 'S' : '-') << "; ";
    }
    out << "rec " << state.recordSource << " boost " << state.micBoost << " loop " << state.loopback
        << " mic2 " << state.mic2 << " 3d " << state.threeDee;
    return out.str();
}

class FollowTest : public DeskFixture {
protected:
    // The desk as it starts, on a card that holds it: full levels, nothing muted, Line recording.
    FollowTest() {
        // The volume registers count attenuation, so 0x0000 is full level with the mute bit clear.
        // The record gain counts upwards, so its full level is 15 on both sides, 0x0F0F.
        for (std::uint8_t r : {reg::Master, reg::Line, reg::Cd, reg::Video, reg::Aux, reg::Pcm, reg::Mic}) {
            card.setReg(r, 0x0000);
        }
        card.setReg(reg::RecordGain, 0x0F0F);
        // This goes through the desk rather than straight into the register, so that desk and card
        // agree on Line before the first look.
        desk.SelectRecordSource(desk::RowOf(desk::Line).recordSource);
        desk.FollowCard(); // the first look only learns the card
        card.clearRecords();
        TakeChanges();
    }

    // Another program changes a register, and the desk looks at the card.
    void Outside(std::uint8_t r, std::uint16_t value) {
        // A direct set leaves no record, so any recorded write after this call was made by the
        // desk.
        card.setReg(r, value);
        desk.FollowCard();
    }
};

TEST_F(FollowTest, outsideLevelsMoveLevelAndPanByTheInversePanLaw) {
    struct Case {
        const char* what;
        std::uint8_t reg;
        std::uint16_t value;
        desk::Strip strip;
        int level;
        int frame;
    };
    // The louder side gives the level and the other side the pan. In 0x010C the left is 31 - 1 =
    // 30 and the right 31 - 12 = 19, so the level is 30 and the frame 10, left of the centre at
    // 15. Two sides that no frame produces, such as 31 and 30, get a near one. Emu In 15 and 11
    // fits frames 11 and 12, and 12, closer to the centre, is shown.
    const Case cases[] = {
        {"Line both sides", reg::Line, 0x0808, desk::Line, 23, 15},
        {"Line 30 and 19", reg::Line, 0x010C, desk::Line, 30, 10},
        {"CD 19 and 30", reg::Cd, 0x0C01, desk::Cd, 30, 20},
        {"Video 31 and 30, unreachable", reg::Video, 0x0001, desk::Video, 31, 15},
        {"Line Out full left", reg::Master, 0x001F, desk::Master, 31, 0},
        {"Emu In 15 and 11", reg::RecordGain, 0x0F0B, desk::Input, 15, 12},
        {"Mic, its one level", reg::Mic, 0x0005, desk::Mic, 26, desk::CentreFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outside(c.reg, c.value);
        EXPECT_EQ(Shown(c.strip).level, c.level);
        EXPECT_EQ(Shown(c.strip).frame, c.frame);
    }
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowTest, outsideSwitchesAndFeaturesAreShownWithoutWriting) {
    Outside(reg::Line, 0x8000);
    Outside(reg::Master, 0x8000);
    Outside(reg::RecordGain, 0x8F0F);
    Outside(reg::Mic, 0x0040);
    EXPECT_TRUE(Shown(desk::Line).mute);
    // A mute from outside counts like one made by hand: it also enters the memory that the release
    // of a solo goes back to.
    EXPECT_TRUE(Shown(desk::Line).muteMemory);
    EXPECT_TRUE(Shown(desk::Master).mute);
    EXPECT_TRUE(Shown(desk::Input).mute);
    EXPECT_FALSE(Shown(desk::Input).muteMemory) << "the record mute keeps no memory";
    EXPECT_TRUE(desk.State().micBoost);

    Outside(reg::RecordSelect, 0x0505);
    EXPECT_EQ(desk.State().recordSource, desk::StereoMixSource);
    Outside(reg::RecordSelect, 0x0202);
    EXPECT_TRUE(desk.State().Records(desk::Video));
    Outside(reg::RecordSelect, 0x0707); // a source the desk has no control for
    EXPECT_EQ(desk.State().recordSource, desk::NoSource);

    // The depth is set without a look, so that the desk sees both registers together. 0x2180 holds
    // the 3D enable bit, mic select and loopback, and depth 0x0008 is mode 2.
    card.setReg(reg::ThreeDee, 0x0008);
    Outside(reg::General, 0x2180);
    EXPECT_TRUE(desk.State().loopback);
    EXPECT_TRUE(desk.State().mic2);
    EXPECT_EQ(desk.State().threeDee, 2);
    // The depth register still holds 0x0008 here. With the enable bit gone the mode is 0 all the
    // same.
    Outside(reg::General, 0x0000);
    EXPECT_EQ(desk.State().threeDee, 0);
    EXPECT_FALSE(desk.State().mic2);

    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(FollowTest, reportsEachChangeOnceAndNothingForAnUnchangedCard) {
    // One register carries two changes: the mute bit, and 8 on both sides, which is level 23. The
    // pan stays centred and is not reported.
    Outside(reg::Line, 0x8808);
    Outside(reg::General, 0x0080);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Line.Mute", "Line.Volume", "Loopback"}));

    desk.FollowCard();
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FollowTest, theDesksOwnWritesComingBackChangeNothing) {
    const std::vector<std::function<void()>> actions = {
        [&] { desk.SetLevel(desk::Input, 14); },
        [&] { desk.SetLevel(desk::Input, 15); },
        // Pans -6 and -8 give the same levels at 15: the knob the user set stays where it is.
        [&] { desk.SetPan(desk::Input, 11); },
        [&] { desk.SetLevel(desk::Mic, 20); },
        [&] { desk.SetMute(desk::Line, true); },
        [&] { desk.SetSolo(desk::Cd, true); },
        [&] { desk.SetSolo(desk::Cd, false); },
        [&] { desk.SelectRecordSource(desk::MonoMixSource); },
        [&] { desk.Set3DMode(3); },
        [&] { desk.SetMicInput(true); },
        [&] { desk.SetLoopback(true); },
        [&] { desk.SetMicBoost(true); },
    };
    // The actions run on one desk and build on each other, so each look meets all that was set
    // before.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const std::string shown = Describe(desk.State());
        // Counting the writes before the look, instead of clearing them, leaves the action's own
        // writes out of the comparison.
        const std::size_t writes = card.registerWrites().size();
        TakeChanges();

        desk.FollowCard();
        EXPECT_EQ(Describe(desk.State()), shown);
        EXPECT_TRUE(TakeChanges().empty());
        EXPECT_EQ(card.registerWrites().size(), writes);
    }
    // Read back alone, 15 and 11 would mean frame 12. The desk must not move a knob whose levels
    // already match the card.
    EXPECT_EQ(Shown(desk::Input).frame, 11);
}

TEST_F(FollowTest, unmutedFromOutsideUnderASoloTheCardWinsAndTheReleaseKeepsWhatWasLastSeen) {
    desk.SetMute(desk::Aux, true); // muted by hand before the solo
    desk.SetSolo(desk::Line, true);
    ASSERT_TRUE(Shown(desk::Cd).mute);
    desk.FollowCard(); // the card announces the desk's own writes too
    card.clearRecords();

    // The mask clears the mute bit alone and leaves the levels as they were.
    Outside(reg::Cd, card.reg(reg::Cd) & 0x7FFF);
    EXPECT_FALSE(Shown(desk::Cd).mute);
    EXPECT_TRUE(Shown(desk::Line).solo);
    EXPECT_TRUE(card.registerWrites().empty());

    // The release finds Cd open already and leaves it so, keeps Aux muted by its memory and opens
    // Video, which only the solo had muted.
    desk.SetSolo(desk::Line, false);
    EXPECT_FALSE(Shown(desk::Cd).mute);
    EXPECT_FALSE(MuteBit(card.reg(reg::Cd)));
    EXPECT_TRUE(Shown(desk::Aux).mute);
    EXPECT_FALSE(Shown(desk::Video).mute);
}

TEST_F(FollowTest, mutedFromOutsideTheStripReturnsMutedAfterASolo) {
    // The outside mute comes before the solo, so it is in Video's memory when the solo is
    // released.
    Outside(reg::Video, 0x8000);
    desk.SetSolo(desk::Line, true);
    desk.SetSolo(desk::Line, false);
    EXPECT_TRUE(Shown(desk::Video).mute);
    EXPECT_TRUE(MuteBit(card.reg(reg::Video)));
}

TEST_F(FollowTest, aWriteTheCardDidNotTakeLeavesTheDeskWhereTheUserPutIt) {
    // Just the writes of Line's value fail. Reads and the other registers still work, so the later
    // look can see the whole card.
    card.failWhen = [](const FakeCard::Request& r) {
        return r.write && r.port == driver::PORT_CODEC_DATA && r.reg == reg::Line;
    };
    desk.SetLevel(desk::Line, 10);
    desk.SetMute(desk::Line, true);
    ASSERT_EQ(card.reg(reg::Line), 0x0000);

    Outside(reg::Cd, 0x0808); // any change wakes the desk, which reads every register again
    EXPECT_EQ(Shown(desk::Cd).level, 23);
    // Line's register still reads 0x0000, which would be level 31 and not muted. Taking it over
    // would undo what the user set.
    EXPECT_EQ(Shown(desk::Line).level, 10);
    EXPECT_TRUE(Shown(desk::Line).mute);
}

TEST_F(FollowTest, aHeldStripTakesTheCardsLevelsOnlyAtTheRelease) {
    desk.HoldLevels(desk::Line);
    Outside(reg::Line, 0x0404);
    // The look has passed and the card holds 0x0404, yet a held strip neither moves nor reports.
    EXPECT_TRUE(TakeChanges().empty());

    desk.ReleaseLevels();
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"Line.Volume"});
    // The release needs no further look at the card: 31 - 4 = 27 is shown at once.
    EXPECT_EQ(Shown(desk::Line).level, 27);
}

// A card that tells what changed: the desk reads those registers and nothing else.
TEST_F(FollowTest, aLookReadsOnlyTheRegistersTheCardReportsChanged) {
    card.EnableChangeNotice();
    card.takeChanges();
    card.setReg(reg::Cd, 0x8000);
    desk.FollowCard();
    EXPECT_EQ(card.registerReads(), std::vector<std::uint8_t>{reg::Cd});
    EXPECT_TRUE(Shown(desk::Cd).mute);

    // The mic's register holds the boost too.
    card.clearRecords();
    card.setReg(reg::Mic, 0x0040);
    desk.FollowCard();
    EXPECT_EQ(card.registerReads(), (std::vector<std::uint8_t>{reg::Mic, reg::Mic}));
    EXPECT_TRUE(desk.State().micBoost);

    card.clearRecords();
    desk.FollowCard();
    EXPECT_TRUE(card.registerReads().empty());

    // A held strip's change waits for the release, which reads it again though the card reports nothing
    // new by then.
    desk.HoldLevels(desk::Line);
    card.setReg(reg::Line, 0x0808);
    desk.FollowCard();
    EXPECT_EQ(Shown(desk::Line).level, 31);
    card.clearRecords();
    desk.ReleaseLevels();
    EXPECT_EQ(card.registerReads(), std::vector<std::uint8_t>{reg::Line});
    EXPECT_EQ(Shown(desk::Line).level, 23);
}

// A card that did not answer the first look: what it shows later is news in full.
class FollowUnansweredCardTest : public DeskFixture {};

TEST_F(FollowUnansweredCardTest, aFieldNeverSeenIsShownFromTheCardWhole) {
    card.failAll = true;
    desk.FollowCard();
    card.failAll = false;
    card.setReg(reg::General, 0x2080);  // loopback and 3D on
    card.setReg(reg::ThreeDee, 0x0008); // depth 2
    desk.FollowCard();
    EXPECT_TRUE(desk.State().loopback);
    EXPECT_FALSE(desk.State().mic2);
    EXPECT_EQ(desk.State().threeDee, 2);
}

// The same rules on the test ALSA card, whose controls hold the levels the card's own way: what the desk
// writes there and reads back must still be what it shows.
class FollowAlsaCardTest : public ::testing::Test {
protected:
    // The desk puts its state onto the card, as at a start, and takes its first look.
    FollowAlsaCardTest() {
        // A constructor cannot use the ASSERT macros, because they return from the function.
        EXPECT_TRUE(codec.Open());
        for (const desk::StripRow& row : desk::Strips) {
            desk.ForceMute(row.strip, false);
            desk.WriteLevels(row.strip);
        }
        desk.FollowCard();
    }

    // The order of these members matters. The card must exist before the driver opens it, the
    // driver before the codec is used and the codec before the desk that refers to it. They are
    // destroyed in the reverse order.
    TestAlsaCard card;
    driver::ScopedDriver alsa{std::string(driver::kCardDeviceName), [] {
                                  std::string error;
                                  driver::CardSummary summary;
                                  return driver::OpenAlsaCard(TestAlsaCard::kDevice, error, summary);
                              }};
    Ac97 codec;
    desk::Desk desk{codec};
};

TEST_F(FollowAlsaCardTest, anotherProgramsLevelsAndSwitchesAreShown) {
    // ALSA volumes count upwards, so 30 and 19 are the levels themselves, left before right. A
    // switch at 0 means muted.
    ASSERT_TRUE(card.Set("Line Playback Volume", {30, 19}));
    ASSERT_TRUE(card.Set("PCM Playback Switch", {0, 0}));
    desk.FollowCard();
    EXPECT_EQ(desk.State().strips[desk::Line].level, 30);
    EXPECT_EQ(desk.State().strips[desk::Line].frame, 10);
    EXPECT_TRUE(desk.State().strips[desk::Pcm].mute);
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{30, 19})) << "nothing written back";
}

TEST_F(FollowAlsaCardTest, theDesksOwnWritesReadBackChangeNothing) {
    const std::vector<std::function<void()>> actions = {
        [&] { desk.SetLevel(desk::Line, 12); },
        [&] { desk.SetPan(desk::Line, 20); },
        [&] { desk.SetPan(desk::Input, 11); },
        [&] { desk.SetMute(desk::Cd, true); },
        [&] { desk.SelectRecordSource(desk::MonoMixSource); },
        [&] { desk.Set3DMode(2); },
        [&] { desk.SetMicBoost(true); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const std::string shown = Describe(desk.State());
        desk.FollowCard();
        EXPECT_EQ(Describe(desk.State()), shown);
    }
    // Frame 20 lies right of the centre, so the right channel, index 1, keeps the full level of
    // 12.
    EXPECT_EQ(card.Get("Line Playback Volume")->at(1), 12) << "the side the knob points to";
}

} // namespace

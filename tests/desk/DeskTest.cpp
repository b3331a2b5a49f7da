/*
 * Drives a desk on a fake card through user operations and compares two logs with what is
 * expected: the names of the controls reported as changed, and the register writes the card
 * received. Taking the changes empties their log, so a test drains it, and clears the card's
 * records, once its preparation is done. Both logs are ordered lists, so these tests fix the order
 * of the steps as well as their result.
 */
#include "tests/desk/DeskFixture.h"

#include <string>
#include <vector>

// The desk's rules without any window: the model writes the codec and reports every change of its state,
// which is what the controls, a control surface or the close's save follow.
namespace {

using DeskTest = DeskFixture;

TEST_F(DeskTest, soloIsReportedStripByStripAndItsReleaseGoesBackToTheMemories) {
    desk.SetMute(desk::Aux, true); // muted by hand before the solo
    TakeChanges();

    card.clearRecords();
    desk.SetSolo(desk::Line, true);
    // The soloed control is reported first, then the strips whose mute really flips. Aux is in
    // neither list because it was muted already.
    EXPECT_EQ(TakeChanges(),
              (std::vector<std::string>{"Line.Solo", "Cd.Mute", "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    EXPECT_EQ(WrittenMutes(),
              (MuteWrites{{reg::Cd, true}, {reg::Video, true}, {reg::Mic, true}, {reg::Pcm, true}}))
        << "in strip order, the strip muted already left alone";
    EXPECT_TRUE(desk.State().strips[desk::Aux].muteMemory);
    EXPECT_FALSE(desk.State().strips[desk::Cd].muteMemory) << "a solo changes no memory";
    EXPECT_TRUE(MuteBit(card.reg(reg::Aux)));

    desk.SetSolo(desk::Line, false);
    EXPECT_EQ(TakeChanges(),
              (std::vector<std::string>{"Line.Solo", "Cd.Mute", "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    // The release sets each strip back to its memory: Aux holds true and stays muted, Cd holds
    // false and opens.
    EXPECT_TRUE(desk.State().strips[desk::Aux].mute);
    EXPECT_FALSE(desk.State().strips[desk::Cd].mute);
    EXPECT_FALSE(desk.SoloUpdating());
}

TEST_F(DeskTest, mutingASoloedStripByHandReleasesTheSoloAfterItsOwnMute) {
    desk.SetSolo(desk::Cd, true);
    card.clearRecords();
    TakeChanges();

    desk.SetMute(desk::Cd, true);
    // Nothing was muted by hand here, so Aux is released with the others, each strip going back to
    // a memory of false.
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Cd.Mute", "Cd.Solo", "Line.Mute", "Aux.Mute",
                                                       "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    EXPECT_TRUE(desk.State().strips[desk::Cd].muteMemory);
    EXPECT_EQ(WrittenMutes(), (MuteWrites{{reg::Cd, true},
                                          {reg::Line, false},
                                          {reg::Aux, false},
                                          {reg::Video, false},
                                          {reg::Mic, false},
                                          {reg::Pcm, false}}))
        << "the strip's own mute reaches the codec before the solo is released";
}

TEST_F(DeskTest, sameValueChangesNothingAndWritesNothing) {
    desk.SetLevel(desk::Line, desk.State().strips[desk::Line].level);
    desk.SetMute(desk::Line, false);
    desk.SetSolo(desk::Master, true); // Line Out has no solo
    desk.SetMicBoost(false);
    desk.SetLabel(desk::Cd, QStringLiteral("CD"));
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(DeskTest, levelsAreKeptInTheStripsRangeAndAKnobFrameBeyondTheLastIsIgnored) {
    // Going down to 3 first makes the clamped 99 a real change, from 3 up to 15, which is why
    // Input.Volume is reported twice.
    desk.SetLevel(desk::Input, 3);
    desk.SetLevel(desk::Input, 99);
    desk.SetLevel(desk::Line, -5);
    // Frames run from 0 to 30. A 31 is dropped without a report, while a negative frame is taken
    // and kept as -1, the knob without a frame.
    desk.SetPan(desk::Line, 31);
    EXPECT_EQ(desk.State().strips[desk::Input].level, 15);
    EXPECT_EQ(desk.State().strips[desk::Line].level, 0);
    EXPECT_EQ(desk.State().strips[desk::Line].frame, desk::CentreFrame);
    desk.SetPan(desk::Line, -7);
    EXPECT_EQ(desk.State().strips[desk::Line].frame, -1);
    EXPECT_EQ(TakeChanges(),
              (std::vector<std::string>{"Input.Volume", "Input.Volume", "Line.Volume", "Line.Pan"}));
}

TEST_F(DeskTest, recordSourceReportsTheControlsThatChangeAndAsksOnlyBeforeTheFirstMix) {
    EXPECT_FALSE(desk.NeedsFeedbackQuestion(4));
    EXPECT_TRUE(desk.NeedsFeedbackQuestion(desk::StereoMixSource));

    desk.SelectRecordSource(4);
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"Line.Record"});
    desk.SelectRecordSource(desk::StereoMixSource);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Line.Record", "Stereo"}));
    // With one mix already selected, moving to the other needs no question.
    EXPECT_FALSE(desk.NeedsFeedbackQuestion(desk::MonoMixSource));
    desk.SelectRecordSource(desk::MonoMixSource);
    // The control that loses the source is reported before the one that gains it.
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Stereo", "Mono"}));

    card.clearRecords();
    desk.SelectRecordSource(desk::MonoMixSource);
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_EQ(card.registerWrites().size(), 1u) << "the selected source is written again";
}

} // namespace

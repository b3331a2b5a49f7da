#include "desk/Desk.h"

#include "codec/Ac97.h"
#include "support/core/FakeCard.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The desk's rules without any window: the model writes the codec and reports every change of its state,
// which is what the controls, a control surface or the close's save follow.
namespace {

constexpr std::uint8_t LineRegister = 0x10;
constexpr std::uint8_t AuxRegister = 0x16;

bool Muted(std::uint16_t value) {
    return (value & 0x8000) != 0;
}

class DeskTest : public ::testing::Test {
protected:
    DeskTest() {
        install.codec.Open();
        card.clearRecords();
        QObject::connect(
            &desk, &desk::Desk::stripChanged, [this](desk::Strip strip, desk::Function function) {
                changes.push_back(std::string(desk::RowOf(strip).key) + "." + FunctionName(function));
            });
        QObject::connect(&desk, &desk::Desk::featureChanged,
                         [this](desk::Feature feature) { changes.push_back(desk::RowOf(feature).key); });
    }

    static const char* FunctionName(desk::Function function) {
        switch (function) {
        case desk::Function::Volume:
            return "Volume";
        case desk::Function::Pan:
            return "Pan";
        case desk::Function::Mute:
            return "Mute";
        case desk::Function::Solo:
            return "Solo";
        case desk::Function::Record:
            return "Record";
        case desk::Function::Label:
            return "Label";
        }
        return "?";
    }

    std::vector<std::string> TakeChanges() { return std::exchange(changes, {}); }

    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    std::vector<std::string> changes;
};

TEST_F(DeskTest, soloIsReportedStripByStripAndItsReleaseGoesBackToTheMemories) {
    desk.SetMute(desk::Aux, true); // muted by hand before the solo
    TakeChanges();

    desk.SetSolo(desk::Line, true);
    EXPECT_EQ(TakeChanges(),
              (std::vector<std::string>{"Line.Solo", "Cd.Mute", "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    EXPECT_TRUE(desk.State().strips[desk::Aux].muteMemory);
    EXPECT_FALSE(desk.State().strips[desk::Cd].muteMemory) << "a solo changes no memory";
    EXPECT_TRUE(Muted(card.reg(AuxRegister)));

    desk.SetSolo(desk::Line, false);
    EXPECT_EQ(TakeChanges(),
              (std::vector<std::string>{"Line.Solo", "Cd.Mute", "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    EXPECT_TRUE(desk.State().strips[desk::Aux].mute);
    EXPECT_FALSE(desk.State().strips[desk::Cd].mute);
    EXPECT_FALSE(desk.SoloUpdating());
}

TEST_F(DeskTest, mutingASoloedStripByHandReleasesTheSoloAfterItsOwnMute) {
    desk.SetSolo(desk::Cd, true);
    card.clearRecords();
    TakeChanges();

    desk.SetMute(desk::Cd, true);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Cd.Mute", "Cd.Solo", "Line.Mute", "Aux.Mute",
                                                       "Video.Mute", "Mic.Mute", "PCM.Mute"}));
    EXPECT_TRUE(desk.State().strips[desk::Cd].muteMemory);
    ASSERT_FALSE(card.registerWrites().empty());
    EXPECT_EQ(card.registerWrites().front().first, 0x12) << "the strip's own mute reaches the codec first";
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
    desk.SetLevel(desk::Input, 3);
    desk.SetLevel(desk::Input, 99);
    desk.SetLevel(desk::Line, -5);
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
    EXPECT_FALSE(desk.NeedsFeedbackQuestion(desk::MonoMixSource));
    desk.SelectRecordSource(desk::MonoMixSource);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Stereo", "Mono"}));

    card.clearRecords();
    desk.SelectRecordSource(desk::MonoMixSource);
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_EQ(card.registerWrites().size(), 1u) << "the selected source is written again";
}

TEST_F(DeskTest, followingShowsWhatAnotherProgramChangedWithoutWriting) {
    desk.FollowCard(); // the first look only learns the card
    card.setReg(LineRegister, 0x8808);
    card.setReg(0x20, 0x0080);
    card.clearRecords();

    desk.FollowCard();
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Line.Mute", "Line.Volume", "Loopback"}));
    EXPECT_TRUE(desk.State().strips[desk::Line].muteMemory);
    EXPECT_EQ(desk.State().strips[desk::Line].level, 23);
    EXPECT_TRUE(desk.State().loopback);
    for (const auto& [reg, value] : card.registerWrites()) {
        ADD_FAILURE() << "wrote register " << int(reg);
    }
}

TEST_F(DeskTest, aHeldStripTakesTheCardsLevelsOnlyAtTheRelease) {
    desk.FollowCard();
    desk.HoldLevels(desk::Line);
    card.setReg(LineRegister, 0x0404);
    desk.FollowCard();
    EXPECT_TRUE(TakeChanges().empty());

    desk.ReleaseLevels();
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"Line.Volume"});
    EXPECT_EQ(desk.State().strips[desk::Line].level, 27);
}

} // namespace

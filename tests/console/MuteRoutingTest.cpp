#include "tests/console/DeskActions.h"
#include "widgets/Switch.h"

#include <QTest>

namespace {

class MuteRoutingTest : public DeskActionsTest {
protected:
    // The registers written, in order, and whether each write left the mute bit set.
    std::vector<std::pair<std::uint8_t, bool>> MuteWrites() const {
        std::vector<std::pair<std::uint8_t, bool>> writes;
        for (const auto& [written, value] : card.registerWrites()) {
            writes.emplace_back(written, MuteBit(value));
        }
        return writes;
    }
    using Writes = std::vector<std::pair<std::uint8_t, bool>>;
};

TEST_F(MuteRoutingTest, soloMutesTheOthersInStripOrder) {
    QTest::mouseClick(window.Controls(desk::Line).solo, Qt::LeftButton);

    EXPECT_EQ(
        MuteWrites(),
        (Writes{{reg::Cd, true}, {reg::Aux, true}, {reg::Video, true}, {reg::Mic, true}, {reg::Pcm, true}}));
}

TEST_F(MuteRoutingTest, muteOnASoloedStripReachesTheCodecBeforeTheSoloIsReleased) {
    QTest::mouseClick(window.Controls(desk::Line).solo, Qt::LeftButton);
    card.clearRecords();

    QTest::mouseClick(window.Controls(desk::Line).mute, Qt::LeftButton);

    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, true},
                                    {reg::Cd, false},
                                    {reg::Aux, false},
                                    {reg::Video, false},
                                    {reg::Mic, false},
                                    {reg::Pcm, false}}));
}

TEST_F(MuteRoutingTest, forcingAnOnSwitchOnUnmutesAndMutesAgain) {
    QTest::mouseClick(window.Controls(desk::Line).mute, Qt::LeftButton);
    card.clearRecords();

    window.ForceSwitch(window.Controls(desk::Line).mute, true);

    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, false}, {reg::Line, true}}));
    EXPECT_TRUE(window.Controls(desk::Line).mute->stateOn());
    EXPECT_TRUE(window.Desk().State().strips[desk::Line].muteMemory);
}

TEST_F(MuteRoutingTest, forcingAnOffSwitchOffPassesThroughTheMuteOnRule) {
    QTest::mouseClick(window.Controls(desk::Line).solo, Qt::LeftButton);
    card.clearRecords();

    window.ForceSwitch(window.Controls(desk::Line).mute, false);

    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, true},
                                    {reg::Cd, false},
                                    {reg::Aux, false},
                                    {reg::Video, false},
                                    {reg::Mic, false},
                                    {reg::Pcm, false},
                                    {reg::Line, false}}));
    EXPECT_FALSE(window.Controls(desk::Line).solo->stateOn());
    EXPECT_FALSE(window.Controls(desk::Line).mute->stateOn());
    EXPECT_FALSE(window.Desk().State().strips[desk::Line].muteMemory);
}

TEST_F(MuteRoutingTest, forcingFromTheOtherStateFiresOnlyTheWantedEvent) {
    window.ForceSwitch(window.Controls(desk::Master).mute, true);
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Master, true}}));
    EXPECT_TRUE(window.Desk().State().strips[desk::Master].muteMemory);

    card.clearRecords();
    window.ForceSwitch(window.Controls(desk::Master).mute, false);
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Master, false}}));
    EXPECT_FALSE(window.Desk().State().strips[desk::Master].muteMemory);
}

TEST_F(MuteRoutingTest, emuInMuteDrivesTheRecordMuteAndKeepsTheGain) {
    card.setReg(reg::RecordGain, 0x0A05);

    QTest::mouseClick(window.Controls(desk::Input).mute, Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::RecordGain), 0x8A05);

    QTest::mouseClick(window.Controls(desk::Input).mute, Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::RecordGain), 0x0A05);
    EXPECT_EQ(WritesTo(reg::RecordGain).size(), card.registerWrites().size());
}

TEST_F(MuteRoutingTest, micBoostSwitchesTheCodecBoostBit) {
    card.setReg(reg::Mic, 0x8005);

    QTest::mouseClick(window.micBoost, Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::Mic), 0x8045);

    QTest::mouseClick(window.micBoost, Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::Mic), 0x8005);
    EXPECT_EQ(WritesTo(reg::Mic).size(), card.registerWrites().size());
}

} // namespace

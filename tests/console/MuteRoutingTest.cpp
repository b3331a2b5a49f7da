/*
 * Clicks or forces the mute, solo and mic boost switches of the desk window and checks which codec
 * registers get written, in which order and with which bits. Where a test clicks its way to a
 * starting state, it then clears the card's records, so that MuteWrites() shows just what the step
 * under test caused. The switch states and the desk's mute memory are read back as well, because a
 * register can end up right while the window or the desk disagrees.
 */
#include "tests/console/DeskActions.h"
#include "support/gui/DeskControls.h"
#include "widgets/Switch.h"

#include <QTest>

namespace {

class MuteRoutingTest : public DeskActionsTest {
protected:
    // The registers written, in order, and whether each write left the mute bit set.
    std::vector<std::pair<std::uint8_t, bool>> MuteWrites() const {
        std::vector<std::pair<std::uint8_t, bool>> writes;
        // Repeated writes to one register stay separate entries, which lets a test see a mute go
        // off and on again.
        for (const auto& [written, value] : card.registerWrites()) {
            writes.emplace_back(written, MuteBit(value));
        }
        return writes;
    }
    using Writes = std::vector<std::pair<std::uint8_t, bool>>;
};

TEST_F(MuteRoutingTest, soloMutesTheOthersInStripOrder) {
    QTest::mouseClick(window.View(desk::Line).Controls().solo, Qt::LeftButton);

    // Line itself is not written, and neither are Master and Input, which a solo leaves alone.
    EXPECT_EQ(
        MuteWrites(),
        (Writes{{reg::Cd, true}, {reg::Aux, true}, {reg::Video, true}, {reg::Mic, true}, {reg::Pcm, true}}));
}

TEST_F(MuteRoutingTest, muteOnASoloedStripReachesTheCodecBeforeTheSoloIsReleased) {
    QTest::mouseClick(window.View(desk::Line).Controls().solo, Qt::LeftButton);
    card.clearRecords();

    QTest::mouseClick(window.View(desk::Line).Controls().mute, Qt::LeftButton);

    // Muting Line by hand ends its solo. Line's mute bit has to be written before the other five
    // open, or Line would be open together with them for a moment.
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, true},
                                    {reg::Cd, false},
                                    {reg::Aux, false},
                                    {reg::Video, false},
                                    {reg::Mic, false},
                                    {reg::Pcm, false}}));
}

TEST_F(MuteRoutingTest, forcingAnOnSwitchOnUnmutesAndMutesAgain) {
    QTest::mouseClick(window.View(desk::Line).Controls().mute, Qt::LeftButton);
    card.clearRecords();

    // The mute is on already, so it goes off and on again to make the wanted event happen, hence
    // two writes for one call.
    window.ForceSwitch(desk::Line, true);

    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, false}, {reg::Line, true}}));
    EXPECT_TRUE(window.View(desk::Line).Controls().mute->stateOn());
    EXPECT_TRUE(window.Desk().State().strips[desk::Line].muteMemory);
}

TEST_F(MuteRoutingTest, forcingAnOffSwitchOffPassesThroughTheMuteOnRule) {
    QTest::mouseClick(window.View(desk::Line).Controls().solo, Qt::LeftButton);
    card.clearRecords();

    window.ForceSwitch(desk::Line, false);

    // Seven writes come from one call: the mute goes on and writes Line, the solo that this ends
    // opens the other five strips, and the mute going off writes Line again.
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Line, true},
                                    {reg::Cd, false},
                                    {reg::Aux, false},
                                    {reg::Video, false},
                                    {reg::Mic, false},
                                    {reg::Pcm, false},
                                    {reg::Line, false}}));
    EXPECT_FALSE(window.View(desk::Line).Controls().solo->stateOn());
    EXPECT_FALSE(window.View(desk::Line).Controls().mute->stateOn());
    EXPECT_FALSE(window.Desk().State().strips[desk::Line].muteMemory);
}

TEST_F(MuteRoutingTest, forcingFromTheOtherStateFiresOnlyTheWantedEvent) {
    window.ForceSwitch(desk::Master, true);
    // Master starts unmuted, so the wanted state is reached in one step and one write.
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Master, true}}));
    EXPECT_TRUE(window.Desk().State().strips[desk::Master].muteMemory);

    card.clearRecords();
    window.ForceSwitch(desk::Master, false);
    EXPECT_EQ(MuteWrites(), (Writes{{reg::Master, false}}));
    EXPECT_FALSE(window.Desk().State().strips[desk::Master].muteMemory);
}

TEST_F(MuteRoutingTest, emuInMuteDrivesTheRecordMuteAndKeepsTheGain) {
    card.setReg(reg::RecordGain, 0x0A05);

    QTest::mouseClick(window.View(desk::Input).Controls().mute, Qt::LeftButton);
    // The mute is the top bit: 0x0A05 with 0x8000 added is 0x8A05, and the gain bits stay as they
    // were.
    EXPECT_EQ(card.reg(reg::RecordGain), 0x8A05);

    QTest::mouseClick(window.View(desk::Input).Controls().mute, Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::RecordGain), 0x0A05);
    // Equal counts mean that no other register was written.
    EXPECT_EQ(WritesTo(reg::RecordGain).size(), card.registerWrites().size());
}

TEST_F(MuteRoutingTest, micBoostSwitchesTheCodecBoostBit) {
    card.setReg(reg::Mic, 0x8005);

    QTest::mouseClick(MicBoost(window), Qt::LeftButton);
    // The boost is bit 0x40, so 0x8005 becomes 0x8045 while the mute bit and the low bits stay.
    EXPECT_EQ(card.reg(reg::Mic), 0x8045);

    QTest::mouseClick(MicBoost(window), Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::Mic), 0x8005);
    EXPECT_EQ(WritesTo(reg::Mic).size(), card.registerWrites().size());
}

} // namespace

/*
 * Presses mute and solo switches and then compares three views: the shown switches, the remembered
 * manual mutes and the mute bits in the card's registers. Each scenario gives its presses and the
 * expected states as strings of 0 and 1, which one parameterized test rebuilds by walking the mute
 * columns in the same order. Separate tests pin the exact register writes of a forced mute, and
 * check that switches sharing a register with a level leave the level alone.
 */
#include "tests/desk/DeskFixture.h"

#include <ostream>
#include <string>
#include <vector>

// Mute and solo: what the switches show, the mutes the strips return to and what the codec holds must agree
// after any sequence of presses.
namespace {

// One press of a strip's mute or solo switch, which turns it to the other state.
struct Press {
    desk::Strip strip;
    desk::Function function; // Mute or Solo
};

// The mute columns in the order of the expectation strings: Line, CD, Aux, Video, Mic, Emu Out, Line Out,
// Emu In; the solo columns are the first six.
struct MuteColumn {
    desk::Strip strip;
    std::uint8_t reg;
};
// The order matters: it must match the letters LCAVMPOI, and the strips with a solo column must
// come first, because the solo string stops after SoloColumns entries.
constexpr MuteColumn MuteColumns[] = {
    {desk::Line, reg::Line},     {desk::Cd, reg::Cd},
    {desk::Aux, reg::Aux},       {desk::Video, reg::Video},
    {desk::Mic, reg::Mic},       {desk::Pcm, reg::Pcm},
    {desk::Master, reg::Master}, {desk::Input, reg::RecordGain},
};
constexpr int SoloColumns = 6;

struct SoloScenario {
    const char* name;
    std::vector<Press> presses;
    const char* mutes;    // "LCAVMPOI", 1 = on
    const char* solos;    // "LCAVMP"
    const char* memories; // the mutes set by hand, "LCAVMPOI"
};

// GoogleTest finds this by argument-dependent lookup; without it a failing scenario would be
// printed as raw bytes.
void PrintTo(const SoloScenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class SoloScenariosTest : public DeskFixture, public testing::WithParamInterface<SoloScenario> {
protected:
    // The new state is the opposite of the shown one, not of the remembered one, so a mute press
    // on a strip that only a solo silenced unmutes it.
    void Do(Press press) {
        const desk::StripState& strip = Shown(press.strip);
        if (press.function == desk::Function::Mute) {
            desk.SetMute(press.strip, !strip.mute);
        } else {
            desk.SetSolo(press.strip, !strip.solo);
        }
    }
};

TEST_P(SoloScenariosTest, switchesMemoriesAndCodecAgreeAfterThePresses) {
    const SoloScenario& scenario = GetParam();
    for (const Press press : scenario.presses) {
        Do(press);
    }

    std::string mutes;
    std::string codecMutes;
    std::string memories;
    std::string solos;
    for (const MuteColumn& column : MuteColumns) {
        mutes += Shown(column.strip).mute ? '1' : '0';
        // Read from the register itself, so that a switch state that did not reach the card fails
        // the second comparison.
        codecMutes += MuteBit(card.reg(column.reg)) ? '1' : '0';
        memories += Shown(column.strip).muteMemory ? '1' : '0';
        // The string's own length is the column counter: Master and Input arrive when it already
        // holds six digits and add nothing.
        if (solos.size() < SoloColumns) {
            solos += Shown(column.strip).solo ? '1' : '0';
        }
    }
    EXPECT_EQ(mutes, scenario.mutes);
    EXPECT_EQ(codecMutes, scenario.mutes) << "the codec must agree with the mute switches";
    EXPECT_EQ(solos, scenario.solos);
    EXPECT_EQ(memories, scenario.memories);
    EXPECT_FALSE(desk.SoloUpdating());
}

constexpr auto Mute = desk::Function::Mute;
constexpr auto Solo = desk::Function::Solo;

// With Line and CD soloed, releasing Line gives 10111100: CD is still soloed, so Line is silenced
// like the rest. When the last solo goes, the strips return to their memories, as in 00110000
// after Aux and Video were muted by hand. Muting a soloed strip by hand ends its solo and sets its
// memory. Master has a memory although solo does not touch it; Input keeps none, hence mutes
// 00000011 against memories 00000010.
const SoloScenario Scenarios[] = {
    {"soloOnMutesTheOtherSoloStrips", {{desk::Line, Solo}}, "01111100", "100000", "00000000"},
    {"emuOutSoloMutesTheInputs", {{desk::Pcm, Solo}}, "11111000", "000001", "00000000"},
    {"secondSoloUnmutesItsStripAndKeepsTheFirst",
     {{desk::Line, Solo}, {desk::Cd, Solo}},
     "00111100",
     "110000",
     "00000000"},
    {"releasingOneOfTwoSolosMutesThatStrip",
     {{desk::Line, Solo}, {desk::Cd, Solo}, {desk::Line, Solo}},
     "10111100",
     "010000",
     "00000000"},
    {"releasingTheLastSoloReturnsToTheManualMutes",
     {{desk::Aux, Mute},
      {desk::Video, Mute},
      {desk::Line, Solo},
      {desk::Cd, Solo},
      {desk::Line, Solo},
      {desk::Cd, Solo}},
     "00110000",
     "000000",
     "00110000"},
    {"soloUnmutesAStripMutedByHand",
     {{desk::Line, Mute}, {desk::Line, Solo}},
     "01111100",
     "100000",
     "10000000"},
    {"releasedSoloMutesAgainAStripMutedByHand",
     {{desk::Line, Mute}, {desk::Line, Solo}, {desk::Line, Solo}},
     "10000000",
     "000000",
     "10000000"},
    {"mutingASoloedStripByHandEndsItsSolo",
     {{desk::Line, Solo}, {desk::Line, Mute}},
     "10000000",
     "000000",
     "10000000"},
    {"mutingOneOfTwoSoloedStripsLeavesTheOtherSoloInCharge",
     {{desk::Line, Solo}, {desk::Cd, Solo}, {desk::Line, Mute}},
     "10111100",
     "010000",
     "10000000"},
    {"unmutingByHandAStripTheSoloMutedSticksAfterTheRelease",
     {{desk::Cd, Mute}, {desk::Line, Solo}, {desk::Cd, Mute}, {desk::Line, Solo}},
     "00000000",
     "000000",
     "00000000"},
    {"lineOutAndEmuInTakeNoPartInSolo",
     {{desk::Master, Mute}, {desk::Input, Mute}, {desk::Line, Solo}, {desk::Line, Solo}},
     "00000011",
     "000000",
     "00000010"},
    {"mutesAloneTouchNoSolo",
     {{desk::Mic, Mute}, {desk::Pcm, Mute}, {desk::Pcm, Mute}},
     "00001000",
     "000000",
     "00001000"},
};

// The scenario name becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(PressSequences, SoloScenariosTest, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<SoloScenario>& info) { return info.param.name; });

// Forcing a mute (what loading a snapshot does) passes through the opposite state, so that the codec and
// the memory take the wanted state even when the switch shows it already.
using ForceMuteTest = DeskFixture;

TEST_F(ForceMuteTest, forcingAnOnMuteOnUnmutesAndMutesAgain) {
    desk.SetMute(desk::Line, true);
    card.clearRecords();

    desk.ForceMute(desk::Line, true);

    EXPECT_EQ(WrittenMutes(), (MuteWrites{{reg::Line, false}, {reg::Line, true}}));
    EXPECT_TRUE(Shown(desk::Line).mute);
    EXPECT_TRUE(Shown(desk::Line).muteMemory);
}

TEST_F(ForceMuteTest, forcingAnOffMuteOffOnASoloedStripPassesThroughTheMuteOnRule) {
    desk.SetSolo(desk::Line, true);
    card.clearRecords();

    desk.ForceMute(desk::Line, false);

    // Line's mute already shows off, so forcing it off first turns it on. That ends the only solo,
    // which sends the other five solo strips back to their memories, all off, before Line itself
    // is unmuted.
    EXPECT_EQ(WrittenMutes(), (MuteWrites{{reg::Line, true},
                                          {reg::Cd, false},
                                          {reg::Aux, false},
                                          {reg::Video, false},
                                          {reg::Mic, false},
                                          {reg::Pcm, false},
                                          {reg::Line, false}}));
    EXPECT_FALSE(Shown(desk::Line).solo);
    EXPECT_FALSE(Shown(desk::Line).mute);
    EXPECT_FALSE(Shown(desk::Line).muteMemory);
}

TEST_F(ForceMuteTest, forcingFromTheOtherStateWritesOnlyTheWantedMute) {
    // The switch starts off, so the wanted state is already a change and one write is enough.
    desk.ForceMute(desk::Master, true);
    EXPECT_EQ(WrittenMutes(), (MuteWrites{{reg::Master, true}}));
    EXPECT_TRUE(Shown(desk::Master).muteMemory);

    card.clearRecords();
    desk.ForceMute(desk::Master, false);
    EXPECT_EQ(WrittenMutes(), (MuteWrites{{reg::Master, false}}));
    EXPECT_FALSE(Shown(desk::Master).muteMemory);
}

// The switches whose bits share a register with a level: a change of the switch keeps the levels.
using MuteBitsTest = DeskFixture;

TEST_F(MuteBitsTest, emuInMuteDrivesTheRecordMuteAndKeepsTheGain) {
    card.setReg(reg::RecordGain, 0x0A05);

    desk.SetMute(desk::Input, true);
    // Only the top bit, 0x8000, is added; the gain bits 0x0A05 stay.
    EXPECT_EQ(card.reg(reg::RecordGain), 0x8A05);
    EXPECT_FALSE(Shown(desk::Input).muteMemory) << "the record mute takes no part in solo";

    desk.SetMute(desk::Input, false);
    EXPECT_EQ(card.reg(reg::RecordGain), 0x0A05);
    // Equal counts mean that no other register was written.
    EXPECT_EQ(WritesTo(reg::RecordGain).size(), card.registerWrites().size());
}

TEST_F(MuteBitsTest, micBoostSwitchesTheCodecBoostBitAndKeepsTheMicRegister) {
    card.setReg(reg::Mic, 0x8005);

    desk.SetMicBoost(true);
    // The boost is bit 0x40: 0x8005 becomes 0x8045, with the mute bit and the level 5 untouched.
    EXPECT_EQ(card.reg(reg::Mic), 0x8045);
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"Boost"});

    desk.SetMicBoost(false);
    EXPECT_EQ(card.reg(reg::Mic), 0x8005);
    EXPECT_EQ(WritesTo(reg::Mic).size(), card.registerWrites().size());
}

} // namespace

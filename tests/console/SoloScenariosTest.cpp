#include "tests/console/DeskActions.h"
#include "widgets/Switch.h"

#include <QTest>
#include <string>

namespace {

using SwitchMember = widgets::Switch* TfrmMain::*;

// The eight mute switches and their codec mute bits, in the order of the expectation strings:
// Line, CD, Aux, Video, Mic, Emu Out, Line Out, Emu In.
struct MuteColumn {
    SwitchMember mute;
    std::uint8_t reg;
};
const MuteColumn MuteColumns[] = {
    {&TfrmMain::lineMute, reg::Line},     {&TfrmMain::cdMute, reg::Cd},
    {&TfrmMain::auxMute, reg::Aux},       {&TfrmMain::videoMute, reg::Video},
    {&TfrmMain::micMute, reg::Mic},       {&TfrmMain::pcmMute, reg::Pcm},
    {&TfrmMain::masterMute, reg::Master}, {&TfrmMain::inputMute, reg::RecordGain},
};
const SwitchMember SoloColumns[] = {&TfrmMain::lineSolo,  &TfrmMain::cdSolo,  &TfrmMain::auxSolo,
                                    &TfrmMain::videoSolo, &TfrmMain::micSolo, &TfrmMain::pcmSolo};

struct SoloScenario {
    const char* name;
    std::vector<SwitchMember> clicks;
    const char* mutes; // "LCAVMPOI", 1 = on
    const char* solos; // "LCAVMP"
    const char* tags;  // manual mute memories, "LCAVMPOI"
};

void PrintTo(const SoloScenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class SoloScenariosTest : public DeskActionsTest, public testing::WithParamInterface<SoloScenario> {};

TEST_P(SoloScenariosTest, switchesMemoriesAndCodecAgreeAfterTheClicks) {
    const SoloScenario& scenario = GetParam();
    for (SwitchMember click : scenario.clicks) {
        QTest::mouseClick(window.*click, Qt::LeftButton);
    }

    std::string mutes;
    std::string codecMutes;
    std::string tags;
    for (const MuteColumn& column : MuteColumns) {
        mutes += (window.*column.mute)->stateOn() ? '1' : '0';
        codecMutes += MuteBit(card.reg(column.reg)) ? '1' : '0';
        tags += (window.*column.mute)->tag() != 0 ? '1' : '0';
    }
    std::string solos;
    for (SwitchMember solo : SoloColumns) {
        solos += (window.*solo)->stateOn() ? '1' : '0';
    }
    EXPECT_EQ(mutes, scenario.mutes);
    EXPECT_EQ(codecMutes, scenario.mutes) << "the codec must agree with the mute switches";
    EXPECT_EQ(solos, scenario.solos);
    EXPECT_EQ(tags, scenario.tags);
    EXPECT_FALSE(window.SoloUpdating);
}

const SoloScenario Scenarios[] = {
    {"soloOnMutesTheOtherSoloStrips", {&TfrmMain::lineSolo}, "01111100", "100000", "00000000"},
    {"emuOutSoloMutesTheInputs", {&TfrmMain::pcmSolo}, "11111000", "000001", "00000000"},
    {"secondSoloUnmutesItsStripAndKeepsTheFirst",
     {&TfrmMain::lineSolo, &TfrmMain::cdSolo},
     "00111100",
     "110000",
     "00000000"},
    {"releasingOneOfTwoSolosMutesThatStrip",
     {&TfrmMain::lineSolo, &TfrmMain::cdSolo, &TfrmMain::lineSolo},
     "10111100",
     "010000",
     "00000000"},
    {"releasingTheLastSoloReturnsToTheManualMutes",
     {&TfrmMain::auxMute, &TfrmMain::videoMute, &TfrmMain::lineSolo, &TfrmMain::cdSolo, &TfrmMain::lineSolo,
      &TfrmMain::cdSolo},
     "00110000",
     "000000",
     "00110000"},
    {"soloUnmutesAStripMutedByHand",
     {&TfrmMain::lineMute, &TfrmMain::lineSolo},
     "01111100",
     "100000",
     "10000000"},
    {"releasedSoloMutesAgainAStripMutedByHand",
     {&TfrmMain::lineMute, &TfrmMain::lineSolo, &TfrmMain::lineSolo},
     "10000000",
     "000000",
     "10000000"},
    {"mutingASoloedStripByHandEndsItsSolo",
     {&TfrmMain::lineSolo, &TfrmMain::lineMute},
     "10000000",
     "000000",
     "10000000"},
    {"mutingOneOfTwoSoloedStripsLeavesTheOtherSoloInCharge",
     {&TfrmMain::lineSolo, &TfrmMain::cdSolo, &TfrmMain::lineMute},
     "10111100",
     "010000",
     "10000000"},
    {"unmutingByHandAStripTheSoloMutedSticksAfterTheRelease",
     {&TfrmMain::cdMute, &TfrmMain::lineSolo, &TfrmMain::cdMute, &TfrmMain::lineSolo},
     "00000000",
     "000000",
     "00000000"},
    {"lineOutAndEmuInTakeNoPartInSolo",
     {&TfrmMain::masterMute, &TfrmMain::inputMute, &TfrmMain::lineSolo, &TfrmMain::lineSolo},
     "00000011",
     "000000",
     "00000010"},
    {"mutesAloneTouchNoSolo",
     {&TfrmMain::micMute, &TfrmMain::pcmMute, &TfrmMain::pcmMute},
     "00001000",
     "000000",
     "00001000"},
};

INSTANTIATE_TEST_SUITE_P(ClickSequences, SoloScenariosTest, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<SoloScenario>& info) { return info.param.name; });

} // namespace

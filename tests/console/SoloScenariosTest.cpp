/*
 * Plays sequences of mute and solo clicks on the real window and compares the outcome with strings
 * of ones and zeros. Each scenario states the mute switches, the solo switches and the remembered
 * manual mutes expected after its last click. The codec's mute bits are held against the same
 * string as the switches, so the two cannot drift apart unnoticed. One parameterised test runs the
 * whole table, and a new case needs just another row.
 */
#include "tests/console/DeskActions.h"
#include "tests/console/StripControl.h"
#include "widgets/Switch.h"

#include <QTest>
#include <string>

namespace {

using SwitchMember = StripControl<widgets::Switch>;

// The eight mute switches and their codec mute bits, in the order of the expectation strings:
// Line, CD, Aux, Video, Mic, Emu Out, Line Out, Emu In.
struct MuteColumn {
    // Gives both the switch to read and, through its strip, the place of the manual mute memory.
    SwitchMember mute;
    // The register whose mute bit has to match the switch.
    std::uint8_t reg;
};
// The order fixes what each position in the mutes and tags strings means, so a change here needs
// every row of the scenarios changed too.
const MuteColumn MuteColumns[] = {
    {{desk::Line, &console::StripControls::mute}, reg::Line},
    {{desk::Cd, &console::StripControls::mute}, reg::Cd},
    {{desk::Aux, &console::StripControls::mute}, reg::Aux},
    {{desk::Video, &console::StripControls::mute}, reg::Video},
    {{desk::Mic, &console::StripControls::mute}, reg::Mic},
    {{desk::Pcm, &console::StripControls::mute}, reg::Pcm},
    {{desk::Master, &console::StripControls::mute}, reg::Master},
    {{desk::Input, &console::StripControls::mute}, reg::RecordGain},
};
// Master and Input are absent as they have no part in soloing, hence six characters here against
// eight for the mutes.
const SwitchMember SoloColumns[] = {
    {desk::Line, &console::StripControls::solo}, {desk::Cd, &console::StripControls::solo},
    {desk::Aux, &console::StripControls::solo},  {desk::Video, &console::StripControls::solo},
    {desk::Mic, &console::StripControls::solo},  {desk::Pcm, &console::StripControls::solo}};

struct SoloScenario {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // Left-clicked in this order. A switch may appear twice, the second click undoing the first.
    std::vector<SwitchMember> clicks;
    const char* mutes; // "LCAVMPOI", 1 = on
    const char* solos; // "LCAVMP"
    const char* tags;  // manual mute memories, "LCAVMPOI"
};

// GoogleTest finds this overload by argument type and prints the name on a failure; otherwise it
// would dump the bytes of the struct.
void PrintTo(const SoloScenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class SoloScenariosTest : public DeskActionsTest, public testing::WithParamInterface<SoloScenario> {};

TEST_P(SoloScenariosTest, switchesMemoriesAndCodecAgreeAfterTheClicks) {
    const SoloScenario& scenario = GetParam();
    for (SwitchMember click : scenario.clicks) {
        QTest::mouseClick(click.of(window), Qt::LeftButton);
    }

    std::string mutes;
    std::string codecMutes;
    std::string tags;
    for (const MuteColumn& column : MuteColumns) {
        mutes += column.mute.of(window)->stateOn() ? '1' : '0';
        codecMutes += MuteBit(card.reg(column.reg)) ? '1' : '0';
        // The memory is read from the desk and not from the switch, since the two differ while a
        // solo overrides a manual mute.
        tags += window.Desk().State().strips[column.mute.strip].muteMemory ? '1' : '0';
    }
    std::string solos;
    for (SwitchMember solo : SoloColumns) {
        solos += solo.of(window)->stateOn() ? '1' : '0';
    }
    EXPECT_EQ(mutes, scenario.mutes);
    EXPECT_EQ(codecMutes, scenario.mutes) << "the codec must agree with the mute switches";
    EXPECT_EQ(solos, scenario.solos);
    EXPECT_EQ(tags, scenario.tags);
    // The desk must have finished its own solo changes once the clicks are handled; a flag left
    // set would show that an update never ended.
    EXPECT_FALSE(window.Desk().SoloUpdating());
}

// A solo overrides the mutes but not the memories. In soloUnmutesAStripMutedByHand, muting Line
// sets its memory, and the solo then opens Line and mutes the other five: mutes "01111100",
// memories "10000000". Releasing that solo returns to the memories, so Line is muted again and the
// mutes read "10000000". A mute click during a solo does change the memory, which is why the CD
// strip opened by hand stays open after the release. Input's mute shows in the last place of the
// mutes but leaves no memory, hence "00000011" against "00000010".
const SoloScenario Scenarios[] = {
    {"soloOnMutesTheOtherSoloStrips",
     {{desk::Line, &console::StripControls::solo}},
     "01111100",
     "100000",
     "00000000"},
    {"emuOutSoloMutesTheInputs",
     {{desk::Pcm, &console::StripControls::solo}},
     "11111000",
     "000001",
     "00000000"},
    {"secondSoloUnmutesItsStripAndKeepsTheFirst",
     {{desk::Line, &console::StripControls::solo}, {desk::Cd, &console::StripControls::solo}},
     "00111100",
     "110000",
     "00000000"},
    {"releasingOneOfTwoSolosMutesThatStrip",
     {{desk::Line, &console::StripControls::solo},
      {desk::Cd, &console::StripControls::solo},
      {desk::Line, &console::StripControls::solo}},
     "10111100",
     "010000",
     "00000000"},
    {"releasingTheLastSoloReturnsToTheManualMutes",
     {{desk::Aux, &console::StripControls::mute},
      {desk::Video, &console::StripControls::mute},
      {desk::Line, &console::StripControls::solo},
      {desk::Cd, &console::StripControls::solo},
      {desk::Line, &console::StripControls::solo},
      {desk::Cd, &console::StripControls::solo}},
     "00110000",
     "000000",
     "00110000"},
    {"soloUnmutesAStripMutedByHand",
     {{desk::Line, &console::StripControls::mute}, {desk::Line, &console::StripControls::solo}},
     "01111100",
     "100000",
     "10000000"},
    {"releasedSoloMutesAgainAStripMutedByHand",
     {{desk::Line, &console::StripControls::mute},
      {desk::Line, &console::StripControls::solo},
      {desk::Line, &console::StripControls::solo}},
     "10000000",
     "000000",
     "10000000"},
    {"mutingASoloedStripByHandEndsItsSolo",
     {{desk::Line, &console::StripControls::solo}, {desk::Line, &console::StripControls::mute}},
     "10000000",
     "000000",
     "10000000"},
    {"mutingOneOfTwoSoloedStripsLeavesTheOtherSoloInCharge",
     {{desk::Line, &console::StripControls::solo},
      {desk::Cd, &console::StripControls::solo},
      {desk::Line, &console::StripControls::mute}},
     "10111100",
     "010000",
     "10000000"},
    {"unmutingByHandAStripTheSoloMutedSticksAfterTheRelease",
     {{desk::Cd, &console::StripControls::mute},
      {desk::Line, &console::StripControls::solo},
      {desk::Cd, &console::StripControls::mute},
      {desk::Line, &console::StripControls::solo}},
     "00000000",
     "000000",
     "00000000"},
    {"lineOutAndEmuInTakeNoPartInSolo",
     {{desk::Master, &console::StripControls::mute},
      {desk::Input, &console::StripControls::mute},
      {desk::Line, &console::StripControls::solo},
      {desk::Line, &console::StripControls::solo}},
     "00000011",
     "000000",
     "00000010"},
    {"mutesAloneTouchNoSolo",
     {{desk::Mic, &console::StripControls::mute},
      {desk::Pcm, &console::StripControls::mute},
      {desk::Pcm, &console::StripControls::mute}},
     "00001000",
     "000000",
     "00001000"},
};

// The last argument names each test after its scenario instead of its index, so a failure can be
// found in the table and run alone.
INSTANTIATE_TEST_SUITE_P(ClickSequences, SoloScenariosTest, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<SoloScenario>& info) { return info.param.name; });

} // namespace

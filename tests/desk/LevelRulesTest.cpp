#include "tests/desk/DeskFixture.h"

// Levels and pans reach the strip's register by the pan law, left side first, and leave its mute alone.
namespace {

using LevelRulesTest = DeskFixture;

struct StripLevels {
    int left;
    int right;
    bool operator==(const StripLevels&) const = default;
};

StripLevels VolumeLevels(std::uint16_t value) {
    return {31 - ((value >> 8) & 0x1F), 31 - (value & 0x1F)};
}
StripLevels GainLevels(std::uint16_t value) {
    return {(value >> 8) & 0x0F, value & 0x0F};
}

// A register value whose fields differ from every expected level, with the mute bit set, so a write that
// touched the wrong field or the mute shows.
constexpr std::uint16_t Sentinel = 0x8A0A;

TEST_F(LevelRulesTest, aPanWritesTheStripsRegisterLeftBeforeRightByThePanLaw) {
    struct Case {
        const char* name;
        desk::Strip strip;
        std::uint8_t reg;
        int level;
        int frame;
        StripLevels expected;
    };
    const Case cases[] = {
        {"Line centred", desk::Line, reg::Line, 31, 15, {31, 31}},
        {"Line full left", desk::Line, reg::Line, 31, 0, {31, 0}},
        {"Line full right", desk::Line, reg::Line, 31, 30, {0, 31}},
        {"Line 30 at pan -10", desk::Line, reg::Line, 30, 10, {30, 19}},
        {"CD at pan -20", desk::Cd, reg::Cd, 31, 5, {31, 10}},
        {"Aux at pan +20", desk::Aux, reg::Aux, 31, 25, {10, 31}},
        {"Video centred", desk::Video, reg::Video, 16, 15, {16, 16}},
        {"Emu Out at pan -2", desk::Pcm, reg::Pcm, 31, 14, {31, 28}},
        {"Line Out at pan +10", desk::Master, reg::Master, 31, 20, {20, 31}},
        {"Emu In 15 at pan -6", desk::Input, reg::RecordGain, 15, 12, {15, 11}},
        {"Emu In 15 at pan -8", desk::Input, reg::RecordGain, 15, 11, {15, 11}},
        {"Mic has no pan", desk::Mic, reg::Mic, 20, 0, {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk.SetLevel(c.strip, c.level);
        desk.SetPan(c.strip, c.frame);
        card.setReg(c.reg, Sentinel);
        card.clearRecords();

        // The knob the user turns writes at every step, also when its frame stayed.
        desk.SetPan(c.strip, c.frame);

        const auto writes = card.registerWrites();
        ASSERT_EQ(writes.size(), 2u);
        const auto decode = c.reg == reg::RecordGain ? GainLevels : VolumeLevels;
        for (const auto& [written, value] : writes) {
            EXPECT_EQ(written, c.reg);
            EXPECT_TRUE(MuteBit(value)) << "the mute bit must survive a level change";
        }
        EXPECT_EQ(decode(writes[0].second), (StripLevels{c.expected.left, decode(Sentinel).right}))
            << "the first write is the left side alone";
        EXPECT_EQ(decode(writes[1].second), c.expected);
    }
}

TEST_F(LevelRulesTest, aFaderWritesBothSidesOfItsStripThroughThePan) {
    desk.SetPan(desk::Cd, 0);
    card.clearRecords();

    desk.SetLevel(desk::Cd, 25);

    EXPECT_EQ(WritesTo(reg::Cd).size(), 2u);
    EXPECT_EQ(card.registerWrites().size(), 2u);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Cd)), (StripLevels{25, 0}));
}

TEST_F(LevelRulesTest, aKnobWithoutAFrameLeavesTheCodecAtItsLevels) {
    desk.SetPan(desk::Line, -1);
    desk.SetLevel(desk::Line, 12);
    desk.WriteLevels(desk::Line);

    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(Shown(desk::Line).level, 12) << "the desk still takes the level";

    desk.SetPan(desk::Line, desk::CentreFrame);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Line)), (StripLevels{12, 12})) << "a frame brings the writes back";
}

TEST_F(LevelRulesTest, theFullLevelAndTheCentreAreWrittenOnlyWhenTheyChangeTheDesk) {
    // What a double-click on a fader or a knob asks of the desk: a fader at its top writes nothing, a
    // centred knob writes its strip again.
    desk.SetLevel(desk::Line, desk::RowOf(desk::Line).maxLevel);
    EXPECT_TRUE(card.registerWrites().empty());
    desk.SetPan(desk::Aux, desk::CentreFrame);
    EXPECT_EQ(WritesTo(reg::Aux).size(), 2u);

    desk.SetLevel(desk::Input, 4);
    desk.SetPan(desk::Input, 3);
    card.clearRecords();
    desk.SetLevel(desk::Input, desk::RowOf(desk::Input).maxLevel);
    desk.SetPan(desk::Input, desk::CentreFrame);

    EXPECT_EQ(GainLevels(card.reg(reg::RecordGain)), (StripLevels{15, 15}));
    EXPECT_EQ(card.registerWrites().size(), 4u);
}

} // namespace

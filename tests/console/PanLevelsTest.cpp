#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

namespace {

class PanLevelsTest : public DeskActionsTest {};

struct StripLevels {
    int left;
    int right;
};

StripLevels VolumeLevels(std::uint16_t value) {
    return {31 - ((value >> 8) & 0x1F), 31 - (value & 0x1F)};
}
StripLevels GainLevels(std::uint16_t value) {
    return {(value >> 8) & 0x0F, value & 0x0F};
}

struct PanCase {
    const char* name;
    desk::Strip strip;
    std::uint8_t reg;
    bool recordGain;
    int level;
    int frame;
    StripLevels expected;
};

// A register value whose fields differ from every expected level, with the mute bit set, so a write that
// touched the wrong field or the mute shows.
constexpr std::uint16_t Sentinel = 0x8A0A;

TEST_F(PanLevelsTest, faderAndKnobReachTheirStripsRegisterLeftBeforeRight) {
    const PanCase cases[] = {
        {"Line centred", desk::Line, reg::Line, false, 31, 15, {31, 31}},
        {"Line full left", desk::Line, reg::Line, false, 31, 0, {31, 0}},
        {"Line full right", desk::Line, reg::Line, false, 31, 30, {0, 31}},
        {"Line 30 at pan -10", desk::Line, reg::Line, false, 30, 10, {30, 19}},
        {"CD at pan -20", desk::Cd, reg::Cd, false, 31, 5, {31, 10}},
        {"Aux at pan +20", desk::Aux, reg::Aux, false, 31, 25, {10, 31}},
        {"Video centred", desk::Video, reg::Video, false, 16, 15, {16, 16}},
        {"Emu Out at pan -2", desk::Pcm, reg::Pcm, false, 31, 14, {31, 28}},
        {"Line Out at pan +10", desk::Master, reg::Master, false, 31, 20, {20, 31}},
        {"Emu In 15 at pan -6", desk::Input, reg::RecordGain, true, 15, 12, {15, 11}},
        {"Emu In 15 at pan -8", desk::Input, reg::RecordGain, true, 15, 11, {15, 11}},
        {"Mic has no pan", desk::Mic, reg::Mic, false, 20, 0, {20, 20}},
    };
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.name);
        widgets::Fader* fader = window.View(c.strip).Controls().fader;
        fader->setValue(c.level);
        if (window.View(c.strip).Controls().knob != nullptr) {
            window.View(c.strip).Controls().knob->setInactiveGlyph(c.frame);
        }
        card.setReg(c.reg, Sentinel);
        card.clearRecords();

        if (window.View(c.strip).Controls().knob != nullptr) {
            window.UpdatePan(c.strip);
        } else {
            window.UpdateVolume(c.strip);
        }

        const auto writes = card.registerWrites();
        ASSERT_EQ(writes.size(), 2u);
        const auto decode = c.recordGain ? GainLevels : VolumeLevels;
        const StripLevels sentinel = decode(Sentinel);
        for (const auto& [written, value] : writes) {
            EXPECT_EQ(written, c.reg);
            EXPECT_TRUE(MuteBit(value)) << "the mute bit must survive a level change";
        }
        EXPECT_EQ(decode(writes[0].second).left, c.expected.left);
        EXPECT_EQ(decode(writes[0].second).right, sentinel.right) << "the first write is the left side alone";
        EXPECT_EQ(decode(writes[1].second).left, c.expected.left);
        EXPECT_EQ(decode(writes[1].second).right, c.expected.right);
    }
}

TEST_F(PanLevelsTest, knobWithoutAFrameLeavesTheCodecAlone) {
    window.View(desk::Line).Controls().knob->setInactiveGlyph(-1);
    card.clearRecords();

    window.UpdatePan(desk::Line);
    window.View(desk::Line).Controls().fader->setValue(12);

    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(PanLevelsTest, movingAFaderWritesItsStrip) {
    window.View(desk::Cd).Controls().knob->setInactiveGlyph(0);
    window.UpdatePan(desk::Cd);
    card.clearRecords();

    window.View(desk::Cd).Controls().fader->setValue(25);

    EXPECT_EQ(WritesTo(reg::Cd).size(), 2u);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Cd)).left, 25);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Cd)).right, 0);
    EXPECT_EQ(card.registerWrites().size(), 2u);
}

TEST_F(PanLevelsTest, faderDoubleClickReturnsToItsDefaultAndWritesOnlyOnAChange) {
    window.volDoubleClick(desk::Line);
    EXPECT_TRUE(card.registerWrites().empty()) << "a fader at its default has nothing to change";

    window.View(desk::Line).Controls().fader->setValue(10);
    window.View(desk::Input).Controls().fader->setValue(4);
    card.clearRecords();
    window.volDoubleClick(desk::Line);
    window.volDoubleClick(desk::Input);

    EXPECT_EQ(window.View(desk::Line).Controls().fader->value(), 31);
    EXPECT_EQ(window.View(desk::Input).Controls().fader->value(), 15);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Line)).left, 31);
    EXPECT_EQ(GainLevels(card.reg(reg::RecordGain)).right, 15);
    EXPECT_EQ(card.registerWrites().size(), 4u);
}

TEST_F(PanLevelsTest, knobDoubleClickCentresAndAlwaysWrites) {
    window.panDoubleClick(desk::Aux);
    EXPECT_EQ(WritesTo(reg::Aux).size(), 2u) << "a centred knob writes both sides again";

    window.View(desk::Aux).Controls().knob->setInactiveGlyph(3);
    window.UpdatePan(desk::Aux);
    window.View(desk::Aux).Controls().fader->setValue(20);
    card.clearRecords();
    window.panDoubleClick(desk::Aux);

    EXPECT_EQ(window.View(desk::Aux).Controls().knob->inactiveGlyph(), 15);
    EXPECT_EQ(WritesTo(reg::Aux).size(), 2u);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Aux)).left, 20);
    EXPECT_EQ(VolumeLevels(card.reg(reg::Aux)).right, 20);
}

} // namespace

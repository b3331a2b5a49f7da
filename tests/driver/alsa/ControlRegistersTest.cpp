#include "driver/alsa/ControlRegisters.h"

#include "MemoryControls.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using driver::ControlRegisters;
using driver::ControlValues;
using Kind = driver::ControlInfo::Kind;

// One register write on a card whose controls `prepare` may change first: the controls it must leave
// behind, and the register as it then reads back.
struct WriteCase {
    const char* name;
    std::function<void(MemoryControls&)> prepare;
    std::uint8_t reg;
    std::uint16_t written;
    std::vector<std::pair<const char*, ControlValues>> controls;
    std::uint16_t readBack;
};

void NoChange(MemoryControls&) {}

// clang-format off
const WriteCase kWriteCases[] = {
    {"playback volumes and switches are inverted", NoChange, 0x10, 0x8A05,
     {{"Line Playback Switch", {0, 0}}, {"Line Playback Volume", {21, 26}}}, 0x8A05},
    {"unmuted at full level", NoChange, 0x12, 0x0000,
     {{"CD Playback Switch", {1, 0}}, {"CD Playback Volume", {31, 31}}}, 0x0000},
    {"a 6-bit volume takes the attenuation at the same dB",
     [](MemoryControls& c) { c.Add("Master Playback Volume", Kind::Integer, 2, 0, 63, {0, 0}); }, 0x02, 0x0105,
     {{"Master Playback Volume", {62, 58}}}, 0x0105},
    {"a written bit 13 is the quietest attenuation, as on a 5-bit codec", NoChange, 0x02, 0x2000,
     {{"Master Playback Volume", {0, 31}}}, 0x1F00},
    {"a narrower volume is clamped, never masked",
     [](MemoryControls& c) { c.Add("Video Playback Volume", Kind::Integer, 2, 0, 15, {0, 0}); }, 0x14, 0x1F02,
     {{"Video Playback Volume", {0, 13}}}, 0x0F02},
    {"a missing volume leaves the fields to the shadow",
     [](MemoryControls& c) { c.Remove("Video Playback Volume"); }, 0x14, 0x8404,
     {{"Video Playback Switch", {0, 0}}}, 0x8404},
    {"mono mic: level, boost and mute; the left field is shadow", NoChange, 0x0E, 0x1F45,
     {{"Mic Playback Switch", {1, 0}}, {"Mic Playback Volume", {26, 0}}, {"Mic Boost (+20dB)", {1, 0}}},
     0x1F45},
    {"capture volume is not inverted", NoChange, 0x1C, 0x8F03,
     {{"Capture Switch", {0, 0}}, {"Capture Volume", {15, 3}}}, 0x8F03},
    {"capture source items are the record-select codes", NoChange, 0x1A, 0x0505,
     {{"Capture Source", {5, 5}}}, 0x0505},
    {"general purpose bits without a loopback control", NoChange, 0x20, 0x2180,
     {{"3D Control - Switch", {1, 0}}, {"Mic Select", {1, 0}}}, 0x2180},
    {"the loopback where the kernel made it",
     [](MemoryControls& c) { c.Add("ADC/DAC Loopback", Kind::Boolean, 1, 0, 1, {0, 0}); }, 0x20, 0x0080,
     {{"ADC/DAC Loopback", {1, 0}}, {"3D Control - Switch", {0, 0}}, {"Mic Select", {0, 0}}}, 0x0080},
    {"Sigmatel depth holds bits 3..2; the rest is shadow", NoChange, 0x22, 0xFFFC,
     {{"3D Control Sigmatel - Depth", {3, 0}}}, 0xFFFC},
    {"the generic depth holds bits 3..0",
     [](MemoryControls& c) {
         c.Remove("3D Control Sigmatel - Depth");
         c.Add("3D Control - Depth", Kind::Integer, 1, 0, 15, {0, 0});
     },
     0x22, 0x0008, {{"3D Control - Depth", {8, 0}}}, 0x0008},
    {"a stereo mute switch gets both sides",
     [](MemoryControls& c) { c.Add("Aux Playback Switch", Kind::Boolean, 2, 0, 1, {1, 1}); }, 0x16, 0x8000,
     {{"Aux Playback Switch", {0, 0}}}, 0x8000},
    {"a register no control holds is kept as written", NoChange, 0x04, 0x1234, {}, 0x1234},
    {"a level below the field's range stays under the field's quietest; one above it goes down to it",
     [](MemoryControls& c) { c.Add("Master Playback Volume", Kind::Integer, 2, 0, 63, {19, 50}); }, 0x02, 0x9F1F,
     {{"Master Playback Switch", {0, 0}}, {"Master Playback Volume", {19, 32}}}, 0x9F1F},
    {"a level the field can hold is written over one below its range",
     [](MemoryControls& c) { c.Add("Master Playback Volume", Kind::Integer, 2, 0, 63, {19, 19}); }, 0x02, 0x0A1E,
     {{"Master Playback Volume", {53, 33}}}, 0x0A1E},
};
// clang-format on

TEST(ControlRegisters, writesMapEachFieldToItsControlAndReadBack) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        MemoryControls controls;
        c.prepare(controls);
        ControlRegisters registers(controls);
        ASSERT_TRUE(registers.WriteRegister(c.reg, c.written));
        for (const auto& [name, values] : c.controls) {
            const auto& control = controls.controls.at(name);
            EXPECT_EQ(control.values[0], values[0]) << name;
            if (control.info.count > 1) {
                EXPECT_EQ(control.values[1], values[1]) << name;
            }
        }
        EXPECT_EQ(registers.ReadRegister(c.reg), c.readBack);
    }
}

TEST(ControlRegisters, readsComposeTheCardsCurrentValues) {
    MemoryControls controls;
    controls.Add("Master Playback Volume", Kind::Integer, 2, 0, 63, {0, 40});
    ControlRegisters registers(controls);
    // An attenuation beyond the 5-bit range reads as the quietest the codec layer knows.
    controls.Values("Master Playback Switch") = {1, 0};
    EXPECT_EQ(registers.ReadRegister(0x02), 0x1F17);
    controls.Values("Line Playback Switch") = {0, 0};
    controls.Values("Line Playback Volume") = {31, 0};
    EXPECT_EQ(registers.ReadRegister(0x10), 0x801F);
    // Set by another program after the desk's own write.
    ASSERT_TRUE(registers.WriteRegister(0x0E, 0x1F45));
    controls.Values("Mic Playback Volume") = {0, 0};
    EXPECT_EQ(registers.ReadRegister(0x0E), 0x1F5F);
    controls.Values("Capture Source") = {2, 4};
    EXPECT_EQ(registers.ReadRegister(0x1A), 0x0204);
}

TEST(ControlRegisters, theCardsOwnAttenuationReachesBelowTheFields) {
    MemoryControls controls;
    controls.Add("Master Playback Volume", Kind::Integer, 2, 0, 63, {19, 63});
    ControlRegisters registers(controls);
    EXPECT_EQ(registers.Attenuation(0x02), (std::array<int, 2>{44, 0}));
    controls.Values("Mic Playback Volume") = {5, 0};
    EXPECT_EQ(registers.Attenuation(0x0E), (std::array<int, 2>{26, 26})) << "a mono control gives both sides";
    EXPECT_EQ(registers.Attenuation(0x1A), std::nullopt) << "no volume";
    controls.Remove("Video Playback Volume");
    EXPECT_EQ(ControlRegisters(controls).Attenuation(0x14), std::nullopt) << "a volume the card lacks";

    ASSERT_TRUE(registers.SetAttenuation(0x02, {44, 70}));
    EXPECT_EQ(controls.Values("Master Playback Volume"), (ControlValues{19, 0})) << "clamped to the range";
    EXPECT_FALSE(registers.SetAttenuation(0x1A, {0, 0}));
    controls.failing = true;
    EXPECT_EQ(registers.Attenuation(0x02), std::nullopt);
    EXPECT_FALSE(registers.SetAttenuation(0x02, {1, 1}));
}

TEST(ControlRegisters, aWriteChangesOnlyTheControlsWhoseValueChanges) {
    MemoryControls controls;
    ControlRegisters registers(controls);
    ASSERT_TRUE(registers.WriteRegister(0x10, 0x0000));
    EXPECT_EQ(controls.writes, 2);
    ASSERT_TRUE(registers.WriteRegister(0x10, 0x0000));
    EXPECT_EQ(controls.writes, 2) << "nothing changed";
    ASSERT_TRUE(registers.WriteRegister(0x10, 0x0500));
    EXPECT_EQ(controls.writes, 3) << "the volume alone";
}

TEST(ControlRegisters, theResetWriteLeavesASharedCardAlone) {
    MemoryControls controls;
    controls.Values("Line Playback Volume") = {7, 9};
    ControlRegisters registers(controls);
    EXPECT_TRUE(registers.WriteRegister(0x00, 0x0000));
    EXPECT_EQ(controls.writes, 0);
    EXPECT_EQ(controls.Values("Line Playback Volume"), (ControlValues{7, 9}));
}

TEST(ControlRegisters, captureSourceItemsTheCardOrTheFieldCannotHoldFailTheRequest) {
    MemoryControls controls;
    controls.Add("Capture Source", Kind::Enumerated, 2, 0, 6, {1, 1}, 7);
    ControlRegisters registers(controls);
    EXPECT_FALSE(registers.WriteRegister(0x1A, 0x0707)) << "a seven-item source has no item 7";
    EXPECT_EQ(controls.writes, 0);
    EXPECT_EQ(registers.ReadRegister(0x1A), 0x0101) << "a refused write changes nothing";

    MemoryControls wide;
    wide.Add("Capture Source", Kind::Enumerated, 2, 0, 9, {9, 0}, 10);
    ControlRegisters wideRegisters(wide);
    EXPECT_EQ(wideRegisters.ReadRegister(0x1A), std::nullopt) << "item 9 does not fit the 3-bit field";
    EXPECT_TRUE(wideRegisters.WriteRegister(0x1A, 0x0303));
}

TEST(ControlRegisters, missingControlsLeaveTheirFieldsToTheShadowAndAreNamed) {
    MemoryControls controls;
    EXPECT_EQ(ControlRegisters(controls).Lacking(), std::vector<std::string>{"In-2-Out"});

    controls.Remove("Video Playback Switch");
    controls.Remove("3D Control - Switch");
    controls.Remove("3D Control Sigmatel - Depth");
    ControlRegisters registers(controls);
    EXPECT_EQ(registers.Lacking(), (std::vector<std::string>{"Video", "In-2-Out", "3D", "3D depth"}));
    EXPECT_EQ(registers.ReadRegister(0x14), 0x8000u | 0x1F1F) << "the power-on mute over the card's volume";
    ASSERT_TRUE(registers.WriteRegister(0x22, 0x0008));
    EXPECT_EQ(registers.ReadRegister(0x22), 0x0008);
}

TEST(ControlRegisters, aCardThatGoesAwayFailsEveryAccess) {
    MemoryControls controls;
    ControlRegisters registers(controls);
    EXPECT_TRUE(registers.Answers());
    EXPECT_TRUE(registers.CodecReady());
    controls.failing = true;
    EXPECT_EQ(registers.ReadRegister(0x10), std::nullopt);
    EXPECT_FALSE(registers.WriteRegister(0x10, 0x0000));
    controls.present = false;
    EXPECT_FALSE(registers.Answers());
}

} // namespace

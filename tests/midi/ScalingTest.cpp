#include "midi/Scaling.h"

#include <gtest/gtest.h>

namespace {

using midi::ControlInfo;
using midi::ControlKind;

constexpr ControlInfo Fader{ControlKind::Level, 31};
constexpr ControlInfo EmuIn{ControlKind::Level, 15};
constexpr ControlInfo Knob{ControlKind::Pan, 30};
constexpr ControlInfo Switch{ControlKind::Switch, 1};
constexpr ControlInfo ThreeD{ControlKind::Steps, 3};

TEST(Scaling, surfaceValuesTakeTheControlsRange) {
    struct Case {
        ControlInfo control;
        int surface;
        int desk;
    };
    const Case cases[] = {
        {Fader, 0, 0},    {Fader, 127, 31}, {Fader, 64, 16},  {Fader, 2, 0},   {Fader, 3, 1},
        {EmuIn, 127, 15}, {EmuIn, 64, 8},   {EmuIn, 4, 0},    {EmuIn, 5, 1},   {Knob, 0, 0},
        {Knob, 64, 15},   {Knob, 127, 30},  {Knob, 63, 15},   {Knob, 65, 15},  {Knob, 32, 8},
        {Switch, 63, 0},  {Switch, 64, 1},  {ThreeD, 0, 0},   {ThreeD, 31, 0}, {ThreeD, 32, 1},
        {ThreeD, 95, 2},  {ThreeD, 96, 3},  {ThreeD, 127, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(midi::ToDesk(c.control, c.surface), c.desk)
            << "kind " << static_cast<int>(c.control.kind) << " value " << c.surface;
    }
}

TEST(Scaling, everyDeskValueSentBackReadsAsItself) {
    for (const ControlInfo control : {Fader, EmuIn, Knob, Switch, ThreeD}) {
        EXPECT_EQ(midi::ToSurface(control, 0), 0);
        EXPECT_EQ(midi::ToSurface(control, control.top), 127);
        for (int value = 0; value <= control.top; ++value) {
            EXPECT_EQ(midi::ToDesk(control, midi::ToSurface(control, value)), value)
                << "kind " << static_cast<int>(control.kind) << " value " << value;
        }
    }
    EXPECT_EQ(midi::ToSurface(Knob, 15), 64);
}

} // namespace

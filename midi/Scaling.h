#pragma once

#include "midi/Desk.h"

// Between a surface's 0..127 and a control's own range. A fader spreads over the whole range, a knob has
// 64 at its centre, a cycling button takes equal parts, a switch is on from 64 up. Each way rounds to the
// nearest, so a value sent back reads as the control's value again.
namespace midi {

int ToDesk(const ControlInfo& control, int value);
int ToSurface(const ControlInfo& control, int value);

} // namespace midi

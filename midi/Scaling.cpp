#include "midi/Scaling.h"

#include "midi/Message.h"

#include <algorithm>

namespace midi {

namespace {

constexpr int Centre = 64; // where a surface's knob stands at the middle

// a * b / c to the nearest whole number, halves up; all arguments small and non-negative.
int Scale(int a, int b, int c) {
    return (2 * a * b + c) / (2 * c);
}

// A knob needs a centre between its ends; every other control at least two values.
int MinimumTop(ControlKind kind) {
    return kind == ControlKind::Pan ? 2 : 1;
}

} // namespace

int ToDesk(const ControlInfo& control, int value) {
    value = std::clamp(value, 0, DataTop);
    const int top = std::max(control.top, MinimumTop(control.kind));
    switch (control.kind) {
    case ControlKind::Level:
        return Scale(value, top, DataTop);
    case ControlKind::Pan: {
        const int centre = top / 2;
        return value <= Centre ? Scale(value, centre, Centre)
                               : centre + Scale(value - Centre, top - centre, DataTop - Centre);
    }
    case ControlKind::Switch:
        return value >= SwitchThreshold ? 1 : 0;
    case ControlKind::Steps:
        return value * (top + 1) / (DataTop + 1);
    }
    return 0;
}

int ToSurface(const ControlInfo& control, int value) {
    const int top = std::max(control.top, MinimumTop(control.kind));
    value = std::clamp(value, 0, top);
    switch (control.kind) {
    case ControlKind::Level:
    case ControlKind::Steps:
        return Scale(value, DataTop, top);
    case ControlKind::Pan: {
        const int centre = top / 2;
        return value <= centre ? Scale(value, Centre, centre)
                               : Centre + Scale(value - centre, DataTop - Centre, top - centre);
    }
    case ControlKind::Switch:
        return value != 0 ? DataTop : 0;
    }
    return 0;
}

} // namespace midi

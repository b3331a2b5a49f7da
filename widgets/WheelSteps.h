#pragma once

class QWheelEvent;

namespace widgets {

// Turns wheel events into whole notches of 120 units, up positive. High-resolution wheels and touchpads
// send fractions of a notch; they add up until a notch is complete, and a turn the other way drops what
// was left over from the old direction.
class WheelSteps {
public:
    static constexpr int UnitsPerNotch = 120;

    int take(const QWheelEvent* event);

private:
    int pending_ = 0;
};

} // namespace widgets

#include "widgets/WheelSteps.h"

#include <QWheelEvent>

namespace widgets {

int WheelSteps::take(const QWheelEvent* event) {
    int delta = event->angleDelta().y();
    // With "natural" scrolling the system reports the finger's direction inverted; a control follows
    // the finger, as Qt's own sliders do.
    if (event->inverted()) {
        delta = -delta;
    }
    if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0)) {
        pending_ = 0;
    }
    pending_ += delta;
    const int notches = pending_ / UnitsPerNotch;
    pending_ -= notches * UnitsPerNotch;
    return notches;
}

} // namespace widgets

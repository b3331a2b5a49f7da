#include "console/Helper.h"

#include "platform/gui/Pointer.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

#include <algorithm>

namespace Helper {

void BeginKnobDrag(KnobDrag& drag, widgets::Knob* knob, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    // A press while a drag is still open (a release lost to another window) must not hide twice: the
    // pointer's hide count would never come back to zero.
    if (!drag.knobDragging) {
        pointer.Hide();
    }
    drag.knobStartPoint = pointer.Position();
    drag.knobStartFrame = knob->inactiveGlyph();
    drag.knobDelta = 0;
    drag.knobDragging = true;
}

bool TrackKnobDrag(KnobDrag& drag, widgets::Knob* knob, platform::Pointer& pointer) {
    if (!drag.knobDragging) {
        return false;
    }
    const QPoint position = pointer.Position();
    int delta = drag.knobStartPoint.y() - position.y();
    // Movement pushing against an end frame is not counted, so turning back starts at once.
    const int frame = knob->inactiveGlyph();
    if (frame == 0 && delta < 0) {
        delta = 0;
    }
    if (frame == knob->numGlyphs() - 1 && delta > 0) {
        delta = 0;
    }
    drag.knobDelta += delta;
    if (pointer.CanMove()) {
        pointer.MoveTo(drag.knobStartPoint);
    } else {
        // The pointer cannot be pinned (Wayland): measure the next movement from where it is now.
        drag.knobStartPoint = position;
    }
    // C++ division truncates toward zero, as the frame arithmetic requires (-9 / 10 == 0).
    const int wanted =
        std::clamp(drag.knobStartFrame + drag.knobDelta / PixelsPerFrame, 0, knob->numGlyphs() - 1);
    knob->setInactiveGlyph(wanted); // the knob repaints itself when its frame changes
    return true;
}

void EndKnobDrag(KnobDrag& drag, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (drag.knobDragging) {
        pointer.Show();
    }
    drag.knobDragging = false;
}

void BeginSliderDrag(SliderDrag& drag, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (!drag.sliderDragging) {
        pointer.Hide();
    }
    drag.sliderDragging = true;
}

bool ConfineSliderDrag(const SliderDrag& drag, widgets::Fader* fader, platform::Pointer& pointer) {
    if (!drag.sliderDragging) {
        return false;
    }
    const QRect rect = fader->screenRect();
    // Edges as the desk measures them: right and bottom exclusive.
    const int left = rect.x();
    const int top = rect.y();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    QPoint position = pointer.Position();
    if (position.x() >= left && position.x() < right && position.y() >= top && position.y() < bottom) {
        return true;
    }
    if (position.y() < top) {
        position.setY(top + 1);
    }
    if (position.y() > bottom) {
        position.setY(bottom - 1);
    }
    position.setX(left + (right - left) / 2);
    pointer.MoveTo(position);
    return true;
}

void EndSliderDrag(SliderDrag& drag, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (drag.sliderDragging) {
        pointer.Show();
    }
    drag.sliderDragging = false;
}

} // namespace Helper

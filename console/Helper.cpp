#include "console/Helper.h"

#include "platform/gui/Pointer.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

#include <algorithm>

namespace Helper {

QPoint KnobStartPoint;
int KnobStartFrame = 0;
int KnobDelta = 0;
bool KnobDragging = false;
bool SliderDragging = false;

void BeginKnobDrag(widgets::Knob* knob, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    // A press while a drag is still open (a release lost to another window) must not hide twice: the
    // pointer's hide count would never come back to zero.
    if (!KnobDragging) {
        pointer.Hide();
    }
    KnobStartPoint = pointer.Position();
    KnobStartFrame = knob->inactiveGlyph();
    KnobDelta = 0;
    KnobDragging = true;
}

bool TrackKnobDrag(widgets::Knob* knob, platform::Pointer& pointer) {
    if (!KnobDragging) {
        return false;
    }
    const QPoint position = pointer.Position();
    int delta = KnobStartPoint.y() - position.y();
    // Movement pushing against an end frame is not counted, so turning back starts at once.
    const int frame = knob->inactiveGlyph();
    if (frame == 0 && delta < 0) {
        delta = 0;
    }
    if (frame == knob->numGlyphs() - 1 && delta > 0) {
        delta = 0;
    }
    KnobDelta += delta;
    if (pointer.CanMove()) {
        pointer.MoveTo(KnobStartPoint);
    } else {
        // The pointer cannot be pinned (Wayland): measure the next movement from where it is now.
        KnobStartPoint = position;
    }
    // C++ division truncates toward zero, as the frame arithmetic requires (-9 / 10 == 0).
    const int wanted = std::clamp(KnobStartFrame + KnobDelta / PixelsPerFrame, 0, knob->numGlyphs() - 1);
    knob->setInactiveGlyph(wanted); // the knob repaints itself when its frame changes
    return true;
}

void EndKnobDrag(Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (KnobDragging) {
        pointer.Show();
    }
    KnobDragging = false;
}

void BeginSliderDrag(widgets::Fader*, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (!SliderDragging) {
        pointer.Hide();
    }
    SliderDragging = true;
}

bool ConfineSliderDrag(widgets::Fader* fader, platform::Pointer& pointer) {
    if (!SliderDragging) {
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

void EndSliderDrag(widgets::Fader*, Qt::MouseButton button, platform::Pointer& pointer) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (SliderDragging) {
        pointer.Show();
    }
    SliderDragging = false;
}

} // namespace Helper

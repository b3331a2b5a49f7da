#pragma once

#include <QPoint>
#include <Qt>

namespace platform {
class Pointer;
}
namespace widgets {
class Fader;
class Knob;
} // namespace widgets

// Mouse behaviour shared by every knob and fader of the desk. A knob turns by vertical pointer movement
// while the pointer stays hidden and pinned where the press was; a fader drag hides the pointer and brings
// it back onto the fader whenever it wanders off. Each control has a drag state of its own: the pressed
// control grabs the mouse, so the moves and the release of a drag reach the control it began on.
namespace Helper {

inline constexpr int PixelsPerFrame = 10;

struct KnobDrag {
    QPoint knobStartPoint;  // screen position the knob drag measures from
    int knobStartFrame = 0; // the knob's frame when the drag began
    int knobDelta = 0;      // upward movement since the drag began, less what the end frames blocked
    bool knobDragging = false;
};

struct SliderDrag {
    bool sliderDragging = false;
};

void BeginKnobDrag(KnobDrag& drag, widgets::Knob* knob, Qt::MouseButton button, platform::Pointer& pointer);
// Turns the knob by the movement since the last report. False when no knob drag is under way.
bool TrackKnobDrag(KnobDrag& drag, widgets::Knob* knob, platform::Pointer& pointer);
void EndKnobDrag(KnobDrag& drag, Qt::MouseButton button, platform::Pointer& pointer);

void BeginSliderDrag(SliderDrag& drag, Qt::MouseButton button, platform::Pointer& pointer);
// Puts a pointer that has left the fader back onto it. False when no fader drag is under way.
bool ConfineSliderDrag(const SliderDrag& drag, widgets::Fader* fader, platform::Pointer& pointer);
void EndSliderDrag(SliderDrag& drag, Qt::MouseButton button, platform::Pointer& pointer);

} // namespace Helper

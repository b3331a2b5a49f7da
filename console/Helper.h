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
// it back onto the fader whenever it wanders off. One set of drag state serves all controls: the pressed
// control grabs the mouse, so only one drag can be under way at a time.
namespace Helper {

inline constexpr int PixelsPerFrame = 10;

extern QPoint KnobStartPoint; // screen position the knob drag measures from
extern int KnobStartFrame;    // the knob's frame when the drag began
extern int KnobDelta;         // upward movement since the drag began, less what the end frames blocked
extern bool KnobDragging;
extern bool SliderDragging;

void BeginKnobDrag(widgets::Knob* knob, Qt::MouseButton button, platform::Pointer& pointer);
// Turns the knob by the movement since the last report. False when no knob drag is under way.
bool TrackKnobDrag(widgets::Knob* knob, platform::Pointer& pointer);
void EndKnobDrag(Qt::MouseButton button, platform::Pointer& pointer);

void BeginSliderDrag(widgets::Fader* fader, Qt::MouseButton button, platform::Pointer& pointer);
// Puts a pointer that has left the fader back onto it. False when no fader drag is under way.
bool ConfineSliderDrag(widgets::Fader* fader, platform::Pointer& pointer);
void EndSliderDrag(widgets::Fader* fader, Qt::MouseButton button, platform::Pointer& pointer);

} // namespace Helper

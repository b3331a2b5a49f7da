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
// it back onto the fader whenever it wanders off. One set of drag state serves all controls of a window: the
// pressed control grabs the mouse, so only one drag can be under way at a time.
namespace Helper {

inline constexpr int PixelsPerFrame = 10;

struct DragState {
    QPoint knobStartPoint;  // screen position the knob drag measures from
    int knobStartFrame = 0; // the knob's frame when the drag began
    int knobDelta = 0;      // upward movement since the drag began, less what the end frames blocked
    bool knobDragging = false;
    bool sliderDragging = false;
};

void BeginKnobDrag(DragState& drag, widgets::Knob* knob, Qt::MouseButton button, platform::Pointer& pointer);
// Turns the knob by the movement since the last report. False when no knob drag is under way.
bool TrackKnobDrag(DragState& drag, widgets::Knob* knob, platform::Pointer& pointer);
void EndKnobDrag(DragState& drag, Qt::MouseButton button, platform::Pointer& pointer);

void BeginSliderDrag(DragState& drag, Qt::MouseButton button, platform::Pointer& pointer);
// Puts a pointer that has left the fader back onto it. False when no fader drag is under way.
bool ConfineSliderDrag(const DragState& drag, widgets::Fader* fader, platform::Pointer& pointer);
void EndSliderDrag(DragState& drag, Qt::MouseButton button, platform::Pointer& pointer);

} // namespace Helper

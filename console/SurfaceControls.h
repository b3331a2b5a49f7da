#pragma once

#include "desk/Controls.h"
#include "midi/Desk.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// The desk's control table as a control surface sees it: each control with the kind and range the surface
// scales to (a knob by its frames), the widget a right-click on the desk learns, and how the surface reads
// and sets it. Setting is a hand on the desk, through the session, with the question the desk asks first.
namespace console {

class DeskSession;
class StripView;

struct SurfaceControl {
    std::string key;
    midi::ControlInfo info;
    QWidget* widget; // null where the view shows none: such a control is driven but not learned by a click
    std::function<int()> value;
    std::function<void(int)> set;
};

std::vector<SurfaceControl> SurfaceControls(DeskSession& session,
                                            const std::function<QWidget*(const desk::Control&)>& widgetOf);

// The widget of a strip's view that shows the control.
QWidget* ControlWidget(const StripView& view, const desk::Control& control);

} // namespace console

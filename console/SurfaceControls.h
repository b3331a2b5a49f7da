#pragma once

#include "midi/Desk.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TfrmMain;

// The desk's controls as a control surface names them ("Volume.Line", "Pan.Cd", "Mute.Master", "3D",
// ...): each with its kind and range, the widget a right-click on the desk learns, and how the surface
// reads and sets it. Setting goes through the desk's own operations, so a surface has exactly the effect
// of the same change made by hand.
namespace console {

struct SurfaceControl {
    std::string key;
    midi::ControlInfo info;
    QWidget* widget;
    std::function<int()> value;
    std::function<void(int)> set;
};

std::vector<SurfaceControl> SurfaceControls(TfrmMain& w);

} // namespace console

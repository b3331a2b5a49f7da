#pragma once

#include <string>
#include <vector>

// What a control surface sees of the desk: its controls by their map names ("Volume.Line", "Pan.Cd",
// "Mute.Master", "3D", ...), each with a kind and a range, a value to read and a value to set. The desk
// reports its changes to the surface (ControlSurface::DeskChanged) whatever caused them.
namespace midi {

enum class ControlKind {
    Level,  // a fader: 0..top
    Pan,    // a knob: frames 0..top, centre top / 2
    Switch, // 0 off, 1 on
    Steps,  // a button that cycles through 0..top (the 3D modes)
};

struct ControlInfo {
    ControlKind kind;
    int top;
};

struct DeskControl {
    std::string key;
    ControlInfo info;
};

class Desk {
public:
    virtual ~Desk() = default;
    // Every control a surface can drive; the list does not change while the desk runs.
    virtual std::vector<DeskControl> Controls() const = 0;
    virtual int Value(const std::string& key) const = 0;
    // The desk may keep its value: a record source is left by selecting another, not by switching it off.
    virtual void Set(const std::string& key, int value) = 0;
};

} // namespace midi

#pragma once

#include "midi/Desk.h"
#include "midi/Message.h"
#include "midi/MidiMap.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The rules between a control surface and the desk. Messages from the surface are collected as they
// arrive and applied together (Apply), each control taking only its latest value, so a flood of a swept
// fader costs one change per control and turn of the event loop. Every change of a mapped control on the
// desk goes back to the surface, except the one the surface itself just made.
namespace midi {

// Where messages to the surface go.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void Send(const Message& message) = 0;
};

class ControlSurface {
public:
    ControlSurface(Desk& desk, Sink& sink);

    void SetMap(MidiMap map);
    const MidiMap& Map() const { return map_; }
    const std::vector<DeskControl>& Controls() const { return controls_; }
    // With pick-up a fader or knob takes over only once the surface's value reaches or crosses the desk's.
    void SetPickup(bool on) { pickup_ = on; }

    void Receive(const Message& message);
    void Apply();

    // The desk's report of a changed control.
    void DeskChanged(const std::string& key);
    // A surface has just connected: it gets every mapped control once.
    void SendDesk();

    // The next control change or note press is bound to the control instead of driving the desk.
    void Learn(const std::string& key);
    void CancelLearn() { learning_.reset(); }
    const std::optional<std::string>& Learning() const { return learning_; }
    // A program change from the surface, after every value that arrived before it has been applied. Never
    // learned, never bound to a control.
    std::function<void(int program)> onProgramChange;
    // After a learn: the control, its new binding and the controls the binding was taken from.
    std::function<void(const std::string& key, const Binding& binding, const std::vector<std::string>& taken)>
        onLearned;

private:
    const ControlInfo* InfoOf(const std::string& key) const;
    std::optional<int> Target(const std::string& key, const ControlInfo& control, const Binding& binding,
                              const Message& message, int current);
    int Current(const std::string& key) const;
    void SendValue(const std::string& key, const Binding& binding, int surfaceValue);

    Desk& desk_;
    Sink& sink_;
    std::vector<DeskControl> controls_;
    MidiMap map_;
    bool pickup_ = true;
    std::optional<std::string> learning_;
    // The values waiting for the next Apply, in the order their controls first arrived.
    std::vector<std::pair<std::string, int>> pending_;
    // The control the surface is setting right now: its change is not sent back.
    const std::string* applying_ = nullptr;
    // Per control: where the surface's fader or knob was last seen, in the control's own units; unknown
    // after the desk moved on its own.
    std::map<std::string, int> seen_;
    // Per control: the value last sent or received, as the surface counts it.
    std::map<std::string, int> surfaceHolds_;
    // Per CC of a toggling switch: its last value, to find the next press.
    std::map<std::string, int> lastLevel_;
};

} // namespace midi

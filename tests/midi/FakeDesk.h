#pragma once

#include "midi/ControlSurface.h"
#include "midi/Desk.h"
#include "midi/Messages.h"

#include <map>
#include <string>
#include <vector>

// A desk of a few controls of each kind that reports its changes to the surface as the real one does, and
// a sink that keeps what the surface sends.
namespace miditest {

class FakeDesk : public midi::Desk {
public:
    FakeDesk() {
        Add("Volume.Line", {midi::ControlKind::Level, 31}, 31);
        Add("Volume.Input", {midi::ControlKind::Level, 15}, 15);
        Add("Pan.Line", {midi::ControlKind::Pan, 30}, 15);
        Add("Mute.Line", {midi::ControlKind::Switch, 1}, 0);
        Add("Mute.Cd", {midi::ControlKind::Switch, 1}, 0);
        Add("3D", {midi::ControlKind::Steps, 3}, 0);
    }

    std::vector<midi::DeskControl> Controls() const override { return controls_; }
    int Value(const std::string& key) const override { return values_.at(key); }
    void Set(const std::string& key, int value) override {
        ++sets;
        Change(key, value);
    }

    // A change from anywhere but the surface: the mouse, a snapshot, the card.
    void Change(const std::string& key, int value) {
        if (values_.at(key) == value) {
            return;
        }
        values_[key] = value;
        if (surface != nullptr) {
            surface->DeskChanged(key);
        }
    }

    midi::ControlSurface* surface = nullptr;
    int sets = 0;

private:
    void Add(const std::string& key, midi::ControlInfo info, int value) {
        controls_.push_back({key, info});
        values_[key] = value;
    }

    std::vector<midi::DeskControl> controls_;
    std::map<std::string, int> values_;
};

class FakeSink : public midi::Sink {
public:
    void Send(const midi::Message& message) override { sent.push_back(message); }
    std::vector<midi::Message> sent;
};

} // namespace miditest

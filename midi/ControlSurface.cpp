#include "midi/ControlSurface.h"

#include "midi/Scaling.h"

#include <algorithm>

namespace midi {

namespace {

// An endless encoder turns by 1..63 steps to the right (values 1..63) or to the left (127..65).
constexpr int EncoderRange = 128;

std::optional<int> EncoderSteps(int value) {
    if (value == 0 || value == SwitchThreshold) {
        return std::nullopt;
    }
    return value < SwitchThreshold ? value : value - EncoderRange;
}

bool Between(int value, int from, int to) {
    return std::min(from, to) <= value && value <= std::max(from, to);
}

} // namespace

ControlSurface::ControlSurface(Desk& desk, Sink& sink)
    : desk_(desk), sink_(sink), controls_(desk.Controls()) {}

void ControlSurface::SetMap(MidiMap map) {
    map_ = std::move(map);
    pending_.clear();
    seen_.clear();
    surfaceHolds_.clear();
    lastLevel_.clear();
}

const ControlInfo* ControlSurface::InfoOf(const std::string& key) const {
    const auto control =
        std::find_if(controls_.begin(), controls_.end(), [&](const DeskControl& c) { return c.key == key; });
    return control == controls_.end() ? nullptr : &control->info;
}

int ControlSurface::Current(const std::string& key) const {
    const auto waiting =
        std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == key; });
    return waiting != pending_.end() ? waiting->second : desk_.Value(key);
}

void ControlSurface::Receive(const Message& message) {
    if (message.kind == MessageKind::Program) {
        // A program picks a whole desk: what the surface moved before it comes first, what follows it after.
        if (onProgramChange) {
            Apply();
            onProgramChange(message.number);
        }
        return;
    }
    // A note's release is never a choice for learning, nor does it drive anything.
    if (message.kind == MessageKind::Note && message.value == 0) {
        return;
    }
    if (learning_) {
        const std::string key = std::move(*learning_);
        learning_.reset();
        const Binding binding{message.kind, message.channel, message.number, BindingMode::Absolute};
        std::vector<std::string> taken = map_.Assign(key, binding);
        taken.push_back(key);
        for (const std::string& changed : taken) {
            seen_.erase(changed);
            surfaceHolds_.erase(changed);
            lastLevel_.erase(changed);
        }
        taken.pop_back();
        if (onLearned) {
            onLearned(key, binding, taken);
        }
        return;
    }
    for (const MapEntry& entry : map_.Entries()) {
        const ControlInfo* control = entry.binding.Matches(message) ? InfoOf(entry.key) : nullptr;
        if (control == nullptr) {
            continue;
        }
        const int current = Current(entry.key);
        const std::optional<int> target = Target(entry.key, *control, entry.binding, message, current);
        if (!target || *target == current) {
            continue;
        }
        const auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                          [&](const auto& p) { return p.first == entry.key; });
        if (waiting != pending_.end()) {
            waiting->second = *target;
        } else {
            pending_.emplace_back(entry.key, *target);
        }
    }
}

std::optional<int> ControlSurface::Target(const std::string& key, const ControlInfo& control,
                                          const Binding& binding, const Message& message, int current) {
    const int value = message.value;
    switch (control.kind) {
    case ControlKind::Switch: {
        if (binding.mode == BindingMode::Latch) {
            return value >= SwitchThreshold ? 1 : 0;
        }
        if (message.kind == MessageKind::Cc) {
            // A button sends its press as a high value and its release as a low one: only the rise toggles.
            const auto last = lastLevel_.find(key);
            const bool rise =
                value >= SwitchThreshold && (last == lastLevel_.end() || last->second < SwitchThreshold);
            lastLevel_[key] = value;
            if (!rise) {
                return std::nullopt;
            }
        }
        return current != 0 ? 0 : 1;
    }
    case ControlKind::Steps:
        if (message.kind == MessageKind::Note) {
            return (current + 1) % (control.top + 1);
        }
        return ToDesk(control, value);
    case ControlKind::Pan:
        if (binding.mode == BindingMode::Relative) {
            const std::optional<int> steps = EncoderSteps(value);
            if (!steps) {
                return std::nullopt;
            }
            return std::clamp(current + *steps, 0, control.top);
        }
        break;
    case ControlKind::Level:
        break;
    }
    const int target = ToDesk(control, value);
    if (!pickup_) {
        return target;
    }
    // Until the surface's control meets the desk's value, moving it changes nothing; from then on the desk
    // follows it, so every later value meets the desk at the one before.
    const auto seen = seen_.find(key);
    const bool meets = target == current || (seen != seen_.end() && Between(current, seen->second, target));
    seen_[key] = target;
    return meets ? std::optional<int>(target) : std::nullopt;
}

void ControlSurface::Apply() {
    const std::vector<std::pair<std::string, int>> values = std::move(pending_);
    pending_.clear();
    for (const auto& [key, value] : values) {
        applying_ = &key;
        desk_.Set(key, value);
        applying_ = nullptr;
    }
}

void ControlSurface::DeskChanged(const std::string& key) {
    const Binding* binding = map_.Find(key);
    const ControlInfo* control = InfoOf(key);
    if (control == nullptr) {
        return;
    }
    const int surfaceValue = ToSurface(*control, desk_.Value(key));
    if (applying_ != nullptr && *applying_ == key) {
        surfaceHolds_[key] = surfaceValue;
        return;
    }
    // The desk moved away from where the surface left it: a fader without feedback must find it again.
    seen_.erase(key);
    if (binding == nullptr) {
        return;
    }
    const auto holds = surfaceHolds_.find(key);
    if (holds != surfaceHolds_.end() && holds->second == surfaceValue) {
        return;
    }
    SendValue(key, *binding, surfaceValue);
}

void ControlSurface::SendDesk() {
    for (const MapEntry& entry : map_.Entries()) {
        if (const ControlInfo* control = InfoOf(entry.key)) {
            SendValue(entry.key, entry.binding, ToSurface(*control, desk_.Value(entry.key)));
        }
    }
}

void ControlSurface::SendValue(const std::string& key, const Binding& binding, int surfaceValue) {
    surfaceHolds_[key] = surfaceValue;
    sink_.Send(
        Message{binding.kind, binding.channel, binding.number, static_cast<std::uint8_t>(surfaceValue)});
}

void ControlSurface::Learn(const std::string& key) {
    if (InfoOf(key) != nullptr) {
        learning_ = key;
    }
}

} // namespace midi

#include "midi/MidiMap.h"

#include "platform/Text.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace midi {

// Each entry is looked up by its folded name, and the controls already bound are remembered, so that a
// map reads in time in step with its number of entries, however many name no control.
MidiMap::MidiMap(const std::vector<std::pair<std::string, std::string>>& entries,
                 const std::vector<DeskControl>& desk) {
    std::unordered_map<std::string, const DeskControl*> controls;
    for (const DeskControl& control : desk) {
        controls.emplace(platform::FoldedName(control.key), &control);
    }
    std::unordered_set<const DeskControl*> bound;
    for (const auto& entry : entries) {
        const auto found = controls.find(platform::FoldedName(entry.first));
        if (found == controls.end() || bound.contains(found->second)) {
            continue;
        }
        const DeskControl& control = *found->second;
        const std::optional<Binding> binding = ParseBinding(entry.second);
        if (!binding || !Fits(*binding, control.info)) {
            continue;
        }
        bound.insert(&control);
        entries_.push_back({control.key, *binding});
    }
}

const Binding* MidiMap::Find(const std::string& key) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const MapEntry& e) { return e.key == key; });
    return entry == entries_.end() ? nullptr : &entry->binding;
}

std::vector<std::string> MidiMap::Assign(const std::string& key, const Binding& binding) {
    std::vector<std::string> taken;
    std::erase_if(entries_, [&](const MapEntry& e) {
        const bool same = e.binding.SameSource(binding);
        if (same && e.key != key) {
            taken.push_back(e.key);
        }
        return same || e.key == key;
    });
    entries_.push_back({key, binding});
    return taken;
}

void MidiMap::Remove(const std::string& key) {
    std::erase_if(entries_, [&](const MapEntry& e) { return e.key == key; });
}

bool MidiMap::Fits(const Binding& binding, const ControlInfo& control) {
    switch (binding.mode) {
    case BindingMode::Absolute:
        return true;
    case BindingMode::Relative:
        return control.kind == ControlKind::Pan;
    case BindingMode::Latch:
        return control.kind == ControlKind::Switch;
    }
    return false;
}

} // namespace midi

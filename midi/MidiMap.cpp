#include "midi/MidiMap.h"

#include <algorithm>

namespace midi {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

MidiMap::MidiMap(const std::vector<std::pair<std::string, std::string>>& entries,
                 const std::vector<DeskControl>& desk) {
    for (const auto& entry : entries) {
        const auto control = std::find_if(desk.begin(), desk.end(),
                                          [&](const DeskControl& c) { return SameName(c.key, entry.first); });
        const std::optional<Binding> binding = ParseBinding(entry.second);
        if (control == desk.end() || !binding || !Fits(*binding, control->info) || Find(control->key)) {
            continue;
        }
        entries_.push_back({control->key, *binding});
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

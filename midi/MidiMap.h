#pragma once

#include "midi/Binding.h"
#include "midi/Desk.h"

#include <string>
#include <utility>
#include <vector>

// Which surface control drives which desk control. Read from the map's entries as the settings file holds
// them: an entry whose key names no control of the desk, whose value does not parse, or whose mode does
// not fit the control (Relative on anything but a pan, Latch on anything but a switch) is left out, and
// stays in the file as it is, since the map only ever writes the keys it changes.
namespace midi {

struct MapEntry {
    std::string key; // the desk's own spelling of the control's name
    Binding binding;
};

class MidiMap {
public:
    MidiMap() = default;
    // Keys match the desk's names without regard to case; of two entries for one control the first counts.
    MidiMap(const std::vector<std::pair<std::string, std::string>>& entries,
            const std::vector<DeskControl>& desk);

    const std::vector<MapEntry>& Entries() const { return entries_; }
    const Binding* Find(const std::string& key) const;

    // Binds the control, taking the binding from every control that had it; gives the keys it was taken
    // from.
    std::vector<std::string> Assign(const std::string& key, const Binding& binding);
    void Remove(const std::string& key);

    static bool Fits(const Binding& binding, const ControlInfo& control);

private:
    std::vector<MapEntry> entries_;
};

} // namespace midi

// The map as a settings file may hold it, hand-written or damaged: every value reads without reading out of
// bounds, a value that parses is written back as one that parses to the same binding, and the map binds
// only the desk's own controls, each once, with a mode that fits it. Learning onto the map keeps each
// surface control on one desk control.
//
// Input: lines of "key=value", as the [MidiMap] section of the settings file gives them.

#include "midi/FakeDesk.h"
#include "midi/MidiMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "midi map fuzzer: %s\n", what);
    std::abort();
}

void CheckMap(const midi::MidiMap& map, const std::vector<midi::DeskControl>& controls) {
    std::set<std::string> keys;
    for (const midi::MapEntry& entry : map.Entries()) {
        const auto control = std::find_if(controls.begin(), controls.end(),
                                          [&](const midi::DeskControl& c) { return c.key == entry.key; });
        if (control == controls.end() || !midi::MidiMap::Fits(entry.binding, control->info)) {
            Fail("an entry the desk cannot take");
        }
        if (!keys.insert(entry.key).second) {
            Fail("a control bound twice");
        }
        if (midi::ParseBinding(midi::FormatBinding(entry.binding)) != entry.binding) {
            Fail("a binding does not read back as written");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            const std::string value(line.substr(equals + 1));
            entries.emplace_back(std::string(line.substr(0, equals)), value);
            if (const auto binding = midi::ParseBinding(value)) {
                if (midi::ParseBinding(midi::FormatBinding(*binding)) != binding) {
                    Fail("a parsed value does not read back as written");
                }
            }
        }
        start = end + 1;
    }
    const miditest::FakeDesk desk;
    const std::vector<midi::DeskControl> controls = desk.Controls();
    midi::MidiMap map(entries, controls);
    CheckMap(map, controls);

    // Every entry's binding learned onto the first control in turn: one control holds it at a time.
    for (const auto& entry : entries) {
        if (const auto binding = midi::ParseBinding(entry.second);
            binding && binding->mode == midi::BindingMode::Absolute) {
            map.Assign(controls.front().key, *binding);
            const auto holders =
                std::count_if(map.Entries().begin(), map.Entries().end(),
                              [&](const midi::MapEntry& e) { return e.binding.SameSource(*binding); });
            if (holders != 1) {
                Fail("a surface control bound to more than one control after learning");
            }
        }
    }
    CheckMap(map, controls);
    return 0;
}

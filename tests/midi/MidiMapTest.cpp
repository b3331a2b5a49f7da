#include "midi/MidiMap.h"

#include "FakeDesk.h"

#include <gtest/gtest.h>

namespace {

using midi::BindingMode;
using midi::MessageKind;

std::vector<std::string> Keys(const midi::MidiMap& map) {
    std::vector<std::string> keys;
    for (const midi::MapEntry& entry : map.Entries()) {
        keys.push_back(entry.key + "=" + midi::FormatBinding(entry.binding));
    }
    return keys;
}

TEST(MidiMap, onlyEntriesThatFitTheDeskAreRead) {
    const miditest::FakeDesk desk;
    const midi::MidiMap map(
        {
            {"volume.LINE", "CC 1 0"}, // the desk's spelling is kept
            {"Volume.Line", "CC 1 9"}, // a second entry for one control
            {"Volume.Mic", "CC 1 1"},  // no such control on this desk
            {"Volume", "CC 1 2"},      // no strip
            {"Pan.Line", "CC 1 16 Relative"},
            {"Mute.Line", "CC 1 48 Latch"},
            {"Mute.Cd", "CC 1 49 Relative"}, // Relative is for pans
            {"3D", "CC 1 50 Latch"},         // Latch is for switches
            {"Volume.Input", "CC 1 51 Relative"},
            {"Mute.Cd", "Note 1 36"},
        },
        desk.Controls());
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Volume.Line=CC 1 0", "Pan.Line=CC 1 16 Relative",
                                                   "Mute.Line=CC 1 48 Latch", "Mute.Cd=Note 1 36"}));
}

TEST(MidiMap, assigningTakesTheSurfaceControlFromOthers) {
    const miditest::FakeDesk desk;
    midi::MidiMap map({{"Volume.Line", "CC 1 0"}, {"Pan.Line", "CC 1 0 Relative"}, {"Mute.Line", "CC 1 48"}},
                      desk.Controls());
    const auto taken = map.Assign("Mute.Line", {MessageKind::Cc, 0, 0, BindingMode::Absolute});
    EXPECT_EQ(taken, (std::vector<std::string>{"Volume.Line", "Pan.Line"}));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Mute.Line=CC 1 0"}));
    map.Remove("Mute.Line");
    EXPECT_TRUE(map.Entries().empty());
}

} // namespace

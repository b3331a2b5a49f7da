#pragma once

#include <cstdint>

// One channel message from a control surface, or one that goes back to it: a control change or a note; or
// a program change from the surface, which picks a snapshot instead of moving a control.
namespace midi {

enum class MessageKind : std::uint8_t { Cc, Note, Program };

struct Message {
    MessageKind kind;
    std::uint8_t channel; // 0..15; people and the map count 1..16
    std::uint8_t number;  // controller, note or program, 0..127
    std::uint8_t value;   // controller value or velocity, 0..127; a note of velocity 0 is a release

    bool operator==(const Message&) const = default;
};

inline constexpr int ChannelCount = 16;
inline constexpr int DataTop = 127;        // the largest data byte
inline constexpr int SwitchThreshold = 64; // a CC value from here up is "on" or a press

} // namespace midi

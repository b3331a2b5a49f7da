#pragma once

#include "midi/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Which control or note of a surface drives one control of the desk, as a map value reads:
// "CC <channel 1-16> <controller 0-127>" or "Note <channel 1-16> <note 0-127>", optionally followed by
// "Relative" (an endless encoder on a pan) or "Latch" (a switch that follows a CC's level).
namespace midi {

enum class BindingMode : std::uint8_t { Absolute, Relative, Latch };

struct Binding {
    MessageKind kind;     // a control change or a note, never a program change
    std::uint8_t channel; // 0..15
    std::uint8_t number;  // 0..127
    BindingMode mode = BindingMode::Absolute;

    // Whether a message comes from this control or note of the surface, whatever its value.
    bool Matches(const Message& message) const {
        return message.kind == kind && message.channel == channel && message.number == number;
    }
    // Whether both come from the same control or note of the surface, whatever their modes.
    bool SameSource(const Binding& other) const {
        return other.kind == kind && other.channel == channel && other.number == number;
    }
    bool operator==(const Binding&) const = default;
};

// Words match without regard to case and may be separated by any blanks; anything else, a number out of
// range or a mode word a note cannot have, gives nullopt.
std::optional<Binding> ParseBinding(std::string_view text);

// The value as the map writes it, which reads back as the same binding.
std::string FormatBinding(const Binding& binding);

} // namespace midi

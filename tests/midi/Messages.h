#pragma once

#include "midi/Message.h"

// Messages as a surface's documentation writes them: channels 1..16.
namespace miditest {

inline midi::Message Cc(int channel, int number, int value) {
    return {midi::MessageKind::Cc, static_cast<std::uint8_t>(channel - 1), static_cast<std::uint8_t>(number),
            static_cast<std::uint8_t>(value)};
}

inline midi::Message Note(int channel, int number, int velocity) {
    return {midi::MessageKind::Note, static_cast<std::uint8_t>(channel - 1),
            static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(velocity)};
}

} // namespace miditest

#pragma once

#include "midi/Message.h"

#include <alsa/asoundlib.h>
#include <optional>

// Between the sequencer's events and the messages the desk understands.
namespace midi {

// A control change, note-on, note-off or program change; nullopt for every other event (SysEx and the
// other variable length events, clock, announcements) and for fields no MIDI wire can carry (a channel
// above 16, a controller, note, value or velocity above 127), as a broken device or client may send them.
// A note-off reads as a note of velocity 0.
std::optional<Message> DecodeEvent(const snd_seq_event_t& event);

// The event that carries `message`: a control change, a note-on or a program change, with no source, destination or queue
// set yet.
snd_seq_event_t EncodeEvent(const Message& message);

} // namespace midi

// Sequencer events as a broken device or client may send them, through the decoding and the rules onto a
// desk: nothing reads out of bounds, every decoded message is one a MIDI wire can carry and reads back as
// itself, and the desk's controls never leave their ranges.
//
// Input: a byte for the pick-up setting, then sequencer events back to back, as the sequencer hands them
// over; the bytes of a last, incomplete event are dropped, as the sequencer never hands one over. An event
// whose first flag bit is set ends a turn of the event loop.

#include "midi/ControlSurface.h"
#include "midi/FakeDesk.h"
#include "midi/SeqEvent.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "midi events fuzzer: %s\n", what);
    std::abort();
}

const std::vector<std::pair<std::string, std::string>> kMap = {
    {"Volume.Line", "CC 1 0"}, {"Volume.Input", "CC 1 1"},   {"Pan.Line", "CC 1 16 Relative"},
    {"Mute.Line", "CC 1 48"},  {"Mute.Cd", "CC 1 49 Latch"}, {"3D", "Note 1 36"},
    {"Mute.Cd", "Note 1 37"},  {"Volume.Line", "Note 2 0"},
};

void CheckRanges(const miditest::FakeDesk& desk) {
    for (const midi::DeskControl& control : desk.Controls()) {
        const int value = desk.Value(control.key);
        if (value < 0 || value > control.info.top) {
            Fail("a control left its range");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    miditest::FakeDesk desk;
    miditest::FakeSink sink;
    midi::ControlSurface surface(desk, sink);
    desk.surface = &surface;
    surface.SetMap(midi::MidiMap(kMap, desk.Controls()));
    surface.SetPickup(data[0] & 1);
    if (data[0] & 2) {
        surface.Learn("Pan.Line");
    }
    for (std::size_t offset = 1; offset + sizeof(snd_seq_event_t) <= size;
         offset += sizeof(snd_seq_event_t)) {
        snd_seq_event_t event;
        std::memcpy(&event, data + offset, sizeof event);
        const std::optional<midi::Message> message = midi::DecodeEvent(event);
        if (message) {
            if (message->channel >= midi::ChannelCount || message->number > midi::DataTop ||
                message->value > midi::DataTop) {
                Fail("a message no wire can carry");
            }
            if (midi::DecodeEvent(midi::EncodeEvent(*message)) != message) {
                Fail("a message does not read back as itself");
            }
            surface.Receive(*message);
        }
        if (event.flags & 1) {
            surface.Apply();
            CheckRanges(desk);
        }
    }
    surface.Apply();
    CheckRanges(desk);
    for (const midi::Message& sent : sink.sent) {
        if (sent.value > midi::DataTop) {
            Fail("a value sent back out of range");
        }
    }
    return 0;
}

#include "midi/SeqEvent.h"

#include <gtest/gtest.h>

namespace {

using midi::Message;
using midi::MessageKind;

snd_seq_event_t Controller(unsigned channel, unsigned param, int value) {
    snd_seq_event_t event{};
    snd_seq_ev_set_controller(&event, channel, param, value);
    return event;
}

snd_seq_event_t NoteEvent(snd_seq_event_type_t type, unsigned channel, unsigned note, unsigned velocity) {
    snd_seq_event_t event{};
    event.type = type;
    snd_seq_ev_set_fixed(&event);
    event.data.note.channel = static_cast<unsigned char>(channel);
    event.data.note.note = static_cast<unsigned char>(note);
    event.data.note.velocity = static_cast<unsigned char>(velocity);
    return event;
}

TEST(SeqEvent, controlsAndNotesDecode) {
    EXPECT_EQ(midi::DecodeEvent(Controller(0, 7, 100)), (Message{MessageKind::Cc, 0, 7, 100}));
    EXPECT_EQ(midi::DecodeEvent(Controller(15, 127, 0)), (Message{MessageKind::Cc, 15, 127, 0}));
    EXPECT_EQ(midi::DecodeEvent(NoteEvent(SND_SEQ_EVENT_NOTEON, 9, 36, 90)),
              (Message{MessageKind::Note, 9, 36, 90}));
    // A release reads as velocity 0, whatever its release velocity.
    EXPECT_EQ(midi::DecodeEvent(NoteEvent(SND_SEQ_EVENT_NOTEOFF, 9, 36, 64)),
              (Message{MessageKind::Note, 9, 36, 0}));
    snd_seq_event_t program{};
    snd_seq_ev_set_pgmchange(&program, 2, 5);
    EXPECT_EQ(midi::DecodeEvent(program), (Message{MessageKind::Program, 2, 5, 0}));
}

TEST(SeqEvent, eventsNoWireCarriesAreIgnored) {
    snd_seq_event_t sysex{};
    static unsigned char bytes[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    snd_seq_ev_set_sysex(&sysex, sizeof bytes, bytes);
    // A controller whose flags claim a variable-length body is not a controller the desk can trust.
    snd_seq_event_t variableController = Controller(0, 1, 1);
    snd_seq_ev_set_variable(&variableController, sizeof bytes, bytes);
    snd_seq_event_t badProgram{};
    snd_seq_ev_set_pgmchange(&badProgram, 0, 128);
    snd_seq_event_t start{};
    start.type = SND_SEQ_EVENT_PORT_START;

    const snd_seq_event_t ignored[] = {
        sysex,
        variableController,
        badProgram,
        start,
        Controller(16, 1, 1),
        Controller(255, 1, 1),
        Controller(0, 128, 1),
        Controller(0, 0x10000, 1),
        Controller(0, 1, 128),
        Controller(0, 1, -1),
        NoteEvent(SND_SEQ_EVENT_NOTEON, 16, 36, 90),
        NoteEvent(SND_SEQ_EVENT_NOTEON, 0, 128, 90),
        NoteEvent(SND_SEQ_EVENT_NOTEON, 0, 36, 128),
    };
    for (const snd_seq_event_t& event : ignored) {
        EXPECT_FALSE(midi::DecodeEvent(event).has_value()) << "type " << int(event.type);
    }
}

TEST(SeqEvent, whatTheDeskSendsReadsBackAsItself) {
    for (const Message message : {Message{MessageKind::Cc, 3, 16, 64}, Message{MessageKind::Note, 0, 36, 127},
                                  Message{MessageKind::Note, 15, 0, 0}}) {
        const snd_seq_event_t event = midi::EncodeEvent(message);
        if (message.kind == MessageKind::Note && message.value == 0) {
            EXPECT_EQ(event.type, SND_SEQ_EVENT_NOTEON); // a note-on of velocity 0 turns an LED off
        }
        EXPECT_EQ(midi::DecodeEvent(event), message);
    }
}

} // namespace

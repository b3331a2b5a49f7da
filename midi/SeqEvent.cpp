#include "midi/SeqEvent.h"

namespace midi {

namespace {

bool IsData(unsigned int value) {
    return value <= static_cast<unsigned int>(DataTop);
}

} // namespace

std::optional<Message> DecodeEvent(const snd_seq_event_t& event) {
    // Only fixed-length events carry a control or a note; the type alone says which union member is valid.
    if (snd_seq_ev_is_variable(&event) || snd_seq_ev_is_varusr(&event)) {
        return std::nullopt;
    }
    switch (event.type) {
    case SND_SEQ_EVENT_CONTROLLER: {
        const snd_seq_ev_ctrl_t& control = event.data.control;
        if (control.channel >= ChannelCount || !IsData(control.param) || control.value < 0 ||
            control.value > DataTop) {
            return std::nullopt;
        }
        return Message{MessageKind::Cc, control.channel, static_cast<std::uint8_t>(control.param),
                       static_cast<std::uint8_t>(control.value)};
    }
    case SND_SEQ_EVENT_NOTEON:
    case SND_SEQ_EVENT_NOTEOFF: {
        const snd_seq_ev_note_t& note = event.data.note;
        if (note.channel >= ChannelCount || !IsData(note.note) || !IsData(note.velocity)) {
            return std::nullopt;
        }
        const std::uint8_t velocity = event.type == SND_SEQ_EVENT_NOTEON ? note.velocity : 0;
        return Message{MessageKind::Note, note.channel, note.note, velocity};
    }
    case SND_SEQ_EVENT_PGMCHANGE: {
        const snd_seq_ev_ctrl_t& control = event.data.control;
        if (control.channel >= ChannelCount || control.value < 0 || control.value > DataTop) {
            return std::nullopt;
        }
        return Message{MessageKind::Program, control.channel, static_cast<std::uint8_t>(control.value), 0};
    }
    default:
        return std::nullopt;
    }
}

snd_seq_event_t EncodeEvent(const Message& message) {
    snd_seq_event_t event{};
    snd_seq_ev_clear(&event);
    switch (message.kind) {
    case MessageKind::Cc:
        snd_seq_ev_set_controller(&event, message.channel, message.number, message.value);
        break;
    case MessageKind::Note:
        snd_seq_ev_set_noteon(&event, message.channel, message.number, message.value);
        break;
    case MessageKind::Program:
        snd_seq_ev_set_pgmchange(&event, message.channel, message.number);
        break;
    }
    return event;
}

} // namespace midi

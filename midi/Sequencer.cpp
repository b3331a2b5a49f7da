#include "midi/Sequencer.h"

#include "midi/SeqEvent.h"

#include <alsa/asoundlib.h>
#include <cerrno>

namespace midi {

namespace {

constexpr char kClientName[] = "Orvalo";
constexpr char kInPortName[] = "Orvalo Control In";
constexpr char kOutPortName[] = "Orvalo Control Out";

constexpr unsigned int kReadable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned int kWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

} // namespace

std::unique_ptr<Sequencer> Sequencer::Open() {
    snd_seq_t* seq = nullptr;
    // alsa-lib's complaint about a missing sequencer goes to the process's one error handler, which the
    // program set before anything opened (see platform/AlsaMessages.h); the sequencer never sets its own.
    const int opened = snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    if (opened < 0) {
        return nullptr;
    }
    std::unique_ptr<Sequencer> sequencer(new Sequencer(seq));
    snd_seq_set_client_name(seq, kClientName);
    const unsigned int type = SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION;
    sequencer->client_ = snd_seq_client_id(seq);
    sequencer->inPort_ = snd_seq_create_simple_port(seq, kInPortName, kWritable, type);
    sequencer->outPort_ = snd_seq_create_simple_port(seq, kOutPortName, kReadable, type);
    if (sequencer->client_ < 0 || sequencer->inPort_ < 0 || sequencer->outPort_ < 0) {
        return nullptr;
    }
    // The system's announcements tell of clients that come later and of every new subscription.
    snd_seq_connect_from(seq, sequencer->inPort_, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    return sequencer;
}

Sequencer::Sequencer(snd_seq_t* seq) : seq_(seq) {}

Sequencer::~Sequencer() {
    snd_seq_close(seq_);
}

std::vector<pollfd> Sequencer::PollDescriptors() const {
    const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
    std::vector<pollfd> descriptors(static_cast<std::size_t>(std::max(count, 0)));
    const int filled = snd_seq_poll_descriptors(seq_, descriptors.data(), descriptors.size(), POLLIN);
    descriptors.resize(static_cast<std::size_t>(std::max(filled, 0)));
    return descriptors;
}

void Sequencer::ConnectTo(const std::string& name) {
    connectName_ = name;
    if (connectName_.empty()) {
        return;
    }
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_alloca(&info);
    snd_seq_client_info_set_client(info, -1);
    while (snd_seq_query_next_client(seq_, info) >= 0) {
        const int client = snd_seq_client_info_get_client(info);
        if (Matches(client)) {
            ConnectClient(client);
            return;
        }
    }
}

bool Sequencer::Matches(int client) const {
    if (connectName_.empty() || client == client_ || client == SND_SEQ_CLIENT_SYSTEM) {
        return false;
    }
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_alloca(&info);
    if (snd_seq_get_any_client_info(seq_, client, info) < 0) {
        return false;
    }
    const char* name = snd_seq_client_info_get_name(info);
    return name != nullptr && std::string(name).find(connectName_) != std::string::npos;
}

// The surface's first port that sends goes to the desk's input, and the desk's output to its first port
// that receives. A connection that is already there is refused by the sequencer, which is fine.
void Sequencer::ConnectClient(int client) {
    snd_seq_port_info_t* port = nullptr;
    snd_seq_port_info_alloca(&port);
    snd_seq_port_info_set_client(port, client);
    snd_seq_port_info_set_port(port, -1);
    bool sourceFound = false;
    bool destinationFound = false;
    while (snd_seq_query_next_port(seq_, port) >= 0 && !(sourceFound && destinationFound)) {
        const unsigned int caps = snd_seq_port_info_get_capability(port);
        const int number = snd_seq_port_info_get_port(port);
        if (!sourceFound && (caps & kReadable) == kReadable) {
            sourceFound = true;
            snd_seq_connect_from(seq_, inPort_, client, number);
        }
        if (!destinationFound && (caps & kWritable) == kWritable) {
            destinationFound = true;
            snd_seq_connect_to(seq_, outPort_, client, number);
        }
    }
}

void Sequencer::Read(const std::function<void(const Message&)>& received,
                     const std::function<void()>& connected) {
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(seq_, &event);
        if (result == -ENOSPC) {
            // The input overran while the desk was busy: the events lost are older than those that follow.
            continue;
        }
        if (result < 0 || event == nullptr) {
            return;
        }
        // Announcements count only from the system itself, never from a client that forges them.
        const bool announced = event->source.client == SND_SEQ_CLIENT_SYSTEM;
        switch (announced ? event->type : static_cast<unsigned char>(SND_SEQ_EVENT_NONE)) {
        case SND_SEQ_EVENT_PORT_START:
            if (Matches(event->data.addr.client)) {
                ConnectClient(event->data.addr.client);
            }
            break;
        case SND_SEQ_EVENT_PORT_SUBSCRIBED:
            if (event->data.connect.sender.client == client_ && event->data.connect.sender.port == outPort_) {
                connected();
            }
            break;
        default:
            if (announced) {
                break;
            }
            if (const std::optional<Message> message = DecodeEvent(*event)) {
                received(*message);
            }
            break;
        }
    }
}

void Sequencer::Send(const Message& message) {
    snd_seq_event_t event = EncodeEvent(message);
    snd_seq_ev_set_source(&event, outPort_);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    // Without room in the output pool the value is dropped; the next change sends the control again.
    snd_seq_event_output_direct(seq_, &event);
}

} // namespace midi

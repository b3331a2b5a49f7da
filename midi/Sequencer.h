#pragma once

#include "midi/Port.h"

#include <memory>

typedef struct _snd_seq snd_seq_t;

// The desk's client of the ALSA sequencer: "Orvalo" with a writable port "Orvalo Control In" and a
// readable port "Orvalo Control Out", both open to subscription, so aconnect and PipeWire's graph can
// connect a surface. The client is driven by its poll descriptors: the caller watches them and calls Read
// when one is readable. Only the translation to and from the sequencer lives here; the rules are the
// ControlSurface's.
namespace midi {

class Sequencer final : public Port {
public:
    // nullptr without a sequencer (no /dev/snd/seq, as in a container), silently: the desk runs without.
    static std::unique_ptr<Sequencer> Open();
    ~Sequencer() override;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    std::vector<pollfd> PollDescriptors() const override;
    // Both ports go to the first client whose name contains `name`: its first port that sends to the
    // desk's input, the desk's output to its first port that receives.
    void ConnectTo(const std::string& name) override;
    void Read(const std::function<void(const Message&)>& received,
              const std::function<void()>& connected) override;
    void Send(const Message& message) override;

private:
    explicit Sequencer(snd_seq_t* seq);
    bool Matches(int client) const;
    void ConnectClient(int client);

    snd_seq_t* seq_;
    int client_ = -1;
    int inPort_ = -1;
    int outPort_ = -1;
    std::string connectName_;
};

} // namespace midi

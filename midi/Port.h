#pragma once

#include "midi/ControlSurface.h"
#include "midi/Message.h"

#include <functional>
#include <poll.h>
#include <string>
#include <vector>

// The desk's ports to control surfaces: the ALSA sequencer's, or a test's.
namespace midi {

class Port : public Sink {
public:
    // Readable when something waits for Read.
    virtual std::vector<pollfd> PollDescriptors() const = 0;

    // Connects to the first surface whose name contains `name`, now and whenever such a surface shows up
    // later; an empty name connects nothing.
    virtual void ConnectTo(const std::string& name) = 0;

    // Takes every event waiting: messages go to `received`, and a surface that has just connected to the
    // desk's output to `connected`. Returns at once when nothing waits.
    virtual void Read(const std::function<void(const Message&)>& received,
                      const std::function<void()>& connected) = 0;
};

} // namespace midi

#include "midi/Sequencer.h"
#include "midi/SurfacePorts.h"
#include "platform/AlsaMessages.h"

namespace midi {

std::unique_ptr<Port> SequencerPorts::Open() {
    // A desk without a sequencer says nothing: alsa-lib's word about it is kept, never printed.
    platform::KeepAlsaMessages();
    return Sequencer::Open();
}

} // namespace midi

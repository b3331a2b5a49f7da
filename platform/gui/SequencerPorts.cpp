#include "midi/Sequencer.h"
#include "platform/gui/SurfacePorts.h"

namespace platform {

std::unique_ptr<midi::Port> SequencerPorts::Open() {
    return midi::Sequencer::Open();
}

} // namespace platform

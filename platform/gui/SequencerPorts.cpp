#include "driver/alsa/AlsaMessages.h"
#include "midi/Sequencer.h"
#include "platform/gui/SurfacePorts.h"

namespace platform {

std::unique_ptr<midi::Port> SequencerPorts::Open() {
    // A desk without a sequencer says nothing: alsa-lib's word about it is kept, never printed.
    driver::KeepAlsaMessages();
    return midi::Sequencer::Open();
}

} // namespace platform

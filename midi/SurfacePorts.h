#pragma once

#include "midi/Port.h"

#include <memory>

namespace midi {

// Where the desk opens its ports to control surfaces: the ALSA sequencer, or a test's ports.
class SurfacePorts {
public:
    virtual ~SurfacePorts() = default;
    // nullptr when there is nothing to open.
    virtual std::unique_ptr<Port> Open() = 0;
};

class SequencerPorts final : public SurfacePorts {
public:
    std::unique_ptr<Port> Open() override;
};

} // namespace midi

#pragma once

#include "driver/DeviceDriver.h"

#include <memory>

// The card Orvalo drives when no other driver is registered: an EMU10K1-class card with an AC97 codec,
// emulated over the state file of CardFile, so its registers outlive a run of the program as a real card's
// do while the machine is on. It is the default entry of the driver table under kCardDeviceName.
namespace driver {

// Opens the emulated card. Null when its state cannot be reached (the reason goes to standard error) or
// when the NoDevice fault is switched on.
std::unique_ptr<DeviceChannel> OpenEmulatedCard();

} // namespace driver

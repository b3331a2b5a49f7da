#pragma once

#include "driver/DeviceDriver.h"

#include <memory>
#include <string>
#include <string_view>

// The table of the cards' openers by device name: the codec layer asks it for a channel, so a test plugs in
// a fake under the same name. It starts with the emulated card as the card's driver.
namespace driver {

namespace DriverTable {
// Registers (or replaces) the opener for a device name and returns the opener it replaced, if any.
DeviceOpener Register(std::string deviceName, DeviceOpener opener);
// Opens the named device; null when no driver is registered under that name or it refuses.
std::unique_ptr<DeviceChannel> Open(std::string_view deviceName);
} // namespace DriverTable

// Registers an opener for the lifetime of the object and puts the previous one back afterwards.
class ScopedDriver {
public:
    ScopedDriver(std::string deviceName, DeviceOpener opener);
    ~ScopedDriver();
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    std::string deviceName_;
    DeviceOpener previous_;
};

} // namespace driver

#include "driver/choice/DriverTable.h"

#include "driver/emulated/EmulatedCard.h"

#include <map>
#include <utility>

namespace driver {
namespace {

using OpenerMap = std::map<std::string, DeviceOpener, std::less<>>;

// The table starts with the emulated card as the card's driver. It is built here, on first use, rather than
// by a registration object elsewhere, which the linker would drop from a static library.
OpenerMap& Openers() {
    static OpenerMap openers{{std::string(kCardDeviceName), OpenEmulatedCard}};
    return openers;
}

} // namespace

DeviceOpener DriverTable::Register(std::string deviceName, DeviceOpener opener) {
    DeviceOpener& slot = Openers()[std::move(deviceName)];
    return std::exchange(slot, std::move(opener));
}

std::unique_ptr<DeviceChannel> DriverTable::Open(std::string_view deviceName) {
    const auto& openers = Openers();
    const auto found = openers.find(deviceName);
    if (found == openers.end() || !found->second) {
        return nullptr;
    }
    return found->second();
}

ScopedDriver::ScopedDriver(std::string deviceName, DeviceOpener opener)
    : deviceName_(deviceName), previous_(DriverTable::Register(std::move(deviceName), std::move(opener))) {}

ScopedDriver::~ScopedDriver() {
    DriverTable::Register(deviceName_, std::move(previous_));
}

} // namespace driver

#include "driver/DeviceDriver.h"

#include <map>
#include <utility>

namespace driver {
namespace {

std::map<std::string, DeviceOpener, std::less<>>& Openers() {
    static std::map<std::string, DeviceOpener, std::less<>> openers;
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

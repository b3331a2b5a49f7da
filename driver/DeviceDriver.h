#pragma once

#include "driver/ChangedRegisters.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The card's driver as the codec layer sees it: a channel opened by device name that carries one
// synchronous request at a time. Every card implements it; the table of openers that the codec layer asks
// for a channel sits above the cards (driver/choice/DriverTable.h), since it knows them all.
namespace driver {

// Control code of a port request, the only one the codec layer sends.
inline constexpr std::uint32_t kPortRequestCode = 19;

// The device name under which the card's driver is known.
inline constexpr std::string_view kCardDeviceName = "\\\\.\\EMUAPS.VXD";

class DeviceChannel {
public:
    virtual ~DeviceChannel() = default;

    // One request. `output` is null with `outputLength` 0 for a write. Returns false when the request
    // failed; a failed request may leave `output` untouched.
    virtual bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                         std::uint32_t outputLength) = 0;

    // Releases the channel; false when the driver reported a failure (the channel is gone either way).
    virtual bool Close() = 0;

    // Change notification, for a desk that follows the card: a descriptor that polls readable when the
    // card's registers may have changed (by any program, this one included), or -1 when the card cannot
    // tell. It stays valid until Close, or until the card goes away: from then on this gives -1.
    virtual int ChangeDescriptor() { return -1; }

    // Consumes, without blocking, whatever made the change descriptor readable, so that it polls readable
    // again only after a further change, and tells which registers changed since the last call (every one
    // where the card cannot tell). The caller then reads those of the registers it shows.
    virtual ChangedRegisters TakeChanges() { return ChangedRegisters::Every(); }

    // A volume register's left and right attenuation in the card's own 1.5 dB steps, for a card whose
    // controls reach below the quietest level of the register's 5-bit fields (a 6-bit Master): that is where
    // a level the desk cannot show is kept. False where the card has no such reach to tell of (the emulated
    // card, a register without a volume) or refused the access.
    virtual bool ReadAttenuation(std::uint8_t /*reg*/, std::array<int, 2>& /*attenuation*/) { return false; }
    virtual bool WriteAttenuation(std::uint8_t /*reg*/, const std::array<int, 2>& /*attenuation*/) {
        return false;
    }
};

// Returns an open channel, or null when the device cannot be opened.
using DeviceOpener = std::function<std::unique_ptr<DeviceChannel>()>;

} // namespace driver

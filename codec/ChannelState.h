#pragma once

// Inside the codec layer only: whether the driver channel is open. Every mixer function tests it first and
// sends nothing while the channel is closed.
namespace driver {
class DeviceChannel;
}

namespace Ac97 {
bool IsChannelOpen();
// The open channel, for the few requests beside the port requests; null while closed.
driver::DeviceChannel* OpenChannel();
} // namespace Ac97

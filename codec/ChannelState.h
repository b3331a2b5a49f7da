#pragma once

// Inside the codec layer only: whether the driver channel is open. Every mixer function tests it first and
// sends nothing while the channel is closed.
namespace Ac97 {
bool IsChannelOpen();
} // namespace Ac97

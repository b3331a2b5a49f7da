#pragma once

#include "driver/CardState.h"

#include <cstdint>

// The emulated card's three ports and the checking of each request that reaches them.
namespace driver {

// Serves one driver request on the card's state. The input must be a 22-byte port request with control
// code 19, the right prefix, opcode, marker, a width code that exists and is the port's own width, a port
// the card has, and an output length equal to the width for a read (a write has none); the setup port
// is write only. A refused request fails and leaves the card unchanged, as does every request while the
// Fail fault is on. A failed request never writes the output buffer; a read writes exactly its width.
bool ServeRequest(CardState& state, std::uint32_t code, const void* input, std::uint32_t inputLength,
                  void* output, std::uint32_t outputLength);

// The port behaviour itself, for requests that have passed the checks and for the card tool, which works
// the ports as the codec layer does. The address port latches a 7-bit register number and reads back the
// ready bit (unless the NotReady fault is on) with the latched number; the data port reads and writes the
// latched codec register; the setup port stores what is written.
void WriteCardPort(CardState& state, std::uint16_t port, std::uint32_t value);
std::uint32_t ReadCardPort(const CardState& state, std::uint16_t port);

} // namespace driver

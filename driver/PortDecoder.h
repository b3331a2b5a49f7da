#pragma once

#include <cstdint>
#include <optional>

// The card's three ports as every card answers them, over whatever holds the codec's registers. The
// address port latches a 7-bit register number and reads back the ready bit with the latched number; the
// data port reads and writes the latched register; the setup port takes the setup values. Each card is a
// register file behind these ports: the emulated card over its state file, a real card over its mixer
// controls.
namespace driver {

class RegisterFile {
public:
    virtual ~RegisterFile() = default;

    // False while every request must fail (a card that fails or has gone away).
    virtual bool Answers() const = 0;
    virtual std::uint8_t Latched() const = 0;
    virtual void Latch(std::uint8_t reg) = 0;
    // The codec's ready bit as the address port reports it.
    virtual bool CodecReady() const = 0;
    virtual void WriteSetup(std::uint32_t value) = 0;
    virtual std::uint32_t ReadSetup() const = 0;
    // A codec register; nullopt or false when the card refused the access, which fails the request.
    virtual std::optional<std::uint16_t> ReadRegister(std::uint8_t reg) = 0;
    virtual bool WriteRegister(std::uint8_t reg, std::uint16_t value) = 0;
};

// Serves one driver request. The input must be a 22-byte port request with control code 19, the right
// prefix, opcode, marker, a width code that exists and is the port's own width, a port the card has, and an
// output length equal to the width for a read (a write has none); the setup port is write only. A refused
// request fails and leaves the card unchanged, as does every request while the card does not answer. A
// failed request never writes the output buffer; a read writes exactly its width.
bool ServePortRequest(RegisterFile& card, std::uint32_t code, const void* input, std::uint32_t inputLength,
                      void* output, std::uint32_t outputLength);

// The port behaviour itself, for requests that have passed the checks and for the card tool, which works the
// ports as the codec layer does. False or nullopt when the card refused the access.
bool WritePort(RegisterFile& card, std::uint16_t port, std::uint32_t value);
std::optional<std::uint32_t> ReadPort(RegisterFile& card, std::uint16_t port);

} // namespace driver

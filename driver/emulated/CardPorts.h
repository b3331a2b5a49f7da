#pragma once

#include "driver/PortDecoder.h"
#include "driver/emulated/CardState.h"

#include <cstdint>

// The emulated card's ports: the shared port decoder over the card's state, which is the register file.
namespace driver {

// The emulated card's register file over its state: the latch and the setup value live in the state, the
// ready bit follows the NotReady fault, and nothing answers while the Fail fault is on.
class EmulatedRegisters : public RegisterFile {
public:
    explicit EmulatedRegisters(CardState& state) : state_(state) {}

    bool Answers() const override { return state_.fault != CardFault::Fail; }
    std::uint8_t Latched() const override { return state_.latched; }
    void Latch(std::uint8_t reg) override { state_.latched = reg & 0x7F; }
    bool CodecReady() const override { return state_.fault != CardFault::NotReady; }
    void WriteSetup(std::uint32_t value) override { state_.setup = value; }
    std::uint32_t ReadSetup() const override { return state_.setup; }
    std::optional<std::uint16_t> ReadRegister(std::uint8_t reg) override;
    bool WriteRegister(std::uint8_t reg, std::uint16_t value) override;

private:
    CardState& state_;
};

// Serves one driver request on the card's state (see ServePortRequest).
bool ServeRequest(CardState& state, std::uint32_t code, const void* input, std::uint32_t inputLength,
                  void* output, std::uint32_t outputLength);

// The ports on the card's state, for the card tool, which works the ports as the codec layer does.
void WriteCardPort(CardState& state, std::uint16_t port, std::uint32_t value);
std::uint32_t ReadCardPort(CardState& state, std::uint16_t port);

} // namespace driver

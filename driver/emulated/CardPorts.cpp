#include "driver/emulated/CardPorts.h"

#include "driver/CodecRegisters.h"

namespace driver {

std::optional<std::uint16_t> EmulatedRegisters::ReadRegister(std::uint8_t reg) {
    return ReadCodec(state_.registers, reg);
}

bool EmulatedRegisters::WriteRegister(std::uint8_t reg, std::uint16_t value) {
    WriteCodec(state_.registers, reg, value);
    return true;
}

bool ServeRequest(CardState& state, std::uint32_t code, const void* input, std::uint32_t inputLength,
                  void* output, std::uint32_t outputLength) {
    EmulatedRegisters card(state);
    return ServePortRequest(card, code, input, inputLength, output, outputLength);
}

void WriteCardPort(CardState& state, std::uint16_t port, std::uint32_t value) {
    EmulatedRegisters card(state);
    WritePort(card, port, value);
}

std::uint32_t ReadCardPort(CardState& state, std::uint16_t port) {
    EmulatedRegisters card(state);
    return ReadPort(card, port).value_or(0);
}

} // namespace driver

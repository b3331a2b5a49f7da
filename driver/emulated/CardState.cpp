#include "driver/emulated/CardState.h"

#include "driver/CodecRegisters.h"

namespace driver {

CardState PowerOnCard() {
    CardState state{};
    state.magic = kCardStateMagic;
    state.version = kCardStateVersion;
    state.fault = CardFault::None;
    ResetCodec(state.registers);
    return state;
}

bool IsValidCardState(const CardState& state) {
    return state.magic == kCardStateMagic && state.version == kCardStateVersion && state.latched <= 0x7F &&
           static_cast<std::uint8_t>(state.fault) <= static_cast<std::uint8_t>(CardFault::NoDevice);
}

std::optional<CardFault> ParseCardFault(std::string_view name) {
    if (name == "none") {
        return CardFault::None;
    }
    if (name == "not-ready") {
        return CardFault::NotReady;
    }
    if (name == "fail") {
        return CardFault::Fail;
    }
    if (name == "no-device") {
        return CardFault::NoDevice;
    }
    return std::nullopt;
}

} // namespace driver

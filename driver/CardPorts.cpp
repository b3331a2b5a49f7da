#include "driver/CardPorts.h"

#include "codec/Ac97.h"
#include "codec/DriverRequest.h"
#include "driver/DeviceDriver.h"
#include "driver/EmulatedCodec.h"

namespace driver {
namespace {

// The width code each port is accessed with.
std::optional<std::uint16_t> PortWidth(std::uint16_t port) {
    switch (port) {
    case Ac97::PORT_SETUP:
        return Ac97::WIDTH_32;
    case Ac97::PORT_CODEC_DATA:
        return Ac97::WIDTH_16;
    case Ac97::PORT_CODEC_ADDRESS:
        return Ac97::WIDTH_8;
    default:
        return std::nullopt;
    }
}

bool IsAcceptable(const Ac97::DriverRequest& request, const void* output, std::uint32_t outputLength) {
    if (request.prefix != Ac97::kRequestPrefix || request.marker != Ac97::kRequestMarker) {
        return false;
    }
    if (!request.IsRead() && !request.IsWrite()) {
        return false;
    }
    const std::optional<std::uint16_t> width = PortWidth(request.port);
    if (!width || request.width != *width) {
        return false;
    }
    if (request.IsWrite()) {
        return outputLength == 0;
    }
    return request.port != Ac97::PORT_SETUP && output != nullptr &&
           outputLength == Ac97::WidthBytes(request.width);
}

} // namespace

bool ServeRequest(CardState& state, std::uint32_t code, const void* input, std::uint32_t inputLength,
                  void* output, std::uint32_t outputLength) {
    if (state.fault == CardFault::Fail || code != kPortRequestCode) {
        return false;
    }
    const std::optional<Ac97::DriverRequest> request = Ac97::DriverRequest::Decode(input, inputLength);
    if (!request || !IsAcceptable(*request, output, outputLength)) {
        return false;
    }
    if (request->IsWrite()) {
        WriteCardPort(state, request->port, request->value);
        return true;
    }
    const std::uint32_t value = ReadCardPort(state, request->port);
    auto* bytes = static_cast<std::uint8_t*>(output);
    for (std::uint32_t i = 0; i < outputLength; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return true;
}

void WriteCardPort(CardState& state, std::uint16_t port, std::uint32_t value) {
    switch (port) {
    case Ac97::PORT_SETUP:
        state.setup = value;
        break;
    case Ac97::PORT_CODEC_ADDRESS:
        state.latched = static_cast<std::uint8_t>(value & 0x7F);
        break;
    case Ac97::PORT_CODEC_DATA:
        WriteCodec(state.registers, state.latched, static_cast<std::uint16_t>(value));
        break;
    default:
        break;
    }
}

std::uint32_t ReadCardPort(const CardState& state, std::uint16_t port) {
    switch (port) {
    case Ac97::PORT_SETUP:
        return state.setup;
    case Ac97::PORT_CODEC_ADDRESS: {
        const std::uint32_t ready = state.fault == CardFault::NotReady ? 0 : Ac97::CODEC_READY;
        return ready | (state.latched & 0x7Fu);
    }
    case Ac97::PORT_CODEC_DATA:
        return ReadCodec(state.registers, state.latched);
    default:
        return 0;
    }
}

} // namespace driver

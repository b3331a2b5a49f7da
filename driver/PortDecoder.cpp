#include "driver/PortDecoder.h"

#include "driver/DeviceDriver.h"
#include "driver/DriverRequest.h"
#include "driver/PortCodes.h"

namespace driver {
namespace {

// The width code each port is accessed with.
std::optional<std::uint16_t> PortWidth(std::uint16_t port) {
    switch (port) {
    case driver::PORT_SETUP:
        return driver::WIDTH_32;
    case driver::PORT_CODEC_DATA:
        return driver::WIDTH_16;
    case driver::PORT_CODEC_ADDRESS:
        return driver::WIDTH_8;
    default:
        return std::nullopt;
    }
}

bool IsAcceptable(const driver::DriverRequest& request, const void* output, std::uint32_t outputLength) {
    if (request.prefix != driver::kRequestPrefix || request.marker != driver::kRequestMarker) {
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
    return request.port != driver::PORT_SETUP && output != nullptr &&
           outputLength == driver::WidthBytes(request.width);
}

} // namespace

bool ServePortRequest(RegisterFile& card, std::uint32_t code, const void* input, std::uint32_t inputLength,
                      void* output, std::uint32_t outputLength) {
    if (!card.Answers() || code != kPortRequestCode) {
        return false;
    }
    const std::optional<driver::DriverRequest> request = driver::DriverRequest::Decode(input, inputLength);
    if (!request || !IsAcceptable(*request, output, outputLength)) {
        return false;
    }
    if (request->IsWrite()) {
        return WritePort(card, request->port, request->value);
    }
    const std::optional<std::uint32_t> value = ReadPort(card, request->port);
    if (!value) {
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(output);
    for (std::uint32_t i = 0; i < outputLength; ++i) {
        bytes[i] = static_cast<std::uint8_t>(*value >> (8 * i));
    }
    return true;
}

bool WritePort(RegisterFile& card, std::uint16_t port, std::uint32_t value) {
    switch (port) {
    case driver::PORT_SETUP:
        card.WriteSetup(value);
        return true;
    case driver::PORT_CODEC_ADDRESS:
        card.Latch(static_cast<std::uint8_t>(value & 0x7F));
        return true;
    case driver::PORT_CODEC_DATA:
        return card.WriteRegister(card.Latched(), static_cast<std::uint16_t>(value));
    default:
        return false;
    }
}

std::optional<std::uint32_t> ReadPort(RegisterFile& card, std::uint16_t port) {
    switch (port) {
    case driver::PORT_SETUP:
        return card.ReadSetup();
    case driver::PORT_CODEC_ADDRESS: {
        const std::uint32_t ready = card.CodecReady() ? driver::CODEC_READY : 0;
        return ready | (card.Latched() & 0x7Fu);
    }
    case driver::PORT_CODEC_DATA: {
        const std::optional<std::uint16_t> value = card.ReadRegister(card.Latched());
        return value ? std::optional<std::uint32_t>(*value) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace driver

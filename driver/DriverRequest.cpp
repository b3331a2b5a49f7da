#include "driver/DriverRequest.h"

#include "driver/PortCodes.h"

namespace driver {
namespace {

constexpr std::uint32_t kPrefixOffset = 0;
constexpr std::uint32_t kOpcodeOffset = 2;
constexpr std::uint32_t kMarkerOffset = 10;
constexpr std::uint32_t kWidthOffset = 14;
constexpr std::uint32_t kPortOffset = 16;
constexpr std::uint32_t kValueOffset = 18;

void Put16(DriverRequestBytes& bytes, std::uint32_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(DriverRequestBytes& bytes, std::uint32_t offset, std::uint32_t value) {
    Put16(bytes, offset, static_cast<std::uint16_t>(value));
    Put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t Get16(const std::uint8_t* bytes, std::uint32_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t Get32(const std::uint8_t* bytes, std::uint32_t offset) {
    return Get16(bytes, offset) | (static_cast<std::uint32_t>(Get16(bytes, offset + 2)) << 16);
}

} // namespace

DriverRequest DriverRequest::Write(std::uint16_t port, std::uint16_t width, std::uint32_t value) {
    return {kRequestPrefix, kOpcodeWrite, kRequestMarker, width, port, value};
}

DriverRequest DriverRequest::Read(std::uint16_t port, std::uint16_t width) {
    return {kRequestPrefix, kOpcodeRead, kRequestMarker, width, port, kReadRequestValue};
}

DriverRequestBytes DriverRequest::Encode() const {
    DriverRequestBytes bytes{};
    Put16(bytes, kPrefixOffset, prefix);
    Put16(bytes, kOpcodeOffset, opcode);
    Put16(bytes, kMarkerOffset, marker);
    Put16(bytes, kWidthOffset, width);
    Put16(bytes, kPortOffset, port);
    Put32(bytes, kValueOffset, value);
    return bytes;
}

std::optional<DriverRequest> DriverRequest::Decode(const void* bytes, std::uint32_t length) {
    if (bytes == nullptr || length != kDriverRequestSize) {
        return std::nullopt;
    }
    const auto* b = static_cast<const std::uint8_t*>(bytes);
    return DriverRequest{Get16(b, kPrefixOffset), Get16(b, kOpcodeOffset), Get16(b, kMarkerOffset),
                         Get16(b, kWidthOffset),  Get16(b, kPortOffset),   Get32(b, kValueOffset)};
}

std::uint32_t WidthBytes(std::uint16_t width) {
    switch (width) {
    case WIDTH_8:
        return 1;
    case WIDTH_16:
        return 2;
    case WIDTH_32:
        return 4;
    default:
        return 0;
    }
}

} // namespace driver

#pragma once

#include <cstdint>

// The card's three ports and the width codes a port request names them with. They are the driver's contract:
// the codec layer sends them and every card answers them. The codec layer gives them its own names as well
// (driver::PORT_SETUP and so on), under which the rest of the program knows them.
namespace driver {

// Width codes of a port access.
inline constexpr std::uint16_t WIDTH_8 = 0;
inline constexpr std::uint16_t WIDTH_16 = 1;
inline constexpr std::uint16_t WIDTH_32 = 2;

// Port offsets on the card.
inline constexpr std::uint16_t PORT_SETUP = 0x14;
inline constexpr std::uint16_t PORT_CODEC_DATA = 0x1C;
inline constexpr std::uint16_t PORT_CODEC_ADDRESS = 0x1E;
inline constexpr std::uint8_t CODEC_READY = 0x80;

} // namespace driver

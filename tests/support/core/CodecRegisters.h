#pragma once

#include <cstdint>

// Codec registers the desk drives, as the tests look at them on a recording card.
namespace reg {
inline constexpr std::uint8_t Master = 0x02;
inline constexpr std::uint8_t Mic = 0x0E;
inline constexpr std::uint8_t Line = 0x10;
inline constexpr std::uint8_t Cd = 0x12;
inline constexpr std::uint8_t Video = 0x14;
inline constexpr std::uint8_t Aux = 0x16;
inline constexpr std::uint8_t Pcm = 0x18;
inline constexpr std::uint8_t RecordSelect = 0x1A;
inline constexpr std::uint8_t RecordGain = 0x1C;
inline constexpr std::uint8_t General = 0x20;
inline constexpr std::uint8_t ThreeDee = 0x22;
} // namespace reg

inline bool MuteBit(std::uint16_t value) {
    return (value & 0x8000) != 0;
}

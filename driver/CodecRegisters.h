#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The AC97 codec as every card presents it: a 5-bit mixer codec with the usual power-on values. The emulated
// card keeps its registers in this model, and a real card keeps its shadow of the controls in it, so both
// answer a register access alike. A register write changes only the register's writable bits; registers the
// codec does not have read 0 and ignore writes.
namespace driver {

inline constexpr std::size_t kCodecRegisterCount = 64; // even registers 0x00..0x7E

using CodecRegisters = std::array<std::uint16_t, kCodecRegisterCount>;

// Every register to its power-on value, as after a write to the reset register 0x00.
void ResetCodec(CodecRegisters& registers);

// The value a read of the register returns; odd numbers read 0. Only the low 7 bits of `reg` count.
std::uint16_t ReadCodec(const CodecRegisters& registers, std::uint8_t reg);

// A volume register's 5-bit fields as the codec takes a write: a set bit 5 of a field (bit 5 for the right
// field, bit 13 for the left) makes the field the quietest attenuation, 0x1F, as a 5-bit codec answers a
// 6-bit value, and is not kept. `left` and `right` say which of the fields the register has.
std::uint16_t FiveBitVolume(std::uint16_t value, bool left, bool right);

// A write as the codec takes it: a write to 0x00 resets the codec; odd numbers are ignored; a write sets the
// writable bits and keeps the rest; in a 5-bit volume field a written bit 5 (or 13) makes the field read
// 0x1F, the quietest attenuation, as a 5-bit codec answers a 6-bit value. Only the low 7 bits of `reg`
// count.
void WriteCodec(CodecRegisters& registers, std::uint8_t reg, std::uint16_t value);

} // namespace driver

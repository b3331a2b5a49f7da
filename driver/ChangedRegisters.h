#pragma once

#include "driver/CodecRegisters.h"

#include <bitset>
#include <cstdint>

// The codec registers that changed on the card since a program last asked, as the card tells it: a real
// card by the controls its events name, the emulated card by comparing its registers. A card that cannot
// tell which reports every register.
namespace driver {

class ChangedRegisters {
public:
    static ChangedRegisters Every() {
        ChangedRegisters every;
        every.registers_.set();
        return every;
    }

    // Only the low 7 bits of `reg` count, as on the codec; an odd number names no register.
    void Add(std::uint8_t reg) {
        if ((reg & 1) == 0) {
            registers_.set(Index(reg));
        }
    }
    void Add(const ChangedRegisters& other) { registers_ |= other.registers_; }
    bool Has(std::uint8_t reg) const { return (reg & 1) == 0 && registers_.test(Index(reg)); }
    bool None() const { return registers_.none(); }
    bool operator==(const ChangedRegisters&) const = default;

private:
    static std::size_t Index(std::uint8_t reg) { return (reg & 0x7F) / 2; }

    std::bitset<kCodecRegisterCount> registers_;
};

} // namespace driver

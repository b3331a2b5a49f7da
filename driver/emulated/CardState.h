#pragma once

#include "driver/CodecRegisters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// Everything the emulated card remembers, laid out exactly as it is stored in the card's state file. The
// file lives in the user's runtime folder and is read by this machine only, so the host's byte order is
// the file's byte order.
namespace driver {

// Misbehaviours a person or a test can switch on to try the console against a faulty card.
enum class CardFault : std::uint8_t {
    None = 0,
    NotReady = 1, // the codec's ready bit never sets
    Fail = 2,     // every request fails without writing the output buffer
    NoDevice = 3, // the device cannot be opened
};

inline constexpr std::uint32_t kCardStateVersion = 1;
inline constexpr std::array<char, 8> kCardStateMagic = {'O', 'R', 'V', 'C', 'A', 'R', 'D', '\0'};

struct CardState {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t setup;  // the setup port, as last written
    std::uint8_t latched; // the register number latched by the address port (7 bits)
    CardFault fault;
    std::array<std::uint8_t, 2> reserved;
    CodecRegisters registers; // register r at index r / 2
};
static_assert(std::is_trivially_copyable_v<CardState> && std::is_standard_layout_v<CardState>);
static_assert(sizeof(CardState) == 148, "the state file's layout");

// A card as it is after power-on: setup 0, nothing latched, no fault, every register at its power-on value.
CardState PowerOnCard();

// Whether a state read from the file is one this program wrote: magic, version, a 7-bit latch and a known
// fault. Anything else is replaced by a power-on card.
bool IsValidCardState(const CardState& state);

// The names of the faults as the card tool takes them: "none", "not-ready", "fail", "no-device".
std::optional<CardFault> ParseCardFault(std::string_view name);

} // namespace driver

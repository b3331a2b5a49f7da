#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// OSC 1.0 packets as they travel in one UDP datagram: a message (an address, a type tag string and the
// arguments, each padded to four bytes) or a bundle of such elements, each with its size. Reading is strict:
// a packet with anything out of place (no type tag string, a type it does not know, an argument or an
// element cut short, bytes left over, a bundle nested too deep or holding too many messages) is refused
// whole, so that a broken sender changes nothing at all. No Qt, so that the fuzzer reads it alone.
namespace osc {

// Larger datagrams are refused unread: the desk's messages are a few dozen bytes, and a bundle of every
// control fits many times over.
inline constexpr std::size_t kMaxPacketSize = 8192;
inline constexpr int kMaxBundleDepth = 4;
inline constexpr std::size_t kMaxMessagesPerPacket = 256;

struct Argument {
    // The argument's type tag: 'i' int32, 'h' int64, 'f' float32, 'd' float64, 's' or 'S' a string,
    // 'b' a blob, 't' a time tag, 'c' a character, 'r' a colour, 'm' MIDI, 'T' true, 'F' false, 'N' nil,
    // 'I' infinitum.
    char type = 'N';
    std::int64_t integer = 0; // i, h, t, c, r, m (the 32 bits as they came)
    double real = 0;          // f, d
    std::string text;         // s, S, b

    static Argument Int(std::int32_t value) { return {.type = 'i', .integer = value, .real = 0, .text = {}}; }
    static Argument Float(float value) { return {.type = 'f', .integer = 0, .real = value, .text = {}}; }
    static Argument String(std::string value) {
        return {.type = 's', .integer = 0, .real = 0, .text = std::move(value)};
    }
    bool operator==(const Argument&) const = default;
};

struct Message {
    std::string address;
    std::vector<Argument> arguments;
    bool operator==(const Message&) const = default;
};

// The messages of a packet in the order they stand, a bundle's and its bundles' in turn; nullopt for a
// packet that is refused. Time tags are read and not kept: the desk applies every message at once.
std::optional<std::vector<Message>> ReadPacket(std::span<const std::uint8_t> packet);

// One message as a packet. Only the types a reply of the desk carries: i, f and s.
std::vector<std::uint8_t> WriteMessage(const Message& message);

} // namespace osc

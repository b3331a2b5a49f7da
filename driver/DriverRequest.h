#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The 22-byte record that carries one port access to the card's driver: the codec layer writes it and every
// card reads it. Packed, little-endian:
//   0 Prefix (16)  2 Opcode (16)  4 six reserved bytes  10 Marker (16)  12 reserved (16)
//   14 Width (16)  16 Port (16)  18 Value (32)
// The layout is fixed by the driver, so it is written byte by byte rather than through a struct whose
// padding the compiler chooses.
namespace driver {

inline constexpr std::uint32_t kDriverRequestSize = 22;
inline constexpr std::uint16_t kRequestPrefix = 0x00A4;
inline constexpr std::uint16_t kOpcodeRead = 5;
inline constexpr std::uint16_t kOpcodeWrite = 6;
inline constexpr std::uint16_t kRequestMarker = 0x11A1;
// What a read request carries in its Value field: the driver fills the output buffer instead.
inline constexpr std::uint32_t kReadRequestValue = 0xFFFFFFFF;

using DriverRequestBytes = std::array<std::uint8_t, kDriverRequestSize>;

struct DriverRequest {
    std::uint16_t prefix = 0;
    std::uint16_t opcode = 0;
    std::uint16_t marker = 0;
    std::uint16_t width = 0;
    std::uint16_t port = 0;
    std::uint32_t value = 0;

    // The two forms the codec layer sends.
    static DriverRequest Write(std::uint16_t port, std::uint16_t width, std::uint32_t value);
    static DriverRequest Read(std::uint16_t port, std::uint16_t width);

    bool IsWrite() const { return opcode == kOpcodeWrite; }
    bool IsRead() const { return opcode == kOpcodeRead; }

    // All 22 bytes, the reserved ones zero.
    DriverRequestBytes Encode() const;
    // Reads the fields back from a buffer of exactly 22 bytes; nullopt for any other length. The fields
    // are taken as they stand: judging them is the driver's business.
    static std::optional<DriverRequest> Decode(const void* bytes, std::uint32_t length);

    friend bool operator==(const DriverRequest&, const DriverRequest&) = default;
};

// Bytes transferred by a read of the given width code (1, 2 or 4); 0 for a code that does not exist.
std::uint32_t WidthBytes(std::uint16_t width);

} // namespace driver

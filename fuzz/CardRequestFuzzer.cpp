// The emulated card's request decoding under arbitrary requests: every request the card accepts is one the
// driver contract allows, a refused request changes nothing, no request writes outside its output buffer,
// and the codec's read-only bits never change.
//
// Input: a run of 25-byte records, each applied to one card that lives for the whole input:
//   byte 0  bits 0-1: the fault switch for this request (none, not-ready, fail, no-device)
//           bit 2: send control code 19, else the code in byte 1
//           bit 3: no output buffer (a null pointer with the length of byte 2)
//           bit 4: send only the first (byte 1 mod 32) bytes of the request
//   byte 1  another control code, or the input length
//   byte 2  the output length; the buffer has exactly that many bytes
//   3..24   the 22 request bytes

#include "driver/CodecRegisters.h"
#include "driver/DeviceDriver.h"
#include "driver/emulated/CardPorts.h"
#include "driver/emulated/CardState.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kRecordSize = 25;
constexpr std::uint8_t kCanary = 0x5A;

// The codec's writable bits, from the card's published register table, kept apart from the card's own
// table so a slip in either shows. Registers missing here have no writable bit at all.
std::uint16_t WritableBits(std::uint8_t reg) {
    switch (reg) {
    case 0x02:
    case 0x04:
    case 0x10:
    case 0x12:
    case 0x14:
    case 0x16:
    case 0x18:
        return 0x9F1F;
    case 0x06:
        return 0x801F;
    case 0x08:
        return 0x0F0F;
    case 0x0A:
        return 0x801E;
    case 0x0C:
        return 0x801F;
    case 0x0E:
        return 0x805F;
    case 0x1A:
        return 0x0707;
    case 0x1C:
        return 0x8F0F;
    case 0x1E:
        return 0x800F;
    case 0x20:
        return 0xBF80;
    case 0x22:
        return 0x0F0F;
    case 0x26:
        return 0xFF00;
    default:
        return 0x0000;
    }
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "card request fuzzer: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) {
        Fail(what);
    }
}

std::uint16_t Get16(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t Get32(const std::uint8_t* bytes, std::size_t offset) {
    return Get16(bytes, offset) | (static_cast<std::uint32_t>(Get16(bytes, offset + 2)) << 16);
}

// What the driver contract says about a request, decided from the raw bytes.
struct Expected {
    bool served = false;
    bool write = false;
    std::uint16_t port = 0;
    std::uint32_t value = 0;
    std::uint32_t readBytes = 0;
};

Expected Judge(driver::CardFault fault, std::uint32_t code, const std::uint8_t* input,
               std::uint32_t inputLength, bool hasOutput, std::uint32_t outputLength) {
    Expected expected;
    if (fault == driver::CardFault::Fail || code != driver::kPortRequestCode || inputLength != 22) {
        return expected;
    }
    const std::uint16_t prefix = Get16(input, 0);
    const std::uint16_t opcode = Get16(input, 2);
    const std::uint16_t marker = Get16(input, 10);
    const std::uint16_t width = Get16(input, 14);
    const std::uint16_t port = Get16(input, 16);
    if (prefix != 0x00A4 || marker != 0x11A1 || (opcode != 5 && opcode != 6)) {
        return expected;
    }
    std::uint16_t portWidth = 0;
    std::uint32_t portBytes = 0;
    switch (port) {
    case 0x14:
        portWidth = 2;
        portBytes = 4;
        break;
    case 0x1C:
        portWidth = 1;
        portBytes = 2;
        break;
    case 0x1E:
        portWidth = 0;
        portBytes = 1;
        break;
    default:
        return expected;
    }
    if (width != portWidth) {
        return expected;
    }
    expected.write = opcode == 6;
    expected.port = port;
    expected.value = Get32(input, 18);
    if (expected.write) {
        expected.served = outputLength == 0;
    } else {
        expected.served = port != 0x14 && hasOutput && outputLength == portBytes;
        expected.readBytes = portBytes;
    }
    return expected;
}

void CheckReadOnlyBits(const driver::CardState& state) {
    static const driver::CardState powerOn = driver::PowerOnCard();
    for (std::uint8_t reg = 0; reg < 0x80; reg += 2) {
        const std::uint16_t fixed = static_cast<std::uint16_t>(~WritableBits(reg));
        Check((driver::ReadCodec(state.registers, reg) & fixed) ==
                  (driver::ReadCodec(powerOn.registers, reg) & fixed),
              "a read-only codec bit changed");
    }
}

void ServeOne(driver::CardState& state, const std::uint8_t* record) {
    const std::uint8_t control = record[0];
    state.fault = static_cast<driver::CardFault>(control & 0x03);
    const std::uint32_t code = (control & 0x04) != 0 ? driver::kPortRequestCode : record[1];
    const bool hasOutput = (control & 0x08) == 0;
    const std::uint32_t inputLength = (control & 0x10) != 0 ? record[1] % 32u : 22u;
    const std::uint32_t outputLength = record[2];

    // Exactly as long as the lengths claim, on the heap, so any access past them is caught.
    auto input = std::make_unique<std::uint8_t[]>(inputLength == 0 ? 1 : inputLength);
    std::memcpy(input.get(), record + 3, inputLength < 22 ? inputLength : 22);
    for (std::uint32_t i = 22; i < inputLength; ++i) {
        input[i] = 0;
    }
    std::unique_ptr<std::uint8_t[]> output;
    if (hasOutput) {
        output = std::make_unique<std::uint8_t[]>(outputLength == 0 ? 1 : outputLength);
        std::memset(output.get(), kCanary, outputLength == 0 ? 1 : outputLength);
    }

    const driver::CardState before = state;
    const Expected expected = Judge(state.fault, code, input.get(), inputLength, hasOutput, outputLength);
    const bool served =
        driver::ServeRequest(state, code, input.get(), inputLength, output.get(), outputLength);

    Check(served == expected.served, "the card's verdict differs from the request table");
    Check(driver::IsValidCardState(state), "a request left the card in a state it would refuse");
    Check(state.fault == before.fault, "a request changed the fault switch");
    CheckReadOnlyBits(state);
    if (!served || !expected.write) {
        Check(std::memcmp(&state, &before, sizeof state) == 0,
              "a refused request or a read changed the card");
    }
    if (hasOutput) {
        const std::uint32_t untouchedFrom = served ? expected.readBytes : 0;
        for (std::uint32_t i = untouchedFrom; i < outputLength; ++i) {
            Check(output[i] == kCanary, "the output buffer was written where it should not be");
        }
    }
    if (!served) {
        return;
    }
    if (expected.write) {
        switch (expected.port) {
        case 0x14:
            Check(state.setup == expected.value, "a setup write was not stored as written");
            break;
        case 0x1E:
            Check(state.latched == (expected.value & 0x7F), "an address write latched another number");
            break;
        default:
            Check(state.setup == before.setup && state.latched == before.latched,
                  "a data write touched the setup or the latch");
            break;
        }
        return;
    }
    std::uint32_t answer = 0;
    for (std::uint32_t i = 0; i < expected.readBytes; ++i) {
        answer |= static_cast<std::uint32_t>(output[i]) << (8 * i);
    }
    if (expected.port == 0x1E) {
        const std::uint32_t ready = state.fault == driver::CardFault::NotReady ? 0 : 0x80;
        Check(answer == (ready | state.latched), "a status read answered wrongly");
    } else {
        Check(answer == driver::ReadCodec(state.registers, state.latched), "a data read answered wrongly");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    driver::CardState state = driver::PowerOnCard();
    for (std::size_t offset = 0; offset + kRecordSize <= size; offset += kRecordSize) {
        ServeOne(state, data + offset);
    }
    return 0;
}

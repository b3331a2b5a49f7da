/*
 * Checks the codec's register rules with values that go in through WriteCodec and come back
 * through ReadCodec. Each case starts from a fresh power-on state, so no write can influence a
 * later one. A table covers the even registers under two write patterns, and further tests cover
 * oversized volume values, odd register numbers and the reset register.
 */
#include "driver/CodecRegisters.h"

#include <gtest/gtest.h>

namespace {

using driver::CodecRegisters;

CodecRegisters PowerOn() {
    CodecRegisters registers{};
    driver::ResetCodec(registers);
    return registers;
}

// What each register reads at power-on, after a write of 0x0000 and after a write of 0xDFDF (every bit but
// the two that a 5-bit codec turns into a full field). Registers not listed read 0 throughout.
struct RegisterCase {
    std::uint8_t reg;
    std::uint16_t powerOn;
    std::uint16_t afterZeros;
    std::uint16_t afterOnes;
};

// The last column is 0xDFDF without the bits the register lacks, for example 0x9F1F for 0x02. Rows
// with three equal values, such as 0x7C, cannot be changed, and 0x26 keeps its low 0x000F whatever
// is written.
constexpr RegisterCase kRegisters[] = {
    {0x02, 0x8000, 0x0000, 0x9F1F}, {0x04, 0x8000, 0x0000, 0x9F1F}, {0x06, 0x8000, 0x0000, 0x801F},
    {0x08, 0x0F0F, 0x0000, 0x0F0F}, {0x0A, 0x0000, 0x0000, 0x801E}, {0x0C, 0x8008, 0x0000, 0x801F},
    {0x0E, 0x8008, 0x0000, 0x805F}, {0x10, 0x8808, 0x0000, 0x9F1F}, {0x12, 0x8808, 0x0000, 0x9F1F},
    {0x14, 0x8808, 0x0000, 0x9F1F}, {0x16, 0x8808, 0x0000, 0x9F1F}, {0x18, 0x8808, 0x0000, 0x9F1F},
    {0x1A, 0x0000, 0x0000, 0x0707}, {0x1C, 0x8000, 0x0000, 0x8F0F}, {0x1E, 0x8000, 0x0000, 0x800F},
    {0x20, 0x0000, 0x0000, 0x9F80}, {0x22, 0x0000, 0x0000, 0x0F0F}, {0x26, 0x000F, 0x000F, 0xDF0F},
    {0x7C, 0x4F52, 0x4F52, 0x4F52}, {0x7E, 0x5601, 0x5601, 0x5601},
};

const RegisterCase* Find(std::uint8_t reg) {
    for (const RegisterCase& c : kRegisters) {
        if (c.reg == reg) {
            return &c;
        }
    }
    return nullptr;
}

TEST(CodecRegisters, everyRegisterTakesOnlyItsWritableBits) {
    // Register 0x00 is left out because writing to it resets the codec.
    for (std::uint8_t reg = 0x02; reg <= 0x7E; reg += 2) {
        const RegisterCase* c = Find(reg);
        const RegisterCase absent{reg, 0, 0, 0};
        const RegisterCase& expected = c != nullptr ? *c : absent;
        CodecRegisters registers = PowerOn();
        SCOPED_TRACE(testing::Message() << "register 0x" << std::hex << int(reg));
        EXPECT_EQ(driver::ReadCodec(registers, reg), expected.powerOn);
        driver::WriteCodec(registers, reg, 0x0000);
        EXPECT_EQ(driver::ReadCodec(registers, reg), expected.afterZeros);
        driver::WriteCodec(registers, reg, 0xDFDF);
        EXPECT_EQ(driver::ReadCodec(registers, reg), expected.afterOnes);
    }
}

TEST(CodecRegisters, sixBitValueInAFiveBitFieldReadsQuietest) {
    struct Case {
        std::uint8_t reg;
        std::uint16_t written;
        std::uint16_t reads;
    };
    // A set sixth bit fills its five-bit field: 0xA101 keeps the mute bit, its left half becomes
    // 0x1F and its right half stays 1, which gives 0x9F01. Register 0x06 has only the low field,
    // so the high bit is dropped. In 0x1C and 0x0A the extra bit is simply lost.
    const Case cases[] = {
        {0x10, 0x0020, 0x001F}, {0x10, 0x2000, 0x1F00}, {0x10, 0xA101, 0x9F01}, {0x02, 0x2020, 0x1F1F},
        {0x06, 0x2020, 0x001F}, {0x0E, 0x0060, 0x005F}, {0x1C, 0x2020, 0x0000}, {0x0A, 0x0020, 0x0000},
    };
    for (const Case& c : cases) {
        CodecRegisters registers = PowerOn();
        driver::WriteCodec(registers, c.reg, c.written);
        EXPECT_EQ(driver::ReadCodec(registers, c.reg), c.reads)
            << std::hex << "register 0x" << int(c.reg) << " written 0x" << c.written;
    }
}

TEST(CodecRegisters, oddRegistersReadZeroAndIgnoreWrites) {
    CodecRegisters registers = PowerOn();
    // Register 0x10 powers on as 0x8808, so a zero that slipped through to the even neighbour
    // would show in the comparison.
    driver::WriteCodec(registers, 0x11, 0x0000);
    driver::WriteCodec(registers, 0x01, 0x0000);
    EXPECT_EQ(registers, PowerOn());
    EXPECT_EQ(driver::ReadCodec(registers, 0x11), 0);
    EXPECT_EQ(driver::ReadCodec(registers, 0x7D), 0);
}

TEST(CodecRegisters, writeToTheResetRegisterRestoresPowerOn) {
    CodecRegisters registers = PowerOn();
    driver::WriteCodec(registers, 0x10, 0x0000);
    driver::WriteCodec(registers, 0x20, 0x8080);
    driver::WriteCodec(registers, 0x00, 0x1234);
    EXPECT_EQ(registers, PowerOn());
    EXPECT_EQ(driver::ReadCodec(registers, 0x00), 0);
}

} // namespace

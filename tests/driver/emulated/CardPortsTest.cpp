#include "driver/emulated/CardPorts.h"

#include "codec/Ac97.h"
#include "driver/DriverRequest.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using driver::CardState;
using driver::DriverRequest;

// A request as the codec layer sends it, which a test may then spoil.
struct Sent {
    std::uint32_t code = 19;
    driver::DriverRequestBytes bytes{};
    std::uint32_t inputLength = 22;
    bool withOutput = false;
    std::uint32_t outputLength = 0;
};

Sent Write(std::uint16_t port, std::uint16_t width, std::uint32_t value) {
    return {19, DriverRequest::Write(port, width, value).Encode(), 22, false, 0};
}

Sent Read(std::uint16_t port, std::uint16_t width) {
    return {19, DriverRequest::Read(port, width).Encode(), 22, true, driver::WidthBytes(width)};
}

class CardPorts : public ::testing::Test {
protected:
    // Serves the request; the output buffer starts as 0xAA bytes so that untouched bytes show.
    bool Serve(const Sent& sent) {
        output.fill(0xAA);
        return driver::ServeRequest(state, sent.code, sent.bytes.data(), sent.inputLength,
                                    sent.withOutput ? output.data() : nullptr, sent.outputLength);
    }
    std::uint32_t ReadValue(std::uint16_t port, std::uint16_t width) {
        EXPECT_TRUE(Serve(Read(port, width)));
        std::uint32_t value = 0;
        std::memcpy(&value, output.data(), driver::WidthBytes(width));
        return value;
    }

    CardState state = driver::PowerOnCard();
    std::array<std::uint8_t, 8> output{};
};

TEST_F(CardPorts, addressPortLatchesSevenBitsAndReportsReady) {
    EXPECT_TRUE(Serve(Write(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0x90)));
    EXPECT_EQ(state.latched, 0x10);
    EXPECT_EQ(ReadValue(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8), 0x90u);
    EXPECT_EQ(output[1], 0xAA) << "a read writes its width and no more";
}

TEST_F(CardPorts, dataPortReadsAndWritesTheLatchedRegister) {
    Serve(Write(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0x12));
    EXPECT_EQ(ReadValue(driver::PORT_CODEC_DATA, driver::WIDTH_16), 0x8808u);
    EXPECT_EQ(output[2], 0xAA);
    EXPECT_TRUE(Serve(Write(driver::PORT_CODEC_DATA, driver::WIDTH_16, 0x0A0B)));
    EXPECT_EQ(state.registers[0x12 / 2], 0x0A0B);
}

TEST_F(CardPorts, setupPortStoresWhatIsWritten) {
    EXPECT_TRUE(Serve(Write(driver::PORT_SETUP, driver::WIDTH_32, 0x00004013)));
    EXPECT_EQ(state.setup, 0x00004013u);
}

TEST_F(CardPorts, malformedRequestsAreRefusedAndChangeNothing) {
    const Sent dataWrite = Write(driver::PORT_CODEC_DATA, driver::WIDTH_16, 0x0000);
    const auto spoilt = [](Sent sent, std::size_t offset, std::uint8_t byte) {
        sent.bytes[offset] = byte;
        return sent;
    };
    const auto with = [](Sent sent, const std::function<void(Sent&)>& change) {
        change(sent);
        return sent;
    };
    const struct {
        const char* name;
        Sent sent;
    } cases[] = {
        {"control code", with(dataWrite, [](Sent& s) { s.code = 18; })},
        {"input length", with(dataWrite, [](Sent& s) { s.inputLength = 21; })},
        {"prefix", spoilt(dataWrite, 0, 0xA5)},
        {"opcode", spoilt(dataWrite, 2, 7)},
        {"marker", spoilt(dataWrite, 10, 0xA2)},
        {"width code", Write(driver::PORT_CODEC_DATA, 3, 0x0000)},
        {"port", Write(0x18, driver::WIDTH_16, 0x0000)},
        {"width for the port", Write(driver::PORT_CODEC_DATA, driver::WIDTH_32, 0x0000)},
        {"address port as 16 bits", Write(driver::PORT_CODEC_ADDRESS, driver::WIDTH_16, 0x10)},
        {"write with an output", with(dataWrite, [](Sent& s) { s.withOutput = true, s.outputLength = 2; })},
        {"read output too short",
         with(Read(driver::PORT_CODEC_DATA, driver::WIDTH_16), [](Sent& s) { s.outputLength = 1; })},
        {"read output too long",
         with(Read(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8), [](Sent& s) { s.outputLength = 4; })},
        {"read without a buffer",
         with(Read(driver::PORT_CODEC_DATA, driver::WIDTH_16), [](Sent& s) { s.withOutput = false; })},
        {"setup read", Read(driver::PORT_SETUP, driver::WIDTH_32)},
    };
    state.latched = 0x10;
    const CardState before = state;
    for (const auto& c : cases) {
        EXPECT_FALSE(Serve(c.sent)) << c.name;
        EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0) << c.name;
        EXPECT_EQ(output[0], 0xAA) << c.name;
    }
}

TEST_F(CardPorts, failFaultFailsEveryRequestWithoutTouchingTheBuffer) {
    state.fault = driver::CardFault::Fail;
    const CardState before = state;
    EXPECT_FALSE(Serve(Read(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8)));
    EXPECT_EQ(output[0], 0xAA);
    EXPECT_FALSE(Serve(Write(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0x10)));
    EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0);
}

TEST_F(CardPorts, notReadyFaultClearsTheReadyBit) {
    state.fault = driver::CardFault::NotReady;
    Serve(Write(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0x1C));
    EXPECT_EQ(ReadValue(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8), 0x1Cu);
}

} // namespace

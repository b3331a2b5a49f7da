#include "codec/Ac97.h"
#include "driver/DriverRequest.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/CardFile.h"
#include "tests/support/core/CodecFields.h"
#include "tests/support/core/TempRuntimeFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using driver::CardFault;
using driver::CardState;

// The codec layer on the default driver, the emulated card, in a runtime folder of the test's own.
class EmulatedCard : public ::testing::Test {
protected:
    void SetUp() override {
        codec.SetTickCount([this] { return ticks++; });
        codec.SetSleep([this](std::uint32_t milliseconds) { ticks += milliseconds; });
        codec.SetMessageBox([this](std::string_view text, std::string_view) { boxes.emplace_back(text); });
    }
    // Changes the card the way the card tool does, beside the codec layer.
    void OnCard(const std::function<void(CardState&)>& change) {
        std::string error;
        const auto file = driver::CardFile::Open(error);
        ASSERT_TRUE(file) << error;
        file->Access(change);
    }
    CardState Card() {
        CardState seen{};
        OnCard([&](CardState& state) { seen = state; });
        return seen;
    }

    TempRuntimeFolder runtime;
    Ac97 codec;
    std::uint32_t ticks = 0;
    std::vector<std::string> boxes;
};

TEST_F(EmulatedCard, isTheDefaultDriverAndKeepsWhatTheCodecLayerWrites) {
    ASSERT_TRUE(codec.Open());
    EXPECT_TRUE(codec.Initialize());
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_LINE, 31, 1));
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_LINE, 20, 2));
    EXPECT_TRUE(codec.SetRecordSource(4));
    const CardState card = Card();
    EXPECT_EQ(card.setup, 0x00004013u);
    EXPECT_EQ(card.registers[0x10 / 2], 0x800B);
    EXPECT_EQ(card.registers[0x1A / 2], 0x0404);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EmulatedCard, registersOutliveAClosedChannelUntilTheNextReset) {
    ASSERT_TRUE(codec.Open());
    codec.SetDestinationMute(Ac97::DEST_CD, 0);
    codec.SetMicBoost(1);
    ASSERT_TRUE(codec.Close());
    ASSERT_TRUE(codec.Open());
    EXPECT_EQ(DestinationMuted(codec, Ac97::DEST_CD), false);
    EXPECT_EQ(MicBoost(codec), true);
    codec.Initialize();
    EXPECT_EQ(DestinationMuted(codec, Ac97::DEST_CD), true);
    EXPECT_EQ(MicBoost(codec), false);
}

TEST_F(EmulatedCard, noDeviceFaultRefusesTheOpen) {
    OnCard([](CardState& state) { state.fault = CardFault::NoDevice; });
    EXPECT_FALSE(codec.Open());
    OnCard([](CardState& state) { state.fault = CardFault::None; });
    EXPECT_TRUE(codec.Open());
}

TEST_F(EmulatedCard, failFaultFailsRequestsAndDeliversTheFill) {
    ASSERT_TRUE(codec.Open());
    OnCard([](CardState& state) { state.fault = CardFault::Fail; });
    std::uint16_t value = 0;
    EXPECT_FALSE(codec.ReadRegister(0x7C, &value));
    EXPECT_EQ(value, 0xFFFF);
    EXPECT_EQ(RecordSource(codec), std::nullopt);
}

TEST_F(EmulatedCard, notReadyFaultMakesInitializeWarn) {
    ASSERT_TRUE(codec.Open());
    OnCard([](CardState& state) {
        state.fault = CardFault::NotReady;
        state.registers[0x10 / 2] = 0x0000;
    });
    EXPECT_FALSE(codec.Initialize());
    EXPECT_EQ(boxes, std::vector<std::string>{"FATAL: AC97 Codec not ready?"});
    EXPECT_EQ(Card().registers[0x10 / 2], 0x0000) << "no reset went through";
}

TEST_F(EmulatedCard, refusesARequestThatIsNotAPortRequest) {
    const auto channel = driver::DriverTable::Open(driver::kCardDeviceName);
    ASSERT_TRUE(channel);
    const auto bytes = driver::DriverRequest::Write(driver::PORT_SETUP, driver::WIDTH_32, 5).Encode();
    EXPECT_FALSE(channel->Control(18, bytes.data(), 22, nullptr, 0));
    EXPECT_TRUE(channel->Control(19, bytes.data(), 22, nullptr, 0));
    EXPECT_EQ(Card().setup, 5u);
    EXPECT_TRUE(channel->Close());
}

} // namespace

#include "driver/alsa/AlsaCard.h"

#include "codec/Ac97.h"
#include "driver/DriverRequest.h"
#include "driver/choice/DriverTable.h"
#include "tests/support/core/CodecFields.h"
#include "tests/support/core/TestAlsaCard.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <poll.h>

namespace {

using driver::CardSummary;

bool Readable(int descriptor) {
    pollfd entry{descriptor, POLLIN, 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}

// The codec layer on the test card through alsa-lib, as the program drives a real card.
class AlsaCard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(codec.Open()); }
    void TearDown() override { codec.Close(); }

    std::uint16_t Register(std::uint8_t reg) {
        std::uint16_t value = 0;
        EXPECT_TRUE(codec.ReadRegister(reg, &value));
        return value;
    }

    TestAlsaCard card;
    Ac97 codec;
    CardSummary summary;
    driver::ScopedDriver driver{std::string(driver::kCardDeviceName), [this] {
                                    std::string error;
                                    return driver::OpenAlsaCard(TestAlsaCard::kDevice, error, summary);
                                }};
};

TEST_F(AlsaCard, namesTheCardAndWhatItLacks) {
    EXPECT_EQ(summary.title, "SB Live! Value [CT4832], SigmaTel STAC9721,23 (sblive)");
    EXPECT_EQ(summary.lacking, std::vector<std::string>{"In-2-Out"});
}

TEST_F(AlsaCard, aCardThatCannotBeOpenedIsOneLineOfTheProgramsOwnWithAlsasReason) {
    std::string error;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(driver::OpenAlsaCard("nosuchcard", error, summary), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(error, "nosuchcard: No such file or directory (Invalid CTL nosuchcard)");
}

TEST_F(AlsaCard, deskChangesLandInTheControls) {
    ASSERT_TRUE(codec.Initialize());
    codec.SetDestinationVolume(Ac97::DEST_LINE, 20, 1);
    codec.SetDestinationVolume(Ac97::DEST_LINE, 25, 2);
    codec.SetDestinationMute(Ac97::DEST_LINE, 0);
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{20, 25}));
    EXPECT_EQ(card.Get("Line Playback Switch"), (std::array<long, 2>{1, 0}));
    codec.SetRecordSource(4);
    EXPECT_EQ(card.Get("Capture Source"), (std::array<long, 2>{4, 4}));
    codec.SetMicBoost(1);
    codec.SetGeneralFlags(0x2100, 0x2100);
    EXPECT_EQ(card.Get("Mic Boost (+20dB)"), (std::array<long, 2>{1, 0}));
    EXPECT_EQ(card.Get("Mic Select"), (std::array<long, 2>{1, 0}));
    EXPECT_EQ(card.Get("3D Control - Switch"), (std::array<long, 2>{1, 0}));
    // Found only by the full id the element list gives.
    codec.Set3DDepth(2);
    EXPECT_EQ(card.Get("3D Control Sigmatel - Depth"), (std::array<long, 2>{2, 0}));
    EXPECT_EQ(ThreeDeeDepth(codec), 2);
    // The DSP's control of the same name at index 1 is not the codec's.
    codec.SetDestinationVolume(Ac97::DEST_PCM, 31, 3);
    EXPECT_EQ(card.Get("PCM Playback Volume"), (std::array<long, 2>{31, 31}));
    // The reset write leaves the shared card alone.
    ASSERT_TRUE(codec.Initialize());
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{20, 25}));
}

TEST_F(AlsaCard, readsShowChangesMadeByOtherPrograms) {
    card.Set("CD Playback Switch", {0, 0});
    card.Set("CD Playback Volume", {31, 0});
    EXPECT_EQ(Register(0x12), 0x801F);
    EXPECT_EQ(DestinationMuted(codec, Ac97::DEST_CD), true);
    card.Set("Capture Source", {5, 5});
    EXPECT_EQ(RecordSource(codec), 5);
}

TEST_F(AlsaCard, theChangeDescriptorWakesOnOutsideChangesAndOwnWritesAndDrains) {
    std::string error;
    CardSummary ignored;
    const std::unique_ptr<driver::DeviceChannel> channel =
        driver::OpenAlsaCard(TestAlsaCard::kDevice, error, ignored);
    ASSERT_NE(channel, nullptr) << error;
    const int descriptor = channel->ChangeDescriptor();
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(channel->ChangeDescriptor(), descriptor) << "one descriptor for the channel's life";
    EXPECT_FALSE(Readable(descriptor));

    card.Set("Aux Playback Volume", {3, 4});
    EXPECT_TRUE(Readable(descriptor));
    channel->TakeChanges();
    EXPECT_FALSE(Readable(descriptor)) << "drained";

    // A write through another handle (the codec layer's channel) tells this one.
    codec.SetDestinationMute(Ac97::DEST_AUX, 0);
    EXPECT_TRUE(Readable(descriptor));
    channel->TakeChanges();
    EXPECT_FALSE(Readable(descriptor));

    // So does a write through the channel itself, as the kernel tells every subscriber.
    const auto send = [&](std::uint16_t port, std::uint16_t width, std::uint32_t value) {
        const driver::DriverRequestBytes bytes = driver::DriverRequest::Write(port, width, value).Encode();
        return channel->Control(driver::kPortRequestCode, bytes.data(), driver::kDriverRequestSize, nullptr,
                                0);
    };
    ASSERT_TRUE(send(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0x16));
    ASSERT_TRUE(send(driver::PORT_CODEC_DATA, driver::WIDTH_16, 0x8000));
    EXPECT_EQ(card.Get("Aux Playback Switch"), (std::array<long, 2>{0, 0}));
    EXPECT_TRUE(Readable(descriptor));
    channel->TakeChanges();
    EXPECT_FALSE(Readable(descriptor));
    channel->TakeChanges();
    EXPECT_FALSE(Readable(descriptor)) << "taking nothing does not block";
}

// The events name the controls that changed; the card reports the registers those controls hold a field
// of, so the desk reads nothing else.
TEST_F(AlsaCard, theEventsNameTheRegistersWhoseControlsChanged) {
    std::string error;
    CardSummary ignored;
    const std::unique_ptr<driver::DeviceChannel> channel =
        driver::OpenAlsaCard(TestAlsaCard::kDevice, error, ignored);
    ASSERT_NE(channel, nullptr) << error;
    const auto registers = [](std::initializer_list<std::uint8_t> list) {
        driver::ChangedRegisters changed;
        for (std::uint8_t reg : list) {
            changed.Add(reg);
        }
        return changed;
    };
    EXPECT_EQ(channel->TakeChanges(), driver::ChangedRegisters::Every()) << "cannot tell before it listens";
    ASSERT_GE(channel->ChangeDescriptor(), 0);

    struct Case {
        const char* control;
        std::array<long, 2> value;
        driver::ChangedRegisters expected;
    };
    const Case cases[] = {
        {"Aux Playback Volume", {3, 4}, registers({0x16})},
        {"Mic Boost (+20dB)", {1, 1}, registers({0x0E})},
        {"Capture Volume", {2, 2}, registers({0x1C})},
        {"3D Control Sigmatel - Depth", {2, 2}, registers({0x22})},
        {"Mic Select", {1, 1}, registers({0x20})},
        {"External Amplifier", {0, 0}, registers({})}, // no field of a register the desk drives
        {"CD Playback Switch", {1, 1}, registers({0x12})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(card.Set(c.control, c.value));
        EXPECT_EQ(channel->TakeChanges(), c.expected);
    }
    ASSERT_TRUE(card.Set("Line Playback Volume", {1, 2}));
    ASSERT_TRUE(card.Set("CD Playback Switch", {0, 0}));
    EXPECT_EQ(channel->TakeChanges(), registers({0x10, 0x12})) << "several at once";
    EXPECT_TRUE(channel->TakeChanges().None());
}

TEST_F(AlsaCard, aCardThatGoesAwayFailsRequestsWithoutHarmAndTellsOfNoMoreChanges) {
    codec.SetDestinationVolume(Ac97::DEST_CD, 10, 3);
    const int descriptor = codec.ChangeDescriptor();
    ASSERT_GE(descriptor, 0);
    card.SetPresent(false);
    // The descriptor of a card gone away keeps polling readable, as the kernel's does; the channel gives it
    // up once it has seen the card gone.
    EXPECT_TRUE(Readable(descriptor));
    codec.TakeChanges();
    EXPECT_EQ(codec.ChangeDescriptor(), -1);
    std::uint16_t value = 0;
    EXPECT_FALSE(codec.ReadRegister(0x12, &value));
    EXPECT_FALSE(codec.WriteRegister(0x12, 0x0000));
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_CD, 31, 3)) << "the desk goes on";
    card.SetPresent(true);
    EXPECT_EQ(card.Get("CD Playback Volume"), (std::array<long, 2>{10, 10})) << "nothing written meanwhile";
}

} // namespace

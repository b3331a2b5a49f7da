#include "codec/Ac97.h"
#include "tests/support/core/FakeCard.h"

#include <gtest/gtest.h>

namespace {

using Writes = FakeCard::Writes;

class Channel : public ::testing::Test {
protected:
    void TearDown() override { Ac97::Close(); }

    FakeCard card;
    FakeCard::Install install{card};
};

TEST_F(Channel, openReusesAnOpenChannel) {
    EXPECT_TRUE(Ac97::Open());
    EXPECT_TRUE(Ac97::Open());
    EXPECT_EQ(card.opens, 1);
}

TEST_F(Channel, missingDriverLeavesTheChannelClosed) {
    card.openFails = true;
    EXPECT_FALSE(Ac97::Open());
    EXPECT_FALSE(Ac97::WriteRegister(0x02, 0));
    EXPECT_FALSE(Ac97::Close());
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(Channel, closeOnAClosedChannelFailsWithoutACall) {
    EXPECT_FALSE(Ac97::Close());
    EXPECT_EQ(card.closes, 0);
}

TEST_F(Channel, failedCloseStillClosesTheChannel) {
    ASSERT_TRUE(Ac97::Open());
    card.closeFails = true;
    EXPECT_FALSE(Ac97::Close());
    EXPECT_EQ(card.closes, 1);
    EXPECT_FALSE(Ac97::Close());
    EXPECT_EQ(card.closes, 1);
    EXPECT_FALSE(Ac97::WriteRegister(0x02, 0));
}

TEST_F(Channel, closedChannelSendsNoRequest) {
    EXPECT_FALSE(Ac97::Initialize());
    EXPECT_FALSE(Ac97::WriteRegister(0x10, 0x0000));
    EXPECT_TRUE(card.requests.empty());
    EXPECT_TRUE(card.boxes.empty());
}

TEST_F(Channel, everyAccessSendsItsRequestWithTheRightOutputLength) {
    ASSERT_TRUE(Ac97::Open());
    std::uint32_t out = 0;
    struct Case {
        bool write;
        std::uint16_t port;
        std::uint16_t width;
        std::uint32_t outputLength;
    };
    const Case cases[] = {
        {true, Ac97::PORT_SETUP, Ac97::WIDTH_32, 0},
        {true, Ac97::PORT_CODEC_ADDRESS, Ac97::WIDTH_8, 0},
        {true, Ac97::PORT_CODEC_DATA, Ac97::WIDTH_16, 0},
        {false, Ac97::PORT_CODEC_ADDRESS, Ac97::WIDTH_8, 1},
        {false, Ac97::PORT_CODEC_DATA, Ac97::WIDTH_16, 2},
        {false, Ac97::PORT_SETUP, Ac97::WIDTH_32, 4},
    };
    for (const Case& c : cases) {
        if (c.write) {
            Ac97::WritePort(c.port, c.width, 0x12);
        } else {
            Ac97::ReadPort(c.port, c.width, &out);
        }
    }
    ASSERT_EQ(card.requests.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FakeCard::Request& r = card.requests[i];
        const Case& c = cases[i];
        const driver::DriverRequest expected = c.write ? driver::DriverRequest::Write(c.port, c.width, 0x12)
                                                       : driver::DriverRequest::Read(c.port, c.width);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.code, 19u);
        EXPECT_EQ(r.inputLength, 22u);
        EXPECT_EQ(r.bytes, expected.Encode());
        EXPECT_EQ(r.outputLength, c.outputLength);
        EXPECT_EQ(r.hasOutput, !c.write);
    }
}

TEST_F(Channel, failedReadFillsTheDestinationWithOnesOfItsWidth) {
    ASSERT_TRUE(Ac97::Open());
    card.failAll = true;
    struct Case {
        std::uint16_t width;
        std::uint32_t expected;
    };
    for (const Case c :
         {Case{Ac97::WIDTH_8, 0x000000FF}, {Ac97::WIDTH_16, 0x0000FFFF}, {Ac97::WIDTH_32, 0xFFFFFFFF}}) {
        std::uint32_t out = 0;
        EXPECT_FALSE(Ac97::ReadPort(Ac97::PORT_CODEC_DATA, c.width, &out));
        EXPECT_EQ(out, c.expected) << "width code " << c.width;
    }
}

TEST_F(Channel, readDeliversThePortValueLittleEndian) {
    ASSERT_TRUE(Ac97::Open());
    card.setReg(0x7C, 0x4F52);
    std::uint16_t value = 0;
    EXPECT_TRUE(Ac97::ReadRegister(0x7C, &value));
    EXPECT_EQ(value, 0x4F52);
}

TEST_F(Channel, registerReadSendsTheDataReadEvenWhenAddressingFailed) {
    ASSERT_TRUE(Ac97::Open());
    card.setReg(0x00, 0x1234);
    card.failWhen = [](const FakeCard::Request& r) { return r.write && r.port == Ac97::PORT_CODEC_ADDRESS; };
    std::uint16_t value = 0;
    EXPECT_FALSE(Ac97::ReadRegister(0x10, &value));
    ASSERT_EQ(card.requests.size(), 2u);
    EXPECT_TRUE(card.requests[1].read);
    EXPECT_EQ(card.requests[1].port, Ac97::PORT_CODEC_DATA);
    EXPECT_EQ(value, 0x1234); // the data port answered from the register latched before
}

TEST_F(Channel, readyCodecIsWrittenWithoutWaiting) {
    ASSERT_TRUE(Ac97::Open());
    EXPECT_TRUE(Ac97::WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 1);
    EXPECT_EQ(card.requests.size(), 3u);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
    EXPECT_EQ(card.ticks, 0u);
}

TEST_F(Channel, codecNeverReadyIsPolled101TimesFiveMillisecondsApartAndNotWritten) {
    ASSERT_TRUE(Ac97::Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    card.ticks = 0xFFFFFFF0; // the tick count wraps during the wait, which must not stall it
    EXPECT_FALSE(Ac97::WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101);
    EXPECT_EQ(card.requests.size(), 101u);
    for (std::size_t i = 1; i < card.requests.size(); ++i) {
        EXPECT_GE(static_cast<std::uint32_t>(card.requests[i].tick - card.requests[i - 1].tick), 5u)
            << "poll " << i;
    }
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(Channel, codecReadyAtTheLastPollIsWritten) {
    ASSERT_TRUE(Ac97::Open());
    card.readyAfterPolls = 100;
    EXPECT_TRUE(Ac97::WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
}

TEST_F(Channel, failedStatusReadEndsTheWaitAndTheWriteReportsFailure) {
    ASSERT_TRUE(Ac97::Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    card.failWhen = [](const FakeCard::Request& r) { return r.read && r.port == Ac97::PORT_CODEC_ADDRESS; };
    EXPECT_FALSE(Ac97::WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 1);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
}

TEST_F(Channel, modifyChangesOnlyTheMaskedBits) {
    ASSERT_TRUE(Ac97::Open());
    card.setReg(0x10, 0x8808);
    EXPECT_TRUE(Ac97::ModifyRegister(0x10, 0x1F1F, 0x1F00));
    EXPECT_EQ(card.reg(0x10), 0x9F08);
    EXPECT_TRUE(Ac97::ModifyRegister(0x10, 0xFFFF, 0));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x9F08}, {0x10, 0x9F08}}));
    EXPECT_EQ(card.requests.size(), 10u);
}

TEST_F(Channel, modifyWhoseReadFailedWritesNothing) {
    ASSERT_TRUE(Ac97::Open());
    card.setReg(0x10, 0x0808);
    card.failWhen = [](const FakeCard::Request& r) { return r.read && r.port == Ac97::PORT_CODEC_DATA; };
    EXPECT_FALSE(Ac97::ModifyRegister(0x10, 0x8000, 0x8000));
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(card.statusPolls(), 0);
    EXPECT_EQ(card.reg(0x10), 0x0808);
}

TEST_F(Channel, initializeSetsUpTheLinkAroundACodecReset) {
    ASSERT_TRUE(Ac97::Open());
    card.setReg(0x02, 0x1234);
    EXPECT_TRUE(Ac97::Initialize());
    EXPECT_EQ(card.setupWrites(), (std::vector<std::uint32_t>{0x00070000, 0x00004010, 0x00004013}));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x00, 0x0000}}));
    // The reset write sits between the second and the third setup write.
    ASSERT_EQ(card.requests.size(), 6u);
    EXPECT_EQ(card.requests[4].port, Ac97::PORT_CODEC_DATA);
    EXPECT_EQ(card.requests[5].port, Ac97::PORT_SETUP);
    EXPECT_TRUE(card.boxes.empty());
}

TEST_F(Channel, initializeWithACodecNeverReadyWarnsOnceAfterTheLastSetupWrite) {
    ASSERT_TRUE(Ac97::Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    EXPECT_FALSE(Ac97::Initialize());
    ASSERT_EQ(card.boxes.size(), 1u);
    EXPECT_EQ(card.boxes[0].text, "FATAL: AC97 Codec not ready?");
    EXPECT_EQ(card.boxes[0].caption, "AC97 VXD Handler");
    EXPECT_EQ(card.boxes[0].requestsBefore, card.requests.size());
    EXPECT_EQ(card.setupWrites(), (std::vector<std::uint32_t>{0x00070000, 0x00004010, 0x00004013}));
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

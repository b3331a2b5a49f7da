/*
 * Drives a codec against a fake card and checks which requests it sends, in what order and how far
 * apart in time. A register write polls the ready bit, then writes the address and the data; a
 * register read writes the address and reads the data. The fake records requests, sleeps and
 * message boxes, and its fields choose when it is ready and what fails. The codec must be opened
 * before anything reaches the card. It also remembers a ready wait that gave up, until it sees the
 * codec ready or the channel is reopened.
 */
#include "codec/Ac97.h"
#include "tests/support/core/FakeCard.h"

#include <gtest/gtest.h>

namespace {

using Writes = FakeCard::Writes;

class Channel : public ::testing::Test {
protected:
    // The order of these members matters: install is built from card, and the codec reference is
    // taken from install.
    FakeCard card;
    FakeCard::Install install{card};
    Ac97& codec = install.codec;
};

TEST_F(Channel, openReusesAnOpenChannel) {
    EXPECT_TRUE(codec.Open());
    EXPECT_TRUE(codec.Open());
    EXPECT_EQ(card.opens, 1);
}

TEST_F(Channel, eachCodecHasAChannelOfItsOwn) {
    ASSERT_TRUE(codec.Open());
    Ac97 other;
    EXPECT_FALSE(other.IsOpen());
    EXPECT_FALSE(other.WriteRegister(0x02, 0)) << "a closed codec sends nothing, whatever another one holds";
    EXPECT_TRUE(card.requests.empty());
    ASSERT_TRUE(other.Open());
    EXPECT_EQ(card.opens, 2);
    // Closing one codec must leave the other's channel open and usable, so the open state can't be
    // shared between objects.
    EXPECT_TRUE(other.Close());
    EXPECT_TRUE(codec.IsOpen());
    EXPECT_TRUE(codec.WriteRegister(0x02, 0));
}

TEST_F(Channel, aCodecClosesItsChannelWhenItGoes) {
    {
        // Nothing calls Close in this block; the one close counted comes from the destructor.
        Ac97 own;
        ASSERT_TRUE(own.Open());
    }
    EXPECT_EQ(card.closes, 1);
}

TEST_F(Channel, missingDriverLeavesTheChannelClosed) {
    card.openFails = true;
    EXPECT_FALSE(codec.Open());
    EXPECT_FALSE(codec.WriteRegister(0x02, 0));
    EXPECT_FALSE(codec.Close());
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(Channel, closeOnAClosedChannelFailsWithoutACall) {
    EXPECT_FALSE(codec.Close());
    EXPECT_EQ(card.closes, 0);
}

TEST_F(Channel, failedCloseStillClosesTheChannel) {
    ASSERT_TRUE(codec.Open());
    card.closeFails = true;
    // The channel is given up even when the driver reports a failed close. The second Close
    // therefore returns false without another call, and the count stays at 1.
    EXPECT_FALSE(codec.Close());
    EXPECT_EQ(card.closes, 1);
    EXPECT_FALSE(codec.Close());
    EXPECT_EQ(card.closes, 1);
    EXPECT_FALSE(codec.WriteRegister(0x02, 0));
}

TEST_F(Channel, closedChannelSendsNoRequest) {
    // Initialize also stays quiet on a closed channel: it shows no warning box, unlike on an open
    // channel whose codec never becomes ready.
    EXPECT_FALSE(codec.Initialize());
    EXPECT_FALSE(codec.WriteRegister(0x10, 0x0000));
    EXPECT_TRUE(card.requests.empty());
    EXPECT_TRUE(card.boxes.empty());
}

TEST_F(Channel, everyAccessSendsItsRequestWithTheRightOutputLength) {
    ASSERT_TRUE(codec.Open());
    std::uint32_t out = 0;
    struct Case {
        bool write;
        std::uint16_t port;
        std::uint16_t width;
        std::uint32_t outputLength;
    };
    // A write asks for no output; a read asks for as many bytes as its width, so 1, 2 or 4.
    const Case cases[] = {
        {true, driver::PORT_SETUP, driver::WIDTH_32, 0},
        {true, driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 0},
        {true, driver::PORT_CODEC_DATA, driver::WIDTH_16, 0},
        {false, driver::PORT_CODEC_ADDRESS, driver::WIDTH_8, 1},
        {false, driver::PORT_CODEC_DATA, driver::WIDTH_16, 2},
        {false, driver::PORT_SETUP, driver::WIDTH_32, 4},
    };
    for (const Case& c : cases) {
        if (c.write) {
            codec.WritePort(c.port, c.width, 0x12);
        } else {
            codec.ReadPort(c.port, c.width, &out);
        }
    }
    // Six accesses give exactly six requests: access to a raw port adds no ready poll, even when
    // it writes the data port. The loop below relies on this to pair requests with cases by index.
    ASSERT_EQ(card.requests.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FakeCard::Request& r = card.requests[i];
        const Case& c = cases[i];
        // The expected bytes come from the driver's own encoder, so they prove that port, width
        // and value are passed on. The code and the lengths are checked against plain numbers.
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
    ASSERT_TRUE(codec.Open());
    card.failAll = true;
    struct Case {
        std::uint16_t width;
        std::uint32_t expected;
    };
    for (const Case c : {Case{driver::WIDTH_8, 0x000000FF},
                         {driver::WIDTH_16, 0x0000FFFF},
                         {driver::WIDTH_32, 0xFFFFFFFF}}) {
        // Starts at 0 so that the ones can only come from the failed read. An 8-bit read must give
        // 0xFF with the upper 24 bits clear, not 32 ones.
        std::uint32_t out = 0;
        EXPECT_FALSE(codec.ReadPort(driver::PORT_CODEC_DATA, c.width, &out));
        EXPECT_EQ(out, c.expected) << "width code " << c.width;
    }
}

TEST_F(Channel, readDeliversThePortValueLittleEndian) {
    ASSERT_TRUE(codec.Open());
    // The two bytes differ, so a swapped order would show as 0x524F.
    card.setReg(0x7C, 0x4F52);
    std::uint16_t value = 0;
    EXPECT_TRUE(codec.ReadRegister(0x7C, &value));
    EXPECT_EQ(value, 0x4F52);
}

TEST_F(Channel, registerReadSendsTheDataReadEvenWhenAddressingFailed) {
    ASSERT_TRUE(codec.Open());
    card.setReg(0x00, 0x1234);
    // Only the address write fails, so the card still points at register 0x00 when the data is
    // read. The value delivered belongs to 0x00 and not to 0x10, and the false result is the
    // caller's only sign of it.
    card.failWhen = [](const FakeCard::Request& r) {
        return r.write && r.port == driver::PORT_CODEC_ADDRESS;
    };
    std::uint16_t value = 0;
    EXPECT_FALSE(codec.ReadRegister(0x10, &value));
    ASSERT_EQ(card.requests.size(), 2u);
    EXPECT_TRUE(card.requests[1].read);
    EXPECT_EQ(card.requests[1].port, driver::PORT_CODEC_DATA);
    EXPECT_EQ(value, 0x1234); // the data port answered from the register latched before
}

TEST_F(Channel, readyCodecIsWrittenWithoutWaiting) {
    ASSERT_TRUE(codec.Open());
    EXPECT_TRUE(codec.WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 1);
    // One status read, the address write and the data write.
    EXPECT_EQ(card.requests.size(), 3u);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
    EXPECT_EQ(card.ticks, 0u);
}

TEST_F(Channel, codecNeverReadyIsPolled101TimesFiveMillisecondsApartAndNotWritten) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    card.ticks = 0xFFFFFFF0; // the tick count wraps during the wait, which must not stall it
    EXPECT_FALSE(codec.WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101);
    // Every request was a poll: after giving up, the codec sends neither address nor data.
    EXPECT_EQ(card.requests.size(), 101u);
    for (std::size_t i = 1; i < card.requests.size(); ++i) {
        // The unsigned difference stays right across the wrap: from 0xFFFFFFFE to 0x00000003 it is
        // 5.
        EXPECT_GE(static_cast<std::uint32_t>(card.requests[i].tick - card.requests[i - 1].tick), 5u)
            << "poll " << i;
    }
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(Channel, theReadyWaitSleepsBetweenPollsInsteadOfSpinning) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    EXPECT_FALSE(codec.WriteRegister(0x10, 0x0808));
    // There are 100 gaps between 101 polls, yet at least 101 * 5 = 505 must be slept: as many full
    // intervals as polls.
    EXPECT_GE(card.slept, 101u * 5u);
    // Each interval looks at the clock a few times at most: a busy wait would read it thousands of times.
    EXPECT_LT(card.ticks - card.slept, 101u * 3u);
}

// After a wait that gave up, a codec that stays unready costs each write one look at the ready bit; once a
// look sees it ready, writes go through and a later unready spell is waited for in full again.
TEST_F(Channel, afterAFailedWaitWritesLookOnceUntilTheCodecIsSeenReady) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    ASSERT_FALSE(codec.WriteRegister(0x10, 0x0808));
    ASSERT_EQ(card.statusPolls(), 101);

    // Taken after the long wait, so that any sleep in the 40 writes below would show.
    const std::uint32_t sleptBefore = card.slept;
    for (int write = 0; write < 40; ++write) {
        EXPECT_FALSE(codec.WriteRegister(0x12, 0x0808));
    }
    EXPECT_EQ(card.statusPolls(), 101 + 40);
    EXPECT_EQ(card.slept, sleptBefore);
    EXPECT_TRUE(card.registerWrites().empty());

    // The fake counts polls over its whole life and is unready for the first readyAfterPolls of
    // them. With 141 made so far, poll 142 is the first to find it ready.
    card.readyAfterPolls = card.statusPolls();
    EXPECT_TRUE(codec.WriteRegister(0x14, 0x0101));
    EXPECT_EQ(card.statusPolls(), 101 + 40 + 1);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x14, 0x0101}}));

    card.readyAfterPolls = FakeCard::kNeverReady;
    // The successful write ended the short looks, so this one waits in full: 141 + 1 + 101 = 243
    // polls.
    EXPECT_FALSE(codec.WriteRegister(0x16, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101 + 40 + 1 + 101);
}

TEST_F(Channel, aReopenedChannelWaitsForTheCodecInFullAgain) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    ASSERT_FALSE(codec.WriteRegister(0x10, 0x0808));
    ASSERT_TRUE(codec.Close());
    ASSERT_TRUE(codec.Open());
    // 101 polls are already made, so the limit is 151 and poll 152, the 51st after reopening,
    // finds the codec ready. If the failed wait were still remembered, the write would give up
    // after one look.
    card.readyAfterPolls = card.statusPolls() + 50;
    EXPECT_TRUE(codec.WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101 + 51);
}

TEST_F(Channel, codecReadyAtTheLastPollIsWritten) {
    ASSERT_TRUE(codec.Open());
    // Polls 1 to 100 find the codec unready and the 101st finds it ready, so the answer to the
    // last poll must still count.
    card.readyAfterPolls = 100;
    EXPECT_TRUE(codec.WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 101);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
}

TEST_F(Channel, failedStatusReadEndsTheWaitAndTheWriteReportsFailure) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    // Matches reads of the address port alone, which are the status polls, so the writes to the
    // card still work. The value is sent after one failed poll, yet the caller gets false: a
    // failed write does not mean an untouched register.
    card.failWhen = [](const FakeCard::Request& r) { return r.read && r.port == driver::PORT_CODEC_ADDRESS; };
    EXPECT_FALSE(codec.WriteRegister(0x10, 0x0808));
    EXPECT_EQ(card.statusPolls(), 1);
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x0808}}));
}

TEST_F(Channel, modifyChangesOnlyTheMaskedBits) {
    ASSERT_TRUE(codec.Open());
    card.setReg(0x10, 0x8808);
    // The value comes before the mask. 0x8808 without the mask bits 0x1F00 is 0x8008, and 0x1F1F
    // within the mask is 0x1F00, which gives 0x9F08. The low byte of the value is ignored.
    EXPECT_TRUE(codec.ModifyRegister(0x10, 0x1F1F, 0x1F00));
    EXPECT_EQ(card.reg(0x10), 0x9F08);
    // A zero mask leaves the value as it was, but the register is still written.
    EXPECT_TRUE(codec.ModifyRegister(0x10, 0xFFFF, 0));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x10, 0x9F08}, {0x10, 0x9F08}}));
    // Each modify costs five requests: two for the read, three for the write.
    EXPECT_EQ(card.requests.size(), 10u);
}

TEST_F(Channel, modifyWhoseReadFailedWritesNothing) {
    ASSERT_TRUE(codec.Open());
    card.setReg(0x10, 0x0808);
    // A failed 16-bit read delivers 0xFFFF, and merging into that would set bits outside the mask.
    // The modify must stop before the write, even before its ready poll, hence the zero polls
    // below.
    card.failWhen = [](const FakeCard::Request& r) { return r.read && r.port == driver::PORT_CODEC_DATA; };
    EXPECT_FALSE(codec.ModifyRegister(0x10, 0x8000, 0x8000));
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(card.statusPolls(), 0);
    EXPECT_EQ(card.reg(0x10), 0x0808);
}

TEST_F(Channel, initializeSetsUpTheLinkAroundACodecReset) {
    ASSERT_TRUE(codec.Open());
    card.setReg(0x02, 0x1234);
    EXPECT_TRUE(codec.Initialize());
    // Two setup writes come before the codec reset, which is a write of 0 to register 0x00, and
    // the third follows it.
    EXPECT_EQ(card.setupWrites(), (std::vector<std::uint32_t>{0x00070000, 0x00004010, 0x00004013}));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x00, 0x0000}}));
    // The reset write sits between the second and the third setup write.
    ASSERT_EQ(card.requests.size(), 6u);
    // The six requests are two setup writes, a ready poll, the reset's address and data, and the
    // last setup write; indexes 4 and 5 are therefore the reset's data and that final setup.
    EXPECT_EQ(card.requests[4].port, driver::PORT_CODEC_DATA);
    EXPECT_EQ(card.requests[5].port, driver::PORT_SETUP);
    EXPECT_TRUE(card.boxes.empty());
}

TEST_F(Channel, initializeWithACodecNeverReadyWarnsOnceAfterTheLastSetupWrite) {
    ASSERT_TRUE(codec.Open());
    card.readyAfterPolls = FakeCard::kNeverReady;
    EXPECT_FALSE(codec.Initialize());
    ASSERT_EQ(card.boxes.size(), 1u);
    EXPECT_EQ(card.boxes[0].text, "FATAL: AC97 Codec not ready?");
    EXPECT_EQ(card.boxes[0].caption, "AC97 VXD Handler");
    // The box was shown when all requests had already been sent. The last setup write thus goes
    // out even though the reset was given up, and the warning does not hold it back.
    EXPECT_EQ(card.boxes[0].requestsBefore, card.requests.size());
    EXPECT_EQ(card.setupWrites(), (std::vector<std::uint32_t>{0x00070000, 0x00004010, 0x00004013}));
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

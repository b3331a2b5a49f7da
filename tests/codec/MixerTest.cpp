/*
 * Tests the mixer setters and getters down to the register bits, on a fake card whose channel
 * SetUp opens. A setter refuses a closed channel or a bad argument before it sends a request;
 * after that it either reads the register, merges its field and writes back, or writes the whole
 * register outright. The getters cut their field out of what was read and do not report a failed
 * read. The card's registers and its read and write records show the outcome.
 */
#include "codec/Ac97.h"
#include "tests/support/core/FakeCard.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Writes = FakeCard::Writes;

class Mixer : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so a channel that did not open
    // is not mistaken for a refused argument.
    void SetUp() override { ASSERT_TRUE(codec.Open()); }

    FakeCard card;
    FakeCard::Install install{card};
    Ac97& codec = install.codec;
};

TEST_F(Mixer, closedChannelGivesEachFunctionsClosedResultWithoutARequest) {
    codec.Close();
    EXPECT_FALSE(codec.SetDestinationVolume(Ac97::DEST_LINE, 31, 3));
    EXPECT_FALSE(codec.SetDestinationMute(Ac97::DEST_LINE, 1));
    EXPECT_EQ(codec.GetDestinationMute(Ac97::DEST_LINE), -1);
    // The channel is checked before the destination: 12 gives -1 here but 0 on an open channel.
    EXPECT_EQ(codec.GetDestinationMute(12), -1);
    EXPECT_FALSE(codec.SetRecordGain(15, 3));
    EXPECT_FALSE(codec.SetRecordMute(1));
    EXPECT_EQ(codec.GetRecordMute(), -1);
    EXPECT_FALSE(codec.SetRecordSource(4));
    EXPECT_EQ(codec.GetRecordSource(), -1);
    EXPECT_FALSE(codec.SetMicBoost(1));
    EXPECT_EQ(codec.GetMicBoost(), -1);
    EXPECT_FALSE(codec.SetGeneralFlags(0x0080, 0x0080));
    // This getter and Get3DDepth answer 0 when closed, not -1, so their result cannot be told from
    // a register of zeros.
    EXPECT_EQ(codec.GetGeneralFlags(0xFFFF), 0);
    EXPECT_FALSE(codec.Set3DDepth(2));
    EXPECT_EQ(codec.Get3DDepth(), 0);
    EXPECT_TRUE(card.requests.empty());
}

// Destinations are checked at both ends, 0 and 11. Levels, gains, sources and depths are refused
// above their top value, while negative ones pass and are cut to their register bits, as the tests
// further down show.
TEST_F(Mixer, argumentsOutOfRangeAreRefusedWithoutARequest) {
    EXPECT_FALSE(codec.SetDestinationVolume(Ac97::DEST_LINE, 32, 3));
    EXPECT_FALSE(codec.SetDestinationVolume(12, 31, 3));
    EXPECT_FALSE(codec.SetDestinationVolume(-1, 31, 3));
    EXPECT_FALSE(codec.SetDestinationMute(12, 1));
    EXPECT_FALSE(codec.SetDestinationMute(-1, 1));
    EXPECT_EQ(codec.GetDestinationMute(12), 0);
    EXPECT_EQ(codec.GetDestinationMute(-1), 0);
    EXPECT_FALSE(codec.SetRecordGain(16, 3));
    EXPECT_FALSE(codec.SetRecordSource(12));
    EXPECT_FALSE(codec.Set3DDepth(4));
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(Mixer, highestArgumentsAreAccepted) {
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_PCM, 31, 3));
    EXPECT_TRUE(codec.SetRecordGain(15, 3));
    EXPECT_TRUE(codec.SetRecordSource(11));
    EXPECT_TRUE(codec.Set3DDepth(3));
    // Level 31 is attenuation 0, gain 15 goes in unchanged on both sides, source 11 fills both
    // bytes, and depth 3 is shifted left by two to 0x000C.
    EXPECT_EQ(card.registerWrites(),
              (Writes{{0x18, 0x0000}, {0x1C, 0x0F0F}, {0x1A, 0x0B0B}, {0x22, 0x000C}}));
}

// One read-modify-write setter call and the register it must leave behind.
struct FieldCase {
    const char* name;
    // Runs inside the loop, after the before value has been planted, so the setter merges into
    // that value.
    std::function<bool()> call;
    std::uint8_t reg;
    std::uint16_t before;
    std::uint16_t after;
};

TEST_F(Mixer, settersChangeOnlyTheirField) {
    // The last volume and gain argument picks the sides: 1 left (high byte), 2 right (low byte), 3
    // both, 0 neither. Volumes are stored as attenuation, so level 20 becomes 31 - 20 = 11 = 0x0B,
    // while gains are stored directly. Nonzero switch arguments count as on: 7 sets the one mute
    // bit. The before values have bits set outside the field, so a setter that disturbs its
    // neighbours shows up.
    const FieldCase cases[] = {
        {"line both sides loudest", [this] { return codec.SetDestinationVolume(Ac97::DEST_LINE, 31, 3); },
         0x10, 0xDFDF, 0xC0C0},
        {"cd left quietest", [this] { return codec.SetDestinationVolume(Ac97::DEST_CD, 0, 1); }, 0x12, 0x8000,
         0x9F00},
        {"master right level 20", [this] { return codec.SetDestinationVolume(Ac97::DEST_MASTER, 20, 2); },
         0x02, 0x8000, 0x800B},
        {"no side writes back", [this] { return codec.SetDestinationVolume(Ac97::DEST_AUX, 0, 0); }, 0x16,
         0x1234, 0x1234},
        {"mic mute on", [this] { return codec.SetDestinationMute(Ac97::DEST_MIC, 7); }, 0x0E, 0x0048, 0x8048},
        {"video mute off", [this] { return codec.SetDestinationMute(Ac97::DEST_VIDEO, 0); }, 0x14, 0x9F1F,
         0x1F1F},
        {"record gain right most", [this] { return codec.SetRecordGain(15, 2); }, 0x1C, 0x8000, 0x800F},
        {"record gain left, bits 15..12 kept", [this] { return codec.SetRecordGain(3, 1); }, 0x1C, 0xF0FF,
         0xF3FF},
        {"record mute on", [this] { return codec.SetRecordMute(1); }, 0x1C, 0x0505, 0x8505},
        {"mic boost on", [this] { return codec.SetMicBoost(1); }, 0x0E, 0x8008, 0x8048},
        {"mic boost off", [this] { return codec.SetMicBoost(0); }, 0x0E, 0xFFFF, 0xFFBF},
        {"loopback on", [this] { return codec.SetGeneralFlags(0x0080, 0x0080); }, 0x20, 0x2100, 0x2180},
        {"3D off", [this] { return codec.SetGeneralFlags(0x0000, 0x2000); }, 0x20, 0x2180, 0x0180},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case, so the exact lists below prove one read and one write for
        // this call, even where the value does not change.
        card.clearRecords();
        card.setReg(c.reg, c.before);
        EXPECT_TRUE(c.call());
        EXPECT_EQ(card.registerReads(), std::vector<std::uint8_t>{c.reg});
        EXPECT_EQ(card.registerWrites(), (Writes{{c.reg, c.after}}));
    }
}

TEST_F(Mixer, wholeRegisterSettersWriteWithoutReading) {
    card.setReg(0x1A, 0xFFFF);
    card.setReg(0x22, 0xFFFF);
    EXPECT_TRUE(codec.SetRecordSource(5));
    EXPECT_TRUE(codec.Set3DDepth(0));
    EXPECT_TRUE(codec.Set3DDepth(-1));
    EXPECT_TRUE(card.registerReads().empty());
    // The ones planted in both registers leave no trace, so nothing old is merged in. Depth -1
    // shifted left by two is 0xFFFC in 16 bits.
    EXPECT_EQ(card.registerWrites(), (Writes{{0x1A, 0x0505}, {0x22, 0x0000}, {0x22, 0xFFFC}}));
}

// A snapshot may hold any integer: the extremes reach the codec in their low 16 bits, two's complement, as
// -1 does above, with no overflow on the way (the sanitizer build stops at one).
TEST_F(Mixer, snapshotExtremesAreEncodedInSixteenBitsWithoutOverflow) {
    // Its low 31 bits are 0, so both the depth shifted by two and the source copied into two bytes
    // come out as 0x0000. It passes the range checks because those look at the upper end.
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_TRUE(codec.Set3DDepth(lowest));
    EXPECT_TRUE(codec.SetRecordSource(lowest));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x22, 0x0000}, {0x1A, 0x0000}}));

    card.clearRecords();
    card.setReg(0x10, 0x0000);
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_LINE, lowest, 3));
    EXPECT_TRUE(codec.SetRecordGain(lowest, 3));
    // 31 - INT_MIN wraps to 0x8000001F: attenuation 31 on both sides; the gain's low bits are 0.
    EXPECT_EQ(card.registerWrites().front(), (std::pair<std::uint8_t, std::uint16_t>{0x10, 0x1F1F}));
}

TEST_F(Mixer, gettersReadBackWhatTheSettersWrote) {
    codec.SetRecordSource(5);
    EXPECT_EQ(codec.GetRecordSource(), 5);
    codec.Set3DDepth(2);
    EXPECT_EQ(codec.Get3DDepth(), 2);
    codec.SetDestinationMute(Ac97::DEST_CD, 1);
    EXPECT_EQ(codec.GetDestinationMute(Ac97::DEST_CD), 1);
    // Muting CD leaves Line alone, since the two have separate registers.
    EXPECT_EQ(codec.GetDestinationMute(Ac97::DEST_LINE), 0);
    codec.SetRecordMute(1);
    EXPECT_EQ(codec.GetRecordMute(), 1);
    codec.SetMicBoost(1);
    EXPECT_EQ(codec.GetMicBoost(), 1);
}

TEST_F(Mixer, gettersExtractTheirFieldAsTheRegisterHoldsIt) {
    card.setReg(0x22, 0x010C);
    // The depth getter shifts without masking: 0x010C >> 2 = 67. The source getter keeps the low
    // four bits, so 0x0417 gives 7.
    EXPECT_EQ(codec.Get3DDepth(), 67);
    card.setReg(0x1A, 0x0417);
    EXPECT_EQ(codec.GetRecordSource(), 7);
    card.setReg(0x20, 0xA1A5);
    EXPECT_EQ(codec.GetGeneralFlags(0xFFFF), 0xA1A5);
    // The result is the register ANDed with the argument, not a yes or no. 0x4000 gives 0 because
    // bit 14 is clear in 0xA1A5.
    EXPECT_EQ(codec.GetGeneralFlags(0x2080), 0x2080);
    EXPECT_EQ(codec.GetGeneralFlags(0x0100), 0x0100);
    EXPECT_EQ(codec.GetGeneralFlags(0x4000), 0);
    card.clearRecords();
    EXPECT_EQ(codec.GetMicBoost(), 0);
    // One address write and one data read; a getter does not poll for readiness.
    EXPECT_EQ(card.requests.size(), 2u);
}

// The fill of a failed read is 0xFFFF, and the getters decode it like a setting: 0xFFFF & 0x000F =
// 15, 0xFFFF >> 2 = 16383, mute and boost 1. A caller who must notice a failure needs the
// functions that return a bool, such as ReadDestination.
TEST_F(Mixer, gettersPassOnTheFillOfAFailedRead) {
    card.failAll = true;
    EXPECT_EQ(codec.GetDestinationMute(Ac97::DEST_LINE), 1);
    EXPECT_EQ(codec.GetRecordMute(), 1);
    EXPECT_EQ(codec.GetMicBoost(), 1);
    EXPECT_EQ(codec.GetRecordSource(), 15);
    EXPECT_EQ(codec.Get3DDepth(), 16383);
    EXPECT_EQ(codec.GetGeneralFlags(0x2180), 0x2180);
}

// True means that the channel was open and the arguments were in range, not that the register
// changed. With the codec never ready the write is given up after the polls; with failAll the read
// before the mute's write fails and the modify ends there.
TEST_F(Mixer, settersReportAcceptanceWhateverTheCodecDid) {
    card.readyAfterPolls = FakeCard::kNeverReady;
    EXPECT_TRUE(codec.SetDestinationVolume(Ac97::DEST_LINE, 10, 3));
    EXPECT_TRUE(codec.SetRecordSource(2));
    card.failAll = true;
    EXPECT_TRUE(codec.SetDestinationMute(Ac97::DEST_LINE, 1));
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

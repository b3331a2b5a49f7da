#include "codec/Ac97.h"
#include "tests/support/core/FakeCard.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Writes = FakeCard::Writes;

class Mixer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Ac97::Open()); }
    void TearDown() override { Ac97::Close(); }

    FakeCard card;
    FakeCard::Install install{card};
};

TEST_F(Mixer, closedChannelGivesEachFunctionsClosedResultWithoutARequest) {
    Ac97::Close();
    EXPECT_FALSE(Ac97::SetDestinationVolume(Ac97::DEST_LINE, 31, 3));
    EXPECT_FALSE(Ac97::SetDestinationMute(Ac97::DEST_LINE, 1));
    EXPECT_EQ(Ac97::GetDestinationMute(Ac97::DEST_LINE), -1);
    EXPECT_EQ(Ac97::GetDestinationMute(12), -1);
    EXPECT_FALSE(Ac97::SetRecordGain(15, 3));
    EXPECT_FALSE(Ac97::SetRecordMute(1));
    EXPECT_EQ(Ac97::GetRecordMute(), -1);
    EXPECT_FALSE(Ac97::SetRecordSource(4));
    EXPECT_EQ(Ac97::GetRecordSource(), -1);
    EXPECT_FALSE(Ac97::SetMicBoost(1));
    EXPECT_EQ(Ac97::GetMicBoost(), -1);
    EXPECT_FALSE(Ac97::SetGeneralFlags(0x0080, 0x0080));
    EXPECT_EQ(Ac97::GetGeneralFlags(0xFFFF), 0);
    EXPECT_FALSE(Ac97::Set3DDepth(2));
    EXPECT_EQ(Ac97::Get3DDepth(), 0);
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(Mixer, argumentsOutOfRangeAreRefusedWithoutARequest) {
    EXPECT_FALSE(Ac97::SetDestinationVolume(Ac97::DEST_LINE, 32, 3));
    EXPECT_FALSE(Ac97::SetDestinationVolume(12, 31, 3));
    EXPECT_FALSE(Ac97::SetDestinationVolume(-1, 31, 3));
    EXPECT_FALSE(Ac97::SetDestinationMute(12, 1));
    EXPECT_FALSE(Ac97::SetDestinationMute(-1, 1));
    EXPECT_EQ(Ac97::GetDestinationMute(12), 0);
    EXPECT_EQ(Ac97::GetDestinationMute(-1), 0);
    EXPECT_FALSE(Ac97::SetRecordGain(16, 3));
    EXPECT_FALSE(Ac97::SetRecordSource(12));
    EXPECT_FALSE(Ac97::Set3DDepth(4));
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(Mixer, highestArgumentsAreAccepted) {
    EXPECT_TRUE(Ac97::SetDestinationVolume(Ac97::DEST_PCM, 31, 3));
    EXPECT_TRUE(Ac97::SetRecordGain(15, 3));
    EXPECT_TRUE(Ac97::SetRecordSource(11));
    EXPECT_TRUE(Ac97::Set3DDepth(3));
    EXPECT_EQ(card.registerWrites(),
              (Writes{{0x18, 0x0000}, {0x1C, 0x0F0F}, {0x1A, 0x0B0B}, {0x22, 0x000C}}));
}

// One read-modify-write setter call and the register it must leave behind.
struct FieldCase {
    const char* name;
    std::function<bool()> call;
    std::uint8_t reg;
    std::uint16_t before;
    std::uint16_t after;
};

TEST_F(Mixer, settersChangeOnlyTheirField) {
    const FieldCase cases[] = {
        {"line both sides loudest", [] { return Ac97::SetDestinationVolume(Ac97::DEST_LINE, 31, 3); }, 0x10,
         0xDFDF, 0xC0C0},
        {"cd left quietest", [] { return Ac97::SetDestinationVolume(Ac97::DEST_CD, 0, 1); }, 0x12, 0x8000,
         0x9F00},
        {"master right level 20", [] { return Ac97::SetDestinationVolume(Ac97::DEST_MASTER, 20, 2); }, 0x02,
         0x8000, 0x800B},
        {"no side writes back", [] { return Ac97::SetDestinationVolume(Ac97::DEST_AUX, 0, 0); }, 0x16, 0x1234,
         0x1234},
        {"mic mute on", [] { return Ac97::SetDestinationMute(Ac97::DEST_MIC, 7); }, 0x0E, 0x0048, 0x8048},
        {"video mute off", [] { return Ac97::SetDestinationMute(Ac97::DEST_VIDEO, 0); }, 0x14, 0x9F1F,
         0x1F1F},
        {"record gain right most", [] { return Ac97::SetRecordGain(15, 2); }, 0x1C, 0x8000, 0x800F},
        {"record gain left, bits 15..12 kept", [] { return Ac97::SetRecordGain(3, 1); }, 0x1C, 0xF0FF,
         0xF3FF},
        {"record mute on", [] { return Ac97::SetRecordMute(1); }, 0x1C, 0x0505, 0x8505},
        {"mic boost on", [] { return Ac97::SetMicBoost(1); }, 0x0E, 0x8008, 0x8048},
        {"mic boost off", [] { return Ac97::SetMicBoost(0); }, 0x0E, 0xFFFF, 0xFFBF},
        {"loopback on", [] { return Ac97::SetGeneralFlags(0x0080, 0x0080); }, 0x20, 0x2100, 0x2180},
        {"3D off", [] { return Ac97::SetGeneralFlags(0x0000, 0x2000); }, 0x20, 0x2180, 0x0180},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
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
    EXPECT_TRUE(Ac97::SetRecordSource(5));
    EXPECT_TRUE(Ac97::Set3DDepth(0));
    EXPECT_TRUE(Ac97::Set3DDepth(-1));
    EXPECT_TRUE(card.registerReads().empty());
    EXPECT_EQ(card.registerWrites(), (Writes{{0x1A, 0x0505}, {0x22, 0x0000}, {0x22, 0xFFFC}}));
}

// A snapshot may hold any integer: the extremes reach the codec in their low 16 bits, two's complement, as
// -1 does above, with no overflow on the way (the sanitizer build stops at one).
TEST_F(Mixer, snapshotExtremesAreEncodedInSixteenBitsWithoutOverflow) {
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_TRUE(Ac97::Set3DDepth(lowest));
    EXPECT_TRUE(Ac97::SetRecordSource(lowest));
    EXPECT_EQ(card.registerWrites(), (Writes{{0x22, 0x0000}, {0x1A, 0x0000}}));

    card.clearRecords();
    card.setReg(0x10, 0x0000);
    EXPECT_TRUE(Ac97::SetDestinationVolume(Ac97::DEST_LINE, lowest, 3));
    EXPECT_TRUE(Ac97::SetRecordGain(lowest, 3));
    // 31 - INT_MIN wraps to 0x8000001F: attenuation 31 on both sides; the gain's low bits are 0.
    EXPECT_EQ(card.registerWrites().front(), (std::pair<std::uint8_t, std::uint16_t>{0x10, 0x1F1F}));
}

TEST_F(Mixer, gettersReadBackWhatTheSettersWrote) {
    Ac97::SetRecordSource(5);
    EXPECT_EQ(Ac97::GetRecordSource(), 5);
    Ac97::Set3DDepth(2);
    EXPECT_EQ(Ac97::Get3DDepth(), 2);
    Ac97::SetDestinationMute(Ac97::DEST_CD, 1);
    EXPECT_EQ(Ac97::GetDestinationMute(Ac97::DEST_CD), 1);
    EXPECT_EQ(Ac97::GetDestinationMute(Ac97::DEST_LINE), 0);
    Ac97::SetRecordMute(1);
    EXPECT_EQ(Ac97::GetRecordMute(), 1);
    Ac97::SetMicBoost(1);
    EXPECT_EQ(Ac97::GetMicBoost(), 1);
}

TEST_F(Mixer, gettersExtractTheirFieldAsTheRegisterHoldsIt) {
    card.setReg(0x22, 0x010C);
    EXPECT_EQ(Ac97::Get3DDepth(), 67);
    card.setReg(0x1A, 0x0417);
    EXPECT_EQ(Ac97::GetRecordSource(), 7);
    card.setReg(0x20, 0xA1A5);
    EXPECT_EQ(Ac97::GetGeneralFlags(0xFFFF), 0xA1A5);
    EXPECT_EQ(Ac97::GetGeneralFlags(0x2080), 0x2080);
    EXPECT_EQ(Ac97::GetGeneralFlags(0x0100), 0x0100);
    EXPECT_EQ(Ac97::GetGeneralFlags(0x4000), 0);
    card.clearRecords();
    EXPECT_EQ(Ac97::GetMicBoost(), 0);
    EXPECT_EQ(card.requests.size(), 2u);
}

TEST_F(Mixer, gettersPassOnTheFillOfAFailedRead) {
    card.failAll = true;
    EXPECT_EQ(Ac97::GetDestinationMute(Ac97::DEST_LINE), 1);
    EXPECT_EQ(Ac97::GetRecordMute(), 1);
    EXPECT_EQ(Ac97::GetMicBoost(), 1);
    EXPECT_EQ(Ac97::GetRecordSource(), 15);
    EXPECT_EQ(Ac97::Get3DDepth(), 16383);
    EXPECT_EQ(Ac97::GetGeneralFlags(0x2180), 0x2180);
}

TEST_F(Mixer, settersReportAcceptanceWhateverTheCodecDid) {
    card.readyAfterPolls = FakeCard::kNeverReady;
    EXPECT_TRUE(Ac97::SetDestinationVolume(Ac97::DEST_LINE, 10, 3));
    EXPECT_TRUE(Ac97::SetRecordSource(2));
    card.failAll = true;
    EXPECT_TRUE(Ac97::SetDestinationMute(Ac97::DEST_LINE, 1));
    EXPECT_TRUE(card.registerWrites().empty());
}

} // namespace

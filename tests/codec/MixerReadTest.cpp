/*
 * Checks the mixer reads that return success apart from their outputs, and the descriptor that
 * signals changes on the card. Register values are planted in the fake card, read through an open
 * codec and compared in the units the setters take. The notice is followed from the card through
 * the codec to poll.
 */
#include "codec/Ac97.h"
#include "tests/support/core/FakeCard.h"

#include <gtest/gtest.h>
#include <poll.h>

// The reads that follow the card and the change notice, as the codec layer passes them on.
namespace {

class MixerRead : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(codec.Open()); }

    FakeCard card;
    FakeCard::Install install{card};
    Ac97& codec = install.codec;
};

TEST_F(MixerRead, fieldsComeBackAsTheSettersTakeThem) {
    card.setReg(0x10, 0x8113); // muted, left attenuation 1, right 19
    card.setReg(0x1C, 0x0F0B);
    card.setReg(0x1A, 0x0505);
    card.setReg(0x0E, 0x0048);
    card.setReg(0x20, 0x2180);
    card.setReg(0x22, 0x0F08); // depth bits 3..2 only

    int left = -1;
    int right = -1;
    bool muted = false;
    // A level is 31 less the attenuation: 31 - 1 = 30 on the left and 31 - 19 = 12 on the right.
    // The record gain below is taken as it stands.
    ASSERT_TRUE(codec.ReadDestination(Ac97::DEST_LINE, &left, &right, &muted));
    EXPECT_EQ(left, 30);
    EXPECT_EQ(right, 12);
    EXPECT_TRUE(muted);
    ASSERT_TRUE(codec.ReadRecordGain(&left, &right, &muted));
    EXPECT_EQ(left, 15);
    EXPECT_EQ(right, 11);
    EXPECT_FALSE(muted);
    int source = -1;
    ASSERT_TRUE(codec.ReadRecordSource(&source));
    EXPECT_EQ(source, 5);
    bool boost = false;
    ASSERT_TRUE(codec.ReadMicBoost(&boost));
    EXPECT_TRUE(boost);
    std::uint16_t flags = 0;
    ASSERT_TRUE(codec.ReadGeneralFlags(&flags));
    EXPECT_EQ(flags, 0x2180);
    int depth = -1;
    // 0x0F08 cut to bits 3..2 and shifted gives 2. Get3DDepth shifts without the cut and would
    // give 962.
    ASSERT_TRUE(codec.Read3DDepth(&depth));
    EXPECT_EQ(depth, 2);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(MixerRead, failedReadClosedChannelAndBadDestinationReportFalseAndLeaveTheOutputs) {
    int left = 7;
    int right = 7;
    bool muted = false;
    int source = 7;
    std::uint16_t flags = 7;
    EXPECT_FALSE(codec.ReadDestination(12, &left, &right, &muted));
    EXPECT_TRUE(card.requests.empty());

    // Failed port reads deliver ones, so these functions must test the result before they decode,
    // or the 7s would be overwritten.
    card.failAll = true;
    EXPECT_FALSE(codec.ReadDestination(Ac97::DEST_CD, &left, &right, &muted));
    EXPECT_FALSE(codec.ReadRecordGain(&left, &right, &muted));
    EXPECT_FALSE(codec.ReadRecordSource(&source));
    EXPECT_FALSE(codec.ReadGeneralFlags(&flags));
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 7);
    EXPECT_FALSE(muted);
    EXPECT_EQ(source, 7);
    EXPECT_EQ(flags, 7);

    // The card answers again and its old requests are forgotten, so the failures below come from
    // the closed channel alone.
    card.failAll = false;
    codec.Close();
    card.clearRecords();
    EXPECT_FALSE(codec.ReadDestination(Ac97::DEST_CD, &left, &right, &muted));
    EXPECT_FALSE(codec.Read3DDepth(&source));
    EXPECT_TRUE(card.requests.empty());
}

TEST_F(MixerRead, changeNoticePassesThroughTheOpenChannelOnly) {
    EXPECT_EQ(codec.ChangeDescriptor(), -1); // a card that cannot tell
    codec.Close();
    card.EnableChangeNotice();
    EXPECT_EQ(codec.ChangeDescriptor(), -1); // closed
    codec.TakeChanges();

    ASSERT_TRUE(codec.Open());
    ASSERT_EQ(codec.ChangeDescriptor(), card.changeDescriptor());
    pollfd watch{codec.ChangeDescriptor(), POLLIN, 0};
    card.Announce();
    // With a zero timeout poll reports the present state: readable after Announce, quiet once
    // TakeChanges has consumed the notice.
    ASSERT_EQ(poll(&watch, 1, 0), 1);
    codec.TakeChanges();
    EXPECT_EQ(poll(&watch, 1, 0), 0);
}

} // namespace

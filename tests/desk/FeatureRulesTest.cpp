/*
 * Checks which bits each feature sets and clears in the codec, and that a record source reaches
 * its register and its control. The fixture first puts foreign bits into the general register, and
 * each later comparison of that register includes them, so a feature that wrote the whole word
 * instead of its own bit would fail. The record source tests go through every source in turn on
 * one desk, which also shows that the control selected before is switched off.
 */
#include "tests/desk/DeskFixture.h"

// The feature buttons' bits in the codec's general register and the record source codes.
namespace {

class FeatureRulesTest : public DeskFixture {
protected:
    // Bits of the general register that no feature owns, to show that they survive.
    static constexpr std::uint16_t Bystanders = 0x4001;
    // Setting a register directly is not recorded as a write, so the write counts below start from
    // zero.
    FeatureRulesTest() { card.setReg(reg::General, Bystanders); }
};

TEST_F(FeatureRulesTest, threeDeeModesSetTheEnableBitBeforeTheDepth) {
    struct Step {
        int mode;
        std::uint16_t general;
        std::uint16_t depth;
    };
    // The depth is the mode times four: mode 3 gives 0x000C. Mode 0 comes last, so that it has an
    // enable bit and a depth to clear.
    for (const Step& step : {Step{1, 0x2000, 0x0004}, Step{2, 0x2000, 0x0008}, Step{3, 0x2000, 0x000C},
                             Step{0, 0x0000, 0x0000}}) {
        SCOPED_TRACE(step.mode);
        card.clearRecords();
        desk.Set3DMode(step.mode);

        EXPECT_EQ(desk.State().threeDee, step.mode);
        EXPECT_EQ(card.reg(reg::General), Bystanders | step.general);
        EXPECT_EQ(card.reg(reg::ThreeDee), step.depth);
        const auto writes = card.registerWrites();
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0].first, reg::General) << "the enable bit comes before the depth";
        EXPECT_EQ(writes[1].first, reg::ThreeDee);
    }
}

TEST_F(FeatureRulesTest, aThreeDeeModeOutOfRangeKeepsTheModeAndLeavesTheDepthToTheCodec) {
    desk.Set3DMode(2);
    card.clearRecords();
    TakeChanges();

    desk.Set3DMode(-1);
    EXPECT_EQ(desk.State().threeDee, 2);
    // The same times four applied to -1 gives -4, which is 0xFFFC in sixteen bits. The general
    // register is not written at all.
    EXPECT_EQ(card.registerWrites(), (FakeCard::Writes{{reg::ThreeDee, 0xFFFC}}));

    card.clearRecords();
    desk.Set3DMode(4);
    EXPECT_TRUE(card.registerWrites().empty()) << "the codec layer refuses a depth above 3";
    EXPECT_EQ(desk.State().threeDee, 2);
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FeatureRulesTest, loopbackAndMicSelectSwitchTheirOwnBitsAndWriteOnEveryCall) {
    desk.SetLoopback(true);
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0080);
    desk.SetMicInput(true);
    // Both bits stand side by side: 0x4001 with 0x0080 and 0x0100 makes 0x4181.
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0180);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Loopback", "MicSelect"}));
    EXPECT_TRUE(desk.State().loopback);
    EXPECT_TRUE(desk.State().mic2);

    // A snapshot sets them whatever the desk showed: the codec is written, nothing is reported.
    desk.SetLoopback(true);
    // The records were not cleared since the start, so the three are loopback, mic select and the
    // repeated loopback.
    EXPECT_EQ(WritesTo(reg::General).size(), 3u);
    EXPECT_TRUE(TakeChanges().empty());

    desk.SetLoopback(false);
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0100);
    desk.SetMicInput(false);
    EXPECT_EQ(card.reg(reg::General), Bystanders);
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Loopback", "MicSelect"}));
}

TEST_F(FeatureRulesTest, eachRecordSourceIsWrittenToBothSidesAndShownOnItsControlAlone) {
    struct Case {
        int source;
        std::uint16_t written;
        std::optional<desk::Strip> recording; // none for a mix
    };
    const Case cases[] = {
        {4, 0x0404, desk::Line},
        {1, 0x0101, desk::Cd},
        {3, 0x0303, desk::Aux},
        {2, 0x0202, desk::Video},
        {0, 0x0000, desk::Mic},
        {desk::StereoMixSource, 0x0505, std::nullopt},
        {desk::MonoMixSource, 0x0606, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        card.clearRecords();
        desk.SelectRecordSource(c.source);
        // The code stands in both bytes, one for each side: source 4 gives 0x0404.
        EXPECT_EQ(WritesTo(reg::RecordSelect), std::vector<std::uint16_t>{c.written});
        EXPECT_EQ(desk.State().recordSource, c.source);
        for (const desk::StripRow& row : desk::Strips) {
            // An empty optional equals no strip, so for a mix every row is expected not to record.
            EXPECT_EQ(desk.State().Records(row.strip), row.strip == c.recording) << row.key;
        }
    }
}

TEST_F(FeatureRulesTest, aSnapshotsSourceNumberWithoutAControlSelectsLine) {
    for (int source = 0; source <= desk::MonoMixSource; ++source) {
        EXPECT_EQ(desk::DeskSourceFor(source), source);
    }
    // Numbers outside 0 to 6 fall back to Line's own source instead of being refused.
    for (int source : {desk::NoSource, 7, 1000}) {
        EXPECT_EQ(desk::DeskSourceFor(source), desk::RowOf(desk::Line).recordSource) << source;
    }
}

} // namespace

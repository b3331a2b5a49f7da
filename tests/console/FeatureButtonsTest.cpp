#include "tests/console/DeskActions.h"
#include "support/gui/DeskControls.h"
#include "widgets/TextButton.h"

#include <QTest>

namespace {

class FeatureButtonsTest : public DeskActionsTest {
protected:
    // Bits of the general-purpose register that no feature button owns, to show that they survive.
    static constexpr std::uint16_t Bystanders = 0x4001;
    FeatureButtonsTest() { card.setReg(reg::General, Bystanders); }
};

TEST_F(FeatureButtonsTest, threeDeeClicksCycleOffLowMidHiOff) {
    struct Step {
        const char* caption;
        unsigned int colour;
        int tag;
        std::uint16_t general;
        std::uint16_t depth;
    };
    const Step steps[] = {
        {"3D Low", 0x0077FF, 1, 0x2000, 0x0004},
        {"3D Mid", 0x0077FF, 2, 0x2000, 0x0008},
        {"3D Hi", 0x0077FF, 3, 0x2000, 0x000C},
        {"3D Off", 0xE8E8E8, 0, 0x0000, 0x0000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        card.clearRecords();
        QTest::mouseClick(FeatureButton(window, desk::Feature::ThreeDee), Qt::LeftButton);

        EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), step.caption);
        EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->fontColor(),
                  widgets::colorFromBgr(step.colour));
        EXPECT_EQ(window.Desk().State().threeDee, step.tag);
        EXPECT_EQ(card.reg(reg::General), Bystanders | step.general);
        EXPECT_EQ(card.reg(reg::ThreeDee), step.depth);
        const auto writes = card.registerWrites();
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0].first, reg::General) << "the enable bit comes before the depth";
        EXPECT_EQ(writes[1].first, reg::ThreeDee);
    }
}

TEST_F(FeatureButtonsTest, threeDeeLevelOutOfRangeLeavesTheButtonAndPassesTheDepthOn) {
    window.Set3DMode(2);
    card.clearRecords();

    window.Set3DMode(-1);

    EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), "3D Mid");
    EXPECT_EQ(window.Desk().State().threeDee, 2);
    EXPECT_EQ(card.registerWrites(), (FakeCard::Writes{{reg::ThreeDee, 0xFFFC}}));

    card.clearRecords();
    window.Set3DMode(4);
    EXPECT_TRUE(card.registerWrites().empty()) << "the codec layer refuses a depth above 3";
    EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->caption(), "3D Mid");
}

TEST_F(FeatureButtonsTest, loopbackClicksToggleTheLoopbackBit) {
    QTest::mouseClick(FeatureButton(window, desk::Feature::Loopback), Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0080);
    EXPECT_EQ(FeatureButton(window, desk::Feature::Loopback)->fontColor(), widgets::colorFromBgr(0x00FF00));
    EXPECT_TRUE(window.Desk().State().loopback);
    EXPECT_EQ(FeatureButton(window, desk::Feature::Loopback)->caption(), "In-2-Out");

    QTest::mouseClick(FeatureButton(window, desk::Feature::Loopback), Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::General), Bystanders);
    EXPECT_EQ(FeatureButton(window, desk::Feature::Loopback)->fontColor(), widgets::colorFromBgr(0xE8E8E8));
    EXPECT_FALSE(window.Desk().State().loopback);
    EXPECT_EQ(FeatureButton(window, desk::Feature::Loopback)->caption(), "In-2-Out");
}

TEST_F(FeatureButtonsTest, micSelectClicksAlternateMic1AndMic2) {
    QTest::mouseClick(FeatureButton(window, desk::Feature::MicSelect), Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0100);
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), "MIC 2");
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->fontColor(), widgets::colorFromBgr(0x00E8E8));
    EXPECT_TRUE(window.Desk().State().mic2);

    QTest::mouseClick(FeatureButton(window, desk::Feature::MicSelect), Qt::LeftButton);
    EXPECT_EQ(card.reg(reg::General), Bystanders);
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), "MIC 1");
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->fontColor(), widgets::colorFromBgr(0xE8E800));
    EXPECT_FALSE(window.Desk().State().mic2);
}

TEST_F(FeatureButtonsTest, snapshotValuesSetTheFeaturesWhateverTheButtonsShowed) {
    window.SetMicInput(7);
    window.SetLoopback(true);
    window.SetLoopback(true);

    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), "MIC 2");
    EXPECT_TRUE(window.Desk().State().loopback);
    EXPECT_EQ(card.reg(reg::General), Bystanders | 0x0180);
    EXPECT_EQ(WritesTo(reg::General).size(), 3u) << "each call writes, also one that changes nothing";
}

} // namespace

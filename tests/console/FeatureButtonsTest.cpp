/*
 * Clicks the feature buttons of a window and checks after every click that the button's caption
 * and colour and the card's register agree. The steps of a table build on each other, since each
 * click starts from the state the last one left.
 */
#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "widgets/TextButton.h"

#include <QTest>

// What the feature buttons write is the desk's (tests/desk); here, a click reaches the desk and the button
// shows the desk's new state.
namespace {

using FeatureButtonsTest = DeskActionsTest;

TEST_F(FeatureButtonsTest, threeDeeClicksCycleOffLowMidHiOff) {
    struct Step {
        const char* caption;
        unsigned int colour;
        int mode;
    };
    const Step steps[] = {
        {"3D Low", 0x0077FF, 1},
        {"3D Mid", 0x0077FF, 2},
        {"3D Hi", 0x0077FF, 3},
        {"3D Off", 0xE8E8E8, 0},
    };
    widgets::TextButton* button = FeatureButton(window, desk::Feature::ThreeDee);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        QTest::mouseClick(button, Qt::LeftButton);

        EXPECT_EQ(button->caption(), step.caption);
        // The lowest byte is red, so 0x0077FF is an orange.
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(step.colour));
        EXPECT_EQ(window.session().Desk().State().threeDee, step.mode);
        // The mode sits two bits up in the register: Mid, mode 2, reads 0x0008.
        EXPECT_EQ(card.reg(reg::ThreeDee), step.mode * 4);
    }
}

TEST_F(FeatureButtonsTest, loopbackAndMicSelectClicksToggleAndShowTheirState) {
    struct Step {
        desk::Feature feature;
        const char* caption;
        unsigned int colour;
        std::uint16_t general;
    };
    // The whole register is compared, so Loopback has to be off again before MicSelect is clicked:
    // with both on it would read 0x0180, not 0x0100.
    const Step steps[] = {
        {desk::Feature::Loopback, "In-2-Out", 0x00FF00, 0x0080},
        {desk::Feature::Loopback, "In-2-Out", 0xE8E8E8, 0x0000},
        {desk::Feature::MicSelect, "MIC 2", 0x00E8E8, 0x0100},
        {desk::Feature::MicSelect, "MIC 1", 0xE8E800, 0x0000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        widgets::TextButton* button = FeatureButton(window, step.feature);
        QTest::mouseClick(button, Qt::LeftButton);

        EXPECT_EQ(button->caption(), step.caption);
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(step.colour));
        EXPECT_EQ(card.reg(reg::General), step.general);
    }
}

} // namespace

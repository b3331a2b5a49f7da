/*
 * Checks the decibel text that the readout shows for a strip's fader. One test runs a table of
 * levels, setting each fader and emitting its adjustment signal by hand; the other presses a real
 * key, so the fader has to send the signal itself.
 */
#include "widgets/LevelReadout.h"

#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "tests/console/StripControl.h"
#include "widgets/Fader.h"
#include "widgets/Switch.h"

#include <QTest>

namespace {

class LevelReadoutTest : public DeskActionsTest {};

TEST_F(LevelReadoutTest, readoutShowsTheStripsLevelInDecibels) {
    struct Case {
        const char* strip;
        // Names the fader by strip and member, and is resolved against the window inside the loop.
        StripControl<widgets::Fader> fader;
        int level;
        bool micBoost;
        double decibels;
    };
    // A step is 1.5 dB. Line reaches 12 dB at 31, so 23 gives 12 - 8 * 1.5 = 0 and 0 gives -34.5.
    // Mic boost adds 20 dB, Line Out tops out at 0 dB, and Emu In counts up from 0 dB to 15 * 1.5
    // = 22.5.
    const Case cases[] = {
        {"Line at full level", {desk::Line, &console::StripControls::fader}, 31, false, 12.0},
        {"Line one step down", {desk::Line, &console::StripControls::fader}, 30, false, 10.5},
        {"Line at the bottom", {desk::Line, &console::StripControls::fader}, 0, false, -34.5},
        {"CD", {desk::Cd, &console::StripControls::fader}, 23, false, 0.0},
        {"Aux", {desk::Aux, &console::StripControls::fader}, 1, false, -33.0},
        {"Video", {desk::Video, &console::StripControls::fader}, 31, false, 12.0},
        {"Emu Out", {desk::Pcm, &console::StripControls::fader}, 15, false, -12.0},
        {"Mic", {desk::Mic, &console::StripControls::fader}, 31, false, 12.0},
        {"Mic with boost", {desk::Mic, &console::StripControls::fader}, 31, true, 32.0},
        {"Mic with boost at the bottom", {desk::Mic, &console::StripControls::fader}, 0, true, -14.5},
        {"Line Out at full level", {desk::Master, &console::StripControls::fader}, 31, false, 0.0},
        {"Line Out at the bottom", {desk::Master, &console::StripControls::fader}, 0, false, -46.5},
        {"Emu In at the bottom", {desk::Input, &console::StripControls::fader}, 0, false, 0.0},
        {"Emu In at the top", {desk::Input, &console::StripControls::fader}, 15, false, 22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        // Set for every row, so that the boost of one row does not leak into the next.
        MicBoost(window)->setStateOn(c.micBoost);
        widgets::Fader* fader = c.fader.of(window);
        fader->setValue(c.level);

        emit fader->userAdjusted();

        EXPECT_EQ(Readout(window)->text(), widgets::formatDecibels(c.decibels));
    }
}

TEST_F(LevelReadoutTest, steppingAFaderWithTheKeyboardShowsTheReadout) {
    window.view(desk::Line).Controls().fader->setFocus();
    QTest::keyClick(window.view(desk::Line).Controls().fader, Qt::Key_Down);

    // One step down from the default of 31, so 12 - 1.5 = 10.5 dB.
    EXPECT_EQ(window.view(desk::Line).Controls().fader->value(), 30);
    EXPECT_EQ(Readout(window)->text(), widgets::formatDecibels(10.5));
}

} // namespace

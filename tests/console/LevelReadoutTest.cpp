#include "widgets/LevelReadout.h"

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
        StripControl<widgets::Fader> fader;
        int level;
        bool micBoost;
        double decibels;
    };
    const Case cases[] = {
        {"Line at full level", {desk::Line, &TfrmMain::StripControls::fader}, 31, false, 12.0},
        {"Line one step down", {desk::Line, &TfrmMain::StripControls::fader}, 30, false, 10.5},
        {"Line at the bottom", {desk::Line, &TfrmMain::StripControls::fader}, 0, false, -34.5},
        {"CD", {desk::Cd, &TfrmMain::StripControls::fader}, 23, false, 0.0},
        {"Aux", {desk::Aux, &TfrmMain::StripControls::fader}, 1, false, -33.0},
        {"Video", {desk::Video, &TfrmMain::StripControls::fader}, 31, false, 12.0},
        {"Emu Out", {desk::Pcm, &TfrmMain::StripControls::fader}, 15, false, -12.0},
        {"Mic", {desk::Mic, &TfrmMain::StripControls::fader}, 31, false, 12.0},
        {"Mic with boost", {desk::Mic, &TfrmMain::StripControls::fader}, 31, true, 32.0},
        {"Mic with boost at the bottom", {desk::Mic, &TfrmMain::StripControls::fader}, 0, true, -14.5},
        {"Line Out at full level", {desk::Master, &TfrmMain::StripControls::fader}, 31, false, 0.0},
        {"Line Out at the bottom", {desk::Master, &TfrmMain::StripControls::fader}, 0, false, -46.5},
        {"Emu In at the bottom", {desk::Input, &TfrmMain::StripControls::fader}, 0, false, 0.0},
        {"Emu In at the top", {desk::Input, &TfrmMain::StripControls::fader}, 15, false, 22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        window.micBoost->setStateOn(c.micBoost);
        widgets::Fader* fader = c.fader.of(window);
        fader->setValue(c.level);

        window.ShowLevelReadout(fader);

        EXPECT_EQ(window.levelReadout->text(), widgets::formatDecibels(c.decibels));
    }
}

TEST_F(LevelReadoutTest, steppingAFaderWithTheKeyboardShowsTheReadout) {
    window.Controls(desk::Line).fader->setFocus();
    QTest::keyClick(window.Controls(desk::Line).fader, Qt::Key_Down);

    EXPECT_EQ(window.Controls(desk::Line).fader->value(), 30);
    EXPECT_EQ(window.levelReadout->text(), widgets::formatDecibels(10.5));
}

} // namespace

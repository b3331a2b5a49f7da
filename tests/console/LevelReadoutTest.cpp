#include "widgets/LevelReadout.h"

#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/Switch.h"

#include <QTest>

namespace {

class LevelReadoutTest : public DeskActionsTest {};

TEST_F(LevelReadoutTest, readoutShowsTheStripsLevelInDecibels) {
    struct Case {
        const char* strip;
        widgets::Fader* TfrmMain::*fader;
        int level;
        bool micBoost;
        double decibels;
    };
    const Case cases[] = {
        {"Line at full level", &TfrmMain::LineSlider, 31, false, 12.0},
        {"Line one step down", &TfrmMain::LineSlider, 30, false, 10.5},
        {"Line at the bottom", &TfrmMain::LineSlider, 0, false, -34.5},
        {"CD", &TfrmMain::cdSlider, 23, false, 0.0},
        {"Aux", &TfrmMain::auxSlider, 1, false, -33.0},
        {"Video", &TfrmMain::videoSlider, 31, false, 12.0},
        {"Emu Out", &TfrmMain::pcmSlider, 15, false, -12.0},
        {"Mic", &TfrmMain::micSlider, 31, false, 12.0},
        {"Mic with boost", &TfrmMain::micSlider, 31, true, 32.0},
        {"Mic with boost at the bottom", &TfrmMain::micSlider, 0, true, -14.5},
        {"Line Out at full level", &TfrmMain::masterSlider, 31, false, 0.0},
        {"Line Out at the bottom", &TfrmMain::masterSlider, 0, false, -46.5},
        {"Emu In at the bottom", &TfrmMain::inputSlider, 0, false, 0.0},
        {"Emu In at the top", &TfrmMain::inputSlider, 15, false, 22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        window.micBoost->setStateOn(c.micBoost);
        widgets::Fader* fader = window.*c.fader;
        fader->setValue(c.level);

        window.ShowLevelReadout(fader);

        EXPECT_EQ(window.levelReadout->text(), widgets::formatDecibels(c.decibels));
    }
}

TEST_F(LevelReadoutTest, steppingAFaderWithTheKeyboardShowsTheReadout) {
    window.LineSlider->setFocus();
    QTest::keyClick(window.LineSlider, Qt::Key_Down);

    EXPECT_EQ(window.LineSlider->value(), 30);
    EXPECT_EQ(window.levelReadout->text(), widgets::formatDecibels(10.5));
}

} // namespace

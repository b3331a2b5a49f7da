/*
 * Hands the level readout a strip's fader and level text, both taken from that strip's view.
 */
#include "widgets/LevelReadout.h"

#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "widgets/Fader.h"

void TfrmMain::showLevelReadout(desk::Strip strip) {
    const console::StripView& shown = view(strip);
    levelReadout->showFor(shown.Controls().fader, shown.LevelText());
}

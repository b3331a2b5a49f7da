#include "widgets/Fader.h"
#include "widgets/LevelReadout.h"

#include "console/StripView.h"
#include "console/TfrmMain.h"

void TfrmMain::showLevelReadout(desk::Strip strip) {
    const console::StripView& view = View(strip);
    levelReadout->showFor(view.Controls().fader, view.LevelText());
}

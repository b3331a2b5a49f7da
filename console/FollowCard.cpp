#include "console/TfrmMain.h"

// The session follows the card; a change from the card does not move a fader or knob under the pointer.

void TfrmMain::HoldControl(desk::Strip strip, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        desk_.HoldLevels(strip);
    }
}

void TfrmMain::ReleaseControl(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        desk_.ReleaseLevels();
    }
}

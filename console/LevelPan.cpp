#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "desk/Strips.h"
#include "widgets/Fader.h"
#include "widgets/LevelReadout.h"

void TfrmMain::UpdateVolume(desk::Strip sender) {
    View(sender).ApplyLevel();
}

void TfrmMain::UpdatePan(desk::Strip sender) {
    View(sender).ApplyPan();
}

void TfrmMain::volSliderChange(desk::Strip sender) {
    UpdateVolume(sender);
}

void TfrmMain::volDoubleClick(desk::Strip sender) {
    // A fader at its top already writes nothing.
    desk_.SetLevel(sender, desk::RowOf(sender).maxLevel);
}

void TfrmMain::volMouseDown(desk::Strip sender, Qt::MouseButton button) {
    View(sender).PressFader(button);
}

void TfrmMain::volMouseMove(desk::Strip sender) {
    View(sender).MoveFader();
}

void TfrmMain::volMouseUp(desk::Strip sender, Qt::MouseButton button) {
    View(sender).ReleaseFader(button);
}

void TfrmMain::panDoubleClick(desk::Strip sender) {
    desk_.SetPan(sender, desk::CentreFrame);
}

void TfrmMain::panMouseDown(desk::Strip sender, Qt::MouseButton button) {
    View(sender).PressKnob(button);
}

void TfrmMain::panMouseMove(desk::Strip sender) {
    View(sender).MoveKnob();
}

void TfrmMain::panMouseUp(desk::Strip sender, Qt::MouseButton button) {
    View(sender).ReleaseKnob(button);
}

void TfrmMain::ShowLevelReadout(desk::Strip sender) {
    const console::StripView& view = View(sender);
    levelReadout->showFor(view.Controls().fader, view.LevelText());
}

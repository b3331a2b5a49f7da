#include "console/TfrmMain.h"
#include "widgets/Switch.h"

void TfrmMain::muteOn(widgets::Switch* sender) {
    if (const auto strip = StripOf(&StripControls::mute, sender)) {
        desk_.SetMute(*strip, true);
    }
}

void TfrmMain::muteOff(widgets::Switch* sender) {
    if (const auto strip = StripOf(&StripControls::mute, sender)) {
        desk_.SetMute(*strip, false);
    }
}

void TfrmMain::soloOn(widgets::Switch* sender) {
    if (const auto strip = StripOf(&StripControls::solo, sender)) {
        desk_.SetSolo(*strip, true);
    }
}

void TfrmMain::soloOff(widgets::Switch* sender) {
    if (const auto strip = StripOf(&StripControls::solo, sender)) {
        desk_.SetSolo(*strip, false);
    }
}

void TfrmMain::inMuteOn() {
    desk_.SetMute(desk::Input, true);
}

void TfrmMain::inMuteOff() {
    desk_.SetMute(desk::Input, false);
}

void TfrmMain::micBoostOn() {
    desk_.SetMicBoost(true);
}

void TfrmMain::micBoostOff() {
    desk_.SetMicBoost(false);
}

void TfrmMain::ForceSwitch(widgets::Switch* sw, bool state) {
    if (const auto strip = StripOf(&StripControls::mute, sw)) {
        desk_.ForceMute(*strip, state);
    }
}

#include "console/TfrmMain.h"

void TfrmMain::muteOn(desk::Strip sender) {
    desk_.SetMute(sender, true);
}

void TfrmMain::muteOff(desk::Strip sender) {
    desk_.SetMute(sender, false);
}

void TfrmMain::soloOn(desk::Strip sender) {
    desk_.SetSolo(sender, true);
}

void TfrmMain::soloOff(desk::Strip sender) {
    desk_.SetSolo(sender, false);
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

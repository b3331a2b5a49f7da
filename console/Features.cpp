#include "console/TfrmMain.h"

void TfrmMain::loopbackClick() {
    SetLoopback(!desk_.State().loopback);
}

void TfrmMain::micSelectClick() {
    SetMicInput(desk_.State().mic2 ? 0 : 1);
}

void TfrmMain::threeDeeClick() {
    Set3DMode((desk_.State().threeDee + 1) % desk::ThreeDeeModes);
}

void TfrmMain::SetLoopback(bool on) {
    desk_.SetLoopback(on);
}

void TfrmMain::SetMicInput(int mic2) {
    desk_.SetMicInput(mic2 != 0);
}

void TfrmMain::Set3DMode(int level) {
    desk_.Set3DMode(level);
}

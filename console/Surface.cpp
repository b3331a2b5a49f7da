/*
 * Opens and closes the surface link; closing resets SurfaceLearn first because it is built on the
 * link, and opening twice changes nothing.
 */
#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "console/TfrmMain.h"

void TfrmMain::OpenSurface() {
    if (surfaceLink_) {
        return;
    }
    surfaceLink_ = console::SurfaceLink::Open(*this, platform_.surfacePorts, IniFileName);
    if (surfaceLink_) {
        surfaceLearn_ = std::make_unique<console::SurfaceLearn>(*surfaceLink_);
    }
}

void TfrmMain::CloseSurface() {
    surfaceLearn_.reset();
    surfaceLink_.reset();
}

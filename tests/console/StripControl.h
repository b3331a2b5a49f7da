#pragma once

#include "console/StripView.h"
#include "console/TfrmMain.h"

// One control of a strip, for tables of cases: the strip and the control's role in it.
template <typename Control> struct StripControl {
    desk::Strip strip;
    Control* console::StripControls::*role; // null for a control the strip does not have

    Control* of(const TfrmMain& window) const { return role ? window.view(strip).Controls().*role : nullptr; }
};

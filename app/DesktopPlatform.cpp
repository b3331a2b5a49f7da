#include "app/DesktopPlatform.h"

#include "midi/SurfacePorts.h"
#include "platform/gui/QtFileDialogs.h"
#include "platform/gui/QtMessageBox.h"
#include "platform/gui/QtPointer.h"
#include "platform/gui/QtTextMeasure.h"

namespace app {

// None of the implementations touches Qt when constructed or destroyed, so living until the program's
// static objects are destroyed, after the QApplication, is safe.
platform::Platform& DesktopPlatform() {
    static platform::QtMessageBox messageBox;
    static platform::QtPointer pointer;
    static platform::QtFileDialogs fileDialogs;
    static platform::QtTextMeasure textMeasure;
    static midi::SequencerPorts surfacePorts;
    static platform::Platform platform{messageBox, pointer, fileDialogs, textMeasure, surfacePorts};
    return platform;
}

} // namespace app

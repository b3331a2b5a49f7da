#include "platform/gui/Platform.h"
#include "platform/gui/QtFileDialogs.h"
#include "platform/gui/QtMessageBox.h"
#include "platform/gui/QtPointer.h"
#include "platform/gui/QtTextMeasure.h"
#include "platform/gui/SurfacePorts.h"

namespace platform {

// None of the implementations touches Qt when constructed or destroyed, so living until the program's
// static objects are destroyed, after the QApplication, is safe.
Platform& DesktopPlatform() {
    static QtMessageBox messageBox;
    static QtPointer pointer;
    static QtFileDialogs fileDialogs;
    static QtTextMeasure textMeasure;
    static SequencerPorts surfacePorts;
    static Platform platform{messageBox, pointer, fileDialogs, textMeasure, surfacePorts};
    return platform;
}

} // namespace platform

#pragma once

namespace platform {

class MessageBox;
class Pointer;
class FileDialogs;
class TextMeasure;
class SurfacePorts;

// What the console takes from the desktop and the system. The program passes the Qt implementations
// (DesktopPlatform()); tests pass fakes.
struct Platform {
    MessageBox& messageBox;
    Pointer& pointer;
    FileDialogs& fileDialogs;
    TextMeasure& textMeasure;
    SurfacePorts& surfacePorts;
};

// The real desktop: Qt message boxes, QCursor, QFileDialog, QFontMetrics and the ALSA sequencer. Lives for
// the whole run.
Platform& DesktopPlatform();

} // namespace platform

#pragma once

namespace midi {
class SurfacePorts;
}

namespace platform {

class MessageBox;
class Pointer;
class FileDialogs;
class TextMeasure;

// What the console takes from the desktop and the system. The program passes the Qt implementations
// (app::DesktopPlatform()); tests pass fakes.
struct Platform {
    MessageBox& messageBox;
    Pointer& pointer;
    FileDialogs& fileDialogs;
    TextMeasure& textMeasure;
    midi::SurfacePorts& surfacePorts;
};

} // namespace platform

#pragma once

namespace platform {

class MessageBox;
class Pointer;
class FileDialogs;
class TextMeasure;

// What the console takes from the desktop. The program passes the Qt implementations
// (DesktopPlatform()); tests pass fakes.
struct Platform {
    MessageBox& messageBox;
    Pointer& pointer;
    FileDialogs& fileDialogs;
    TextMeasure& textMeasure;
};

// The real desktop: Qt message boxes, QCursor, QFileDialog and QFontMetrics. Lives for the whole run.
Platform& DesktopPlatform();

} // namespace platform

#pragma once

#include <QString>

// The application object connects to the display while it is made, and Qt ends the program with an abort
// (status 134, after a page about platform plugins) when it cannot. A desk that cannot be shown says so in
// one line instead, with status 1, as a script's log or a terminal shows it.
namespace app {

inline constexpr int kNoDisplay = 1;

// Whether the environment names a display for a window (X11's or Wayland's), or a Qt platform chosen by
// the user or for a run without a window.
bool NamesADisplay();

// The one line of a windowed start that has no display to show the desk on, in the desktop's language.
QString NoDisplayReason();

// While it lives, Qt's messages are held back; a fatal one (no display could be opened) writes
// NoDisplayReason to standard error and ends the program with kNoDisplay. At its end the held messages go
// on to the handler that was there before, in order.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
};

} // namespace app

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <optional>

// Where a window's frame goes on the screens. A frame is the window with the decoration its window manager
// puts around it; an area is the part of a screen that windows may use (without panels and docks).
namespace shell {

// The top-left corner that centres a frame of this size on the area.
QPoint CentredIn(const QRect& area, const QSize& frameSize);

// The top-left corner at which the frame comes back whole. A frame that lies whole on the areas (also
// across two screens side by side) stays where it is. Any other moves onto the nearest area, the one it
// overlaps most or else the closest, just as far as it must to lie whole on it; a frame larger than that
// area keeps its top-left corner, and so its caption, on it. Without any area the frame stays.
QPoint FitOnScreens(const QRect& frame, const QList<QRect>& areas);

// The areas of today's screens.
QList<QRect> ScreenAreas();

// Whether a program may place its own windows on the window system of this name: Wayland compositors place
// every window themselves and tell a program nothing of where.
bool ProgramPlacesWindows(QStringView platformName);

// The same for the window system this program runs on. Tests decide the answer; std::nullopt goes back to
// asking the application.
bool ProgramPlacesWindows();
void SetProgramPlacesWindowsForTesting(std::optional<bool> places);

// Whether anyone sees the windows of the window system of this name: Qt's offscreen and minimal platforms
// draw into memory alone, as for a run without any display.
bool WindowsSeen(QStringView platformName);

// The same for the window system this program runs on, with the tests' answer first as above.
bool WindowsSeen();
void SetWindowsSeenForTesting(std::optional<bool> seen);

} // namespace shell

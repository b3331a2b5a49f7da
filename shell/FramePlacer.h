#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace shell {

// Puts a top-level window where its frame is meant to be: centred on its screen (a box on its owner's), or
// with the frame's top-left corner at a given point and whole on the screens.
//
// The frame is known only once the window manager has framed the window, after it is first mapped. A
// position given before the window is mapped is taken as the frame's (the window manager puts the frame's
// corner there; without a window manager the window itself goes there), so a given point needs no frame at
// all. Centring and fitting need the frame's size: until the window is framed it is estimated from the
// margins the caller expects (none without a window manager), and once the window manager has framed the
// window the place is worked out again with the real frame and the window moved if the estimate was off.
// Where the window system places windows itself (Wayland), the placer leaves the window where it puts it.
class FramePlacer {
public:
    explicit FramePlacer(QWidget* window);

    void Centre(const QMargins& expectedFrame);
    void PlaceAt(QPoint frameTopLeft, const QMargins& expectedFrame);

    // To be called when the window moved, was resized or was activated: the first time it carries a frame,
    // the place is settled with that frame. Afterwards the window is the user's to move.
    void FrameMayHaveChanged();

private:
    void Place(const QMargins& expectedFrame);
    QPoint Target(const QRect& frame) const;

    QWidget* window_;
    std::optional<QPoint> wanted_; // the frame's corner asked for; none: centred
    bool settling_ = false;
};

// The margins of a window's frame as its window manager drew them; none while it has not framed it.
QMargins FrameMargins(const QWidget& window);

} // namespace shell

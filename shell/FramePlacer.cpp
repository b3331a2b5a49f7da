#include "shell/FramePlacer.h"

#include "shell/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace shell {

FramePlacer::FramePlacer(QWidget* window) : window_(window) {}

void FramePlacer::Centre(const QMargins& expectedFrame) {
    wanted_.reset();
    Place(expectedFrame);
}

void FramePlacer::PlaceAt(QPoint frameTopLeft, const QMargins& expectedFrame) {
    wanted_ = frameTopLeft;
    Place(expectedFrame);
}

void FramePlacer::Place(const QMargins& expectedFrame) {
    // A compositor that places windows itself ignores a program's wish and never says where they went.
    if (!ProgramPlacesWindows()) {
        return;
    }
    settling_ = true;
    window_->move(Target(window_->rect().marginsAdded(expectedFrame)));
    // A window system that frames the window as it shows it reports no move afterwards: look once the show
    // is done. One that frames it later moves it then.
    QMetaObject::invokeMethod(
        window_, [this] { FrameMayHaveChanged(); }, Qt::QueuedConnection);
}

void FramePlacer::FrameMayHaveChanged() {
    // The window's place is the window system's only once its native window is shown; until then a
    // position given before the show is still on its way there.
    const QWindow* native = window_->windowHandle();
    if (!settling_ || native == nullptr || !native->isVisible() || FrameMargins(*window_).isNull()) {
        return;
    }
    settling_ = false;
    const QRect frame = window_->frameGeometry();
    const QPoint target = Target(frame);
    if (frame.topLeft() != target) {
        // The window is framed now, so a move places the frame's corner.
        window_->move(target);
    }
}

QPoint FramePlacer::Target(const QRect& frame) const {
    if (wanted_) {
        return FitOnScreens(QRect(*wanted_, frame.size()), ScreenAreas());
    }
    // A box is centred on its owner's screen.
    const QWidget* owner = window_->parentWidget() != nullptr ? window_->parentWidget()->window() : window_;
    const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? CentredIn(screen->availableGeometry(), frame.size()) : frame.topLeft();
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace shell

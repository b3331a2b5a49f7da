#include "shell/OnScreen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace shell {
namespace {

// Watches the widget until it has a window, then the window until it is exposed, and then goes.
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget* window, QObject* context, std::function<void()> then)
        : QObject(context), window_(window), then_(std::move(then)) {
        window_->installEventFilter(this);
        WatchWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            WatchWindow();
        } else if (watched == watchedWindow_ && event->type() == QEvent::Expose &&
                   watchedWindow_->isExposed()) {
            // After the expose is handled, which draws the window.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
            window_->removeEventFilter(this);
            watchedWindow_->removeEventFilter(this);
            watchedWindow_ = nullptr;
        }
        return false;
    }

private:
    void WatchWindow() {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr || handle == watchedWindow_) {
            return;
        }
        watchedWindow_ = handle;
        handle->installEventFilter(this);
    }

    QWidget* window_;
    QWindow* watchedWindow_ = nullptr;
    std::function<void()> then_;
};

} // namespace

void WhenFirstOnScreen(QWidget* window, QObject* context, std::function<void()> then) {
    new FirstExposure(window, context, std::move(then));
}

} // namespace shell

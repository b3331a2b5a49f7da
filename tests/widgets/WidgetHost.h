#pragma once

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

// A shown and active top-level window holding the control under test, so that focus changes and mouse
// events sent to the window (with Qt's implicit grab) behave as on the desk.
class WidgetHost {
public:
    WidgetHost() { window.resize(240, 320); }

    bool showActive() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // A point of `child` in the window's coordinates, for events that travel through the window.
    QPoint inWindow(const QWidget* child, QPoint point) const { return child->mapTo(&window, point); }
    QWindow* handle() const { return window.windowHandle(); }

    QWidget window;
};

// A picture painted at a device pixel ratio into a transparent image, the way the desk caches it.
inline QImage renderArt(QSize size, qreal ratio, const std::function<void(QPainter*, const QRectF&)>& paint) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

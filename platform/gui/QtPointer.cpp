#include "platform/gui/QtPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void QtPointer::Hide() {
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    ++hidden_;
}

void QtPointer::Show() {
    if (hidden_ == 0) {
        return;
    }
    --hidden_;
    QGuiApplication::restoreOverrideCursor();
}

QPoint QtPointer::Position() const {
    return QCursor::pos();
}

void QtPointer::MoveTo(QPoint screenPosition) {
    if (CanMove()) {
        QCursor::setPos(screenPosition);
    }
}

bool QtPointer::CanMove() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform

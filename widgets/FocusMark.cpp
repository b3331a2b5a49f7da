#include "widgets/FocusMark.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

namespace widgets {

namespace {

// The window went to the background, or a menu or popup took the keyboard for a while: the focus comes
// back as it left.
bool Passing(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

void FocusMark::focusIn(QWidget* control, Qt::FocusReason reason) {
    if (!Passing(reason)) {
        byKeyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason;
    }
    control->update();
}

void FocusMark::focusOut(QWidget* control, Qt::FocusReason reason) {
    if (!Passing(reason)) {
        byKeyboard_ = false;
    }
    control->update();
}

void FocusMark::mousePressed(QWidget* control) {
    if (byKeyboard_) {
        byKeyboard_ = false;
        control->update();
    }
}

bool FocusMark::shown(const QWidget* control) const {
    return byKeyboard_ && control->hasFocus();
}

void FocusMark::paint(QPainter* painter, const QRect& rect) {
    const QRect frame = rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(frame);
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->drawRect(frame);
    painter->restore();
}

} // namespace widgets

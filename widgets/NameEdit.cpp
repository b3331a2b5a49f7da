#include "widgets/NameEdit.h"

#include "widgets/DeskFont.h"
#include "widgets/TextButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

namespace widgets {

namespace {

constexpr unsigned int BoxGrey = 0xBBBBBB;

} // namespace

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setFont(DeskFont(SmallFontPixels));
    setTextMargins(0, 0, 0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colorFromBgr(BoxGrey));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void NameEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool windowLostFocus = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                                 reason == Qt::MenuBarFocusReason;
    // By the time the box hears of it, Qt already names the control the focus went to.
    const QWidget* next = QApplication::focusWidget();
    if (!windowLostFocus && !isHidden() && next != nullptr && next != this && next->window() == window()) {
        emit left();
    }
}

} // namespace widgets

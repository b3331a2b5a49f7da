#include "widgets/NameEdit.h"

#include "widgets/DeskFont.h"
#include "widgets/TextButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

namespace widgets {

namespace {

constexpr unsigned int BoxGrey = 0xBBBBBB;

// The character a key press types, as the rename handler sees it; a null character for keys that type
// nothing (arrows, Home, function keys).
QChar typedCharacter(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 ? text.front() : QChar();
}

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
    const QChar typed = typedCharacter(event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed;
    emit keyPressed(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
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
